#!/usr/bin/env bash
# sources.sh -- a deb-src entry for the Debian archive that apt already uses, in a sources file of
# its own (quarvex-sources.sources); the machine's other sources are left as they are. The Windows
# build takes SDL2, SDL2_mixer and libpng from Debian's own source packages through it.
set -euo pipefail
list=/etc/apt/sources.list.d/quarvex-sources.sources
[ -f "$list" ] && exit 0
# The archive and suites of the first deb822 entry whose type is deb, as apt has them.
entry=$(awk 'BEGIN { RS = ""; FS = "\n" } /(^|\n)Types:[^\n]*deb([ \n]|$)/ { print; exit }' \
  /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
uris=$(sed -n 's/^URIs:[[:space:]]*//p' <<<"$entry" | head -1)
suites=$(sed -n 's/^Suites:[[:space:]]*//p' <<<"$entry" | head -1)
keyring=$(sed -n 's/^Signed-By:[[:space:]]*//p' <<<"$entry" | head -1)
if [ -z "$uris" ] && [ -f /etc/apt/sources.list ]; then
  read -r _ uris suite _ < <(grep -E '^deb[[:space:]]' /etc/apt/sources.list | grep -v '\[' | head -1) || true
  suites=${suite:-}
fi
[ -n "$uris" ] && [ -n "$suites" ] || { echo "sources: no Debian archive found among apt's sources" >&2; exit 1; }
{
  echo "Types: deb-src"
  echo "URIs: $uris"
  echo "Suites: $suites"
  echo "Components: main"
  [ -z "$keyring" ] || echo "Signed-By: $keyring"
} >"$list"
echo "sources: wrote $list (deb-src $uris $suites)"
apt-get update -qq
