#!/usr/bin/env bash
# sim_bytes_test.sh -- quarvex-sim.exe prints its protocol byte for byte as on Linux: lines end in
# LF alone, on standard output and on standard error, whether it reads a script by name or from
# standard input.
#   sim_bytes_test.sh WINE QUARVEX_SIM_EXE    (WINEPREFIX set)
set -euo pipefail
wine=$1 sim=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

printf 'seed 7\nstart\nget windowWidth score\nboard editorBoard\nclipboard set a\\nb\nclipboard get\nno such command\n' \
  >"$work/script"
{
  printf 'windowWidth=1037\nscore=5000\n'
  for row in 1 2 3 4 5 6 7 8 9 10; do
    if [ "$row" = 5 ]; then echo "0 0 0 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"
    else echo "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"; fi
  done
  printf 'clipboard a\\nb\n'
} >"$work/expected.out"
printf "error: 7: unknown command 'no'\n" >"$work/expected.err"

for how in named stdin; do
  status=0
  if [ "$how" = named ]; then
    "$wine" "$sim" "$(printf 'Z:%s' "${work//\//\\}")\\script" >"$work/out" 2>"$work/err" || status=$?
  else
    "$wine" "$sim" <"$work/script" >"$work/out" 2>"$work/err" || status=$?
  fi
  [ "$status" = 2 ] || fail "$how: exit status $status, not 2 (stderr: $(cat "$work/err"))"
  cmp "$work/out" "$work/expected.out" || fail "$how: standard output is not the protocol's: $(od -c "$work/out" | head -n 3)"
  cmp "$work/err" "$work/expected.err" || fail "$how: standard error is not the protocol's: $(od -c "$work/err" | head -n 3)"
done
echo "PASS: the simulator's output is the same bytes as on Linux"
