#!/usr/bin/env bash
# setup.sh -- installs the Debian packages that building, running and testing Quarvex need.
# Installs only what is missing; uses sudo when not root; prints the command when it cannot.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  libsdl2-dev libsdl2-mixer-dev libpng-dev zlib1g-dev
  libgtest-dev cppcheck
  xvfb xfonts-base xdotool x11-utils zenity jwm xclip
  libxtst-dev libxdamage-dev
)
if [ "${QUARVEX_ART_TOOLS:-0}" = 1 ]; then
  packages+=(libcairo2-dev fonts-dejavu-core sox)
fi
# make sanitize also runs the level-file fuzz target, which needs clang and its libFuzzer.
if [ "${QUARVEX_SANITIZE:-0}" = 1 ]; then
  packages+=(clang)
fi
# The Debian package and its checks (ctest -L package); dpkg-dev makes and reads the package.
if [ "${QUARVEX_PACKAGE_TOOLS:-0}" = 1 ]; then
  packages+=(dpkg-dev lintian appstream desktop-file-utils)
fi
# make windows: the mingw-w64 cross compiler (its posix-thread variant for std::thread), mingw's
# zlib, wine to run the results, NSIS for the installer, ImageMagick for the window tests'
# pictures, and dpkg-dev to unpack the source packages of SDL2, SDL2_mixer and libpng
# (tools/mingw/libraries.sh).
if [ "${QUARVEX_WINDOWS_TOOLS:-0}" = 1 ]; then
  packages+=(g++-mingw-w64-x86-64 libz-mingw-w64-dev wine nsis dpkg-dev imagemagick)
fi
# make web: Debian's emscripten (with Debian's node for its own tools), dpkg-dev to unpack the
# source packages of SDL2, SDL2_mixer, libpng and zlib (tools/emscripten/libraries.sh), Chromium for the
# page's tests, and npm for puppeteer-core, which drives it. A node of another origin brings its
# own npm, which Debian's npm package would conflict with: it comes only where no npm is found.
if [ "${QUARVEX_WEB_TOOLS:-0}" = 1 ]; then
  packages+=(emscripten nodejs dpkg-dev chromium)
  command -v npm >/dev/null || packages+=(npm)
fi
packages+=(${QUARVEX_EXTRA_PACKAGES:-})

# The library sources of the Windows and the browser's builds come through a deb-src entry of
# their own.
windows_sources() {
  [ "${QUARVEX_WINDOWS_TOOLS:-0}" = 1 ] || [ "${QUARVEX_WEB_TOOLS:-0}" = 1 ] || return 0
  [ -f /etc/apt/sources.list.d/quarvex-sources.sources ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    bash "$(dirname "$0")/mingw/sources.sh"
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo bash "$(dirname "$0")/mingw/sources.sh"
  else
    echo "setup: the Windows and browser builds need a deb-src entry. Please run:" >&2
    echo "  sudo bash $(dirname "$0")/mingw/sources.sh" >&2
    exit 1
  fi
}

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  windows_sources
  exit 0
fi

echo "setup: installing ${missing[*]}"
command=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  prefix=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  prefix=(sudo)
else
  echo "setup: cannot install packages without root. Please run:" >&2
  echo "  sudo apt-get update && sudo ${command[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${prefix[@]}" apt-get update -qq || true
if ! "${prefix[@]}" "${command[@]}"; then
  echo "setup: the install failed; try by hand:" >&2
  echo "  sudo apt-get update && sudo ${command[*]}" >&2
  exit 1
fi
windows_sources
