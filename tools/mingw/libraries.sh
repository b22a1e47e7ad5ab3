#!/usr/bin/env bash
# libraries.sh -- builds SDL2, SDL2_mixer and libpng for Windows from Debian's own source packages,
# in the versions of the Linux build's -dev packages, as static libraries into BUILD/libs.
#
#   tools/mingw/libraries.sh BUILD    # e.g. build-windows
#
# Once per build folder: BUILD/libs/.done marks a finished build, and a second call does nothing.
# The sources come from `apt-get source` (tools/mingw/sources.sh adds the deb-src entry); zlib is
# Debian's libz-mingw-w64-dev.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(mkdir -p "$1" && cd "$1" && pwd)
libs=$build/libs
[ -f "$libs/.done" ] && exit 0
jobs=${JOBS:-$(nproc)}
toolchain=$repo/tools/mingw/mingw-w64.cmake
sources=$build/sources
mkdir -p "$sources" "$libs"

. "$repo/tools/debian_sources.sh"  # fetch: a library's Debian source package

# One library: configured with the toolchain, built and installed into libs.
build_one() {
  local name=$1 folder=$2
  shift 2
  echo "libraries: building $name ($(basename "$folder"))"
  cmake -S "$folder" -B "$build/libs-build/$name" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQUARVEX_WINDOWS_LIBS="$libs" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$libs" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$build/libs-build/$name.log" 2>&1 &&
  cmake --build "$build/libs-build/$name" -j "$jobs" >>"$build/libs-build/$name.log" 2>&1 &&
  cmake --install "$build/libs-build/$name" >>"$build/libs-build/$name.log" 2>&1 ||
    { echo "libraries: $name failed; see $build/libs-build/$name.log" >&2; tail -20 "$build/libs-build/$name.log" >&2; exit 1; }
}

mkdir -p "$build/libs-build"
sdl=$(fetch libsdl2 libsdl2-dev)
mixer=$(fetch libsdl2-mixer libsdl2-mixer-dev)
png=$(fetch libpng1.6 libpng-dev)

build_one SDL2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
# The game plays WAV clips only: every other codec is left out, so nothing is loaded at run time.
build_one SDL2_mixer "$mixer" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$libs/lib/cmake/SDL2"
build_one libpng "$png" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
  -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include
touch "$libs/.done"
