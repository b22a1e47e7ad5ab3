#!/usr/bin/env bash
# soak_cli_test.sh -- quarvex-soak's arguments and its scratch folder: --help, strict numbers and
# flags with exit 2, and a folder deleted only when the soak made it.
# usage: soak_cli_test.sh QUARVEX_SOAK
set -uo pipefail
SOAK=$1
work=$(mktemp -d /tmp/quarvex-soak-cli-XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect STATUS ARGS...: runs the soak (at most 20 s) and checks its exit status.
expect() {
    local want=$1
    shift
    timeout 20 "$SOAK" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" = "$want" ] || fail "quarvex-soak $* exited $got, expected $want: $(head -c 300 "$work/err")"
}

# Help: the usage on standard output at once, nothing played.
expect 0 --help
grep -q '^usage: quarvex-soak' "$work/out" || fail "--help printed no usage"
grep -q 'frames (classic' "$work/out" && fail "--help played frames"
expect 0 --frames 10 -h

# Anything else that is not a flag with its value is refused with the usage.
for args in "--frames abc" "--frames" "--frames 10 --seed" "--frames -5" "--frames 10x" "--frames 1e3" \
            "--seed x --frames 10" "--seed -1 --frames 10" "--bogus 1" "frames 10" "--frames 10 extra" \
            "--dir"; do
    # shellcheck disable=SC2086
    expect 2 $args --dir "$work/scratch"
    grep -q '^usage: quarvex-soak' "$work/err" || fail "'$args' gave no usage"
done
[ -e "$work/scratch" ] && fail "a refused run made its folder"

# A folder with somebody else's files is left as it is.
mkdir "$work/notes"
echo "keep me" >"$work/notes/plan.txt"
expect 2 --frames 10 --dir "$work/notes"
grep -q 'left as it is' "$work/err" || fail "the refusal does not say why: $(cat "$work/err")"
[ "$(cat "$work/notes/plan.txt" 2>/dev/null)" = "keep me" ] || fail "a foreign folder lost its file"
echo "x" >"$work/plain"
expect 2 --frames 10 --dir "$work/plain"

# A new folder is made and marked; the next run renews it; an empty folder is taken over.
expect 0 --frames 10 --dir "$work/scratch"
[ -f "$work/scratch/.quarvex-soak-folder" ] || fail "the soak's folder has no marker"
echo "left over" >"$work/scratch/old.txt"
expect 0 --frames 10 --dir "$work/scratch"
[ -e "$work/scratch/old.txt" ] && fail "the soak's own folder was not renewed"
mkdir "$work/empty"
expect 0 --frames 10 --dir "$work/empty"
[ -f "$work/empty/.quarvex-soak-folder" ] || fail "an empty folder was not taken over"

[ "$failures" = 0 ] && echo "soak command line: all checks passed"
exit $((failures > 0))
