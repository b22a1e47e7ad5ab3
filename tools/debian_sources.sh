# debian_sources.sh -- sourced by the library scripts of the Windows and the web builds
# (tools/mingw/libraries.sh, tools/emscripten/libraries.sh): a library's Debian source package,
# unpacked once into the folder $sources.
#
# fetch SOURCE DEV prints the unpacked folder of SOURCE in the version its Linux -dev package DEV
# has here (so every build runs the same library as the desktop), or the archive's version when
# that one is not installed.
fetch() {
  local source=$1 dev=$2 version folder
  version=$(dpkg-query -W -f='${source:Version}' "$dev" 2>/dev/null || true)
  folder=$(ls -d "$sources/$source"-[0-9]*/ 2>/dev/null | head -1 || true)
  if [ -z "$folder" ]; then
    (cd "$sources" && { { [ -n "$version" ] && apt-get source -qq "$source=$version"; } ||
                        apt-get source -qq "$source"; }) >"$sources/$source.log" 2>&1 ||
      { echo "libraries: apt-get source $source failed (see $sources/$source.log)" >&2; exit 1; }
    folder=$(ls -d "$sources/$source"-[0-9]*/ | head -1)
  fi
  echo "${folder%/}"
}
