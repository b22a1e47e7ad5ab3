#!/usr/bin/env bash
# sim_cli_test.sh -- quarvex-sim's command line: --help and --version, scripts that are not plain
# files refused at once, unknown options refused with the usage, and a script line too long for
# memory refused with its line number (the CR of a CR LF not counted).
# usage: sim_cli_test.sh QUARVEX_SIM
set -uo pipefail
SIM=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d /tmp/quarvex-sim-cli-XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect STATUS ARGS...: runs the simulator (at most 20 s, standard input from $input) and checks
# its exit status.
input=/dev/null
expect() {
    local want=$1
    shift
    timeout 20 "$SIM" "$@" <"$input" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" = "$want" ] || fail "quarvex-sim $* exited $got, expected $want: $(head -c 300 "$work/err")"
}

expect 0 --help
grep -q '^usage: quarvex-sim \[SCRIPT ...\]' "$work/out" || fail "--help printed no usage"
expect 0 --version
grep -qx 'quarvex-sim [0-9.]*' "$work/out" || fail "--version printed '$(cat "$work/out")'"

# What is not a plain file is refused with its reason, never read nor waited on.
mkfifo "$work/fifo"
while read -r path reason; do
    expect 2 "$path"
    grep -qx "error: 0: cannot read script '$path': $reason" "$work/err" ||
        fail "$path: '$(cat "$work/err")', expected the reason '$reason'"
done <<LIST
$work it is a folder
/dev/zero it is not a plain file
$work/fifo it is not a plain file
$work/missing No such file or directory
LIST

# A line longer than a script may hold ends the run with its number, in a file or on standard input.
{ printf 'seed 2\n'; head -c 2000000 /dev/zero | tr '\0' 'x'; } >"$work/long.txt"
expect 2 "$work/long.txt"
grep -qx 'error: 2: the line is longer than 1048576 characters' "$work/err" || fail "long line: $(cat "$work/err")"
input=/dev/zero expect 2
grep -qx 'error: 1: the line is longer than 1048576 characters' "$work/err" || fail "/dev/zero: $(cat "$work/err")"

# A line of the longest length runs whether it ends in LF or in CR LF; one character more does not.
for ending in '\n' '\r\n'; do
    { printf 'seed 2\n#'; head -c 1048575 /dev/zero | tr '\0' 'x'; printf "$ending"'seed 3\n'; } >"$work/longest.txt"
    expect 0 "$work/longest.txt"
    { printf 'seed 2\n#'; head -c 1048576 /dev/zero | tr '\0' 'x'; printf "$ending"'seed 3\n'; } >"$work/longest.txt"
    expect 2 "$work/longest.txt"
    grep -qx 'error: 2: the line is longer than 1048576 characters' "$work/err" || fail "long line: $(cat "$work/err")"
done

# An option it does not know, or --help with more, is one line with the usage; a script named so is read.
usage_hint='(usage: quarvex-sim [SCRIPT ...]; quarvex-sim --help says more)'
expect 2 --bogus
grep -qxF "error: 0: unknown option '--bogus' $usage_hint" "$work/err" || fail "--bogus: '$(cat "$work/err")'"
expect 2 --help extra
grep -qxF "error: 0: --help takes no other argument $usage_hint" "$work/err" || fail "--help extra: '$(cat "$work/err")'"
printf 'seed 3\n' >"$work/-x"
cd "$work"
expect 0 -x
cd - >/dev/null

# A script still runs from a file, and from standard input, to its last line without a break.
printf 'seed 3\nstart\nframe\nget levelSet' >"$work/ok.txt"
expect 0 "$work/ok.txt"
[ -s "$work/out" ] || fail "a plain script printed nothing"
input="$work/ok.txt" expect 0
[ -s "$work/out" ] || fail "a script on standard input printed nothing"

[ "$failures" -eq 0 ] && echo "quarvex-sim command line: all checks passed"
exit $((failures > 0))
