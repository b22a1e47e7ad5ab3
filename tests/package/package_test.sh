#!/usr/bin/env bash
# package_test.sh -- builds the Debian package and checks it as a packager would: lintian, the
# AppStream and desktop-entry validators, the files it installs and the game it holds.
# Usage: package_test.sh CPACK BUILD_DIR SOURCE_DIR FILES_LIST (exits 77, a skip, without the tools)
set -u
cpack=$1 build=$2 source=$3 files=$4
for tool in dpkg dpkg-deb lintian appstreamcli desktop-file-validate; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing (QUARVEX_PACKAGE_TOOLS=1 tools/setup.sh installs the packaging tools)"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
id=io.github.quarvex.Quarvex

(cd "$build" && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; exit 1; }
debs=("$work"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { cat "$work/cpack.log"; fail "cpack made no single .deb"; exit 1; }
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
echo "package: $(basename "$deb"), version $version"

# lintian: not one tag, not even a warning.
lintian "$deb" >"$work/lintian.out" 2>"$work/lintian.err"
status=$?
echo "--- lintian (exit $status):"
cat "$work/lintian.out"
[ "$status" -eq 0 ] || { cat "$work/lintian.err"; fail "lintian exited with $status"; }
[ -s "$work/lintian.out" ] && fail "lintian reported tags"

dpkg -x "$deb" "$work/root"
metainfo=$work/root/usr/share/metainfo/$id.metainfo.xml
desktop=$work/root/usr/share/applications/$id.desktop

echo "--- appstreamcli validate --no-net:"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo does not validate"
echo "--- desktop-file-validate:"
desktop-file-validate "$desktop" >"$work/desktop.out" 2>&1
status=$?
cat "$work/desktop.out"
[ "$status" -eq 0 ] && [ ! -s "$work/desktop.out" ] || fail "the desktop entry does not validate"

# The metainfo and the desktop entry name each other: one id, and the entry is the launchable.
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id.desktop"
grep -qx "Exec=quarvex" "$desktop" || fail "the desktop entry does not start quarvex"
grep -q "<binary>quarvex</binary>" "$metainfo" || fail "the metainfo does not provide the binary quarvex"
# Every screenshot is one of the repository's.
grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|<image>.*/docs/screenshots/||; s|</image>||' >"$work/shots"
[ -s "$work/shots" ] || fail "the metainfo has no screenshot"
while read -r shot; do
    [ -f "$source/docs/screenshots/$shot" ] || fail "screenshot $shot is not in docs/screenshots/"
done <"$work/shots"

# The same version everywhere: package, program, changelog and the metainfo's release.
[ "$("$work/root/usr/games/quarvex" --version)" = "quarvex $version" ] || fail "the packaged game is not version $version"
zcat "$work/root/usr/share/doc/quarvex/changelog.gz" | head -n1 | grep -q "^quarvex ($version) " ||
    fail "the changelog does not start with version $version"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

# The level tool of the package runs: its version, and a level solved.
[ "$("$work/root/usr/games/quarvex-levels" --version)" = "quarvex-levels $version" ] ||
    fail "the packaged quarvex-levels is not version $version"
printf '#####\n#@$.#\n#####\n' >"$work/level.txt"
[ "$("$work/root/usr/games/quarvex-levels" solve "$work/level.txt" | head -n1)" = "solution R" ] ||
    fail "the packaged quarvex-levels does not solve a level"

# Exactly the files of the list, no more and no fewer.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' | grep -v '/$' | sort >"$work/packaged"
grep -v '^#' "$files" | sort >"$work/expected"
echo "--- files:"
cat "$work/packaged"
diff -u "$work/expected" "$work/packaged" || fail "the package's files differ from tests/package/files.txt"

[ "$failures" -eq 0 ] || exit 1
echo "package: lintian clean, metainfo and desktop entry valid, $(wc -l <"$work/packaged") files as listed"
