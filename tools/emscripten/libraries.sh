#!/usr/bin/env bash
# libraries.sh -- builds SDL2, SDL2_mixer (WAV only), libpng and zlib for the browser with Debian's
# emscripten, from Debian's own source packages in the versions of the Linux build's -dev
# packages, as static libraries into BUILD/libs. Emscripten's ports are never used: they download.
#
#   tools/emscripten/libraries.sh BUILD    # e.g. build-web
#
# Once per build folder: BUILD/libs/.done marks a finished build, and a second call does nothing.
# The sources come from `apt-get source` (tools/mingw/sources.sh adds the deb-src entry).
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(mkdir -p "$1" && cd "$1" && pwd)
libs=$build/libs
[ -f "$libs/.done" ] && exit 0
jobs=${JOBS:-$(nproc)}
toolchain=$repo/tools/emscripten/emscripten.cmake
sources=$build/sources
mkdir -p "$sources" "$libs" "$build/libs-build"
# emcc's own JavaScript modules, where the machine's node is not Debian's.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

. "$repo/tools/debian_sources.sh"  # fetch: a library's Debian source package

# One library: configured with the toolchain, built and installed into libs.
build_one() {
  local name=$1 folder=$2
  shift 2
  echo "libraries: building $name ($(basename "$folder")) for the browser"
  local log=$build/libs-build/$name.log
  cmake -S "$folder" -B "$build/libs-build/$name" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQUARVEX_WEB_LIBS="$libs" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$libs" -DBUILD_SHARED_LIBS=OFF "$@" >"$log" 2>&1 &&
  cmake --build "$build/libs-build/$name" -j "$jobs" >>"$log" 2>&1 &&
  cmake --install "$build/libs-build/$name" >>"$log" 2>&1 ||
    { echo "libraries: $name failed; see $log" >&2; tail -20 "$log" >&2; exit 1; }
}

sdl=$(fetch libsdl2 libsdl2-dev)
mixer=$(fetch libsdl2-mixer libsdl2-mixer-dev)
png=$(fetch libpng1.6 libpng-dev)
zlib=$(fetch zlib zlib1g-dev)

# zlib by its own configure script (Debian's source leaves out the files its CMake build names
# for Windows), static only, in a copy of its own so that the source stays clean.
echo "libraries: building zlib ($(basename "$zlib")) for the browser"
rm -rf "$build/libs-build/zlib" && cp -r "$zlib" "$build/libs-build/zlib"
(cd "$build/libs-build/zlib" && emconfigure ./configure --static --prefix="$libs" &&
 emmake make -j "$jobs" libz.a && emmake make install) >"$build/libs-build/zlib.log" 2>&1 ||
  { echo "libraries: zlib failed; see $build/libs-build/zlib.log" >&2; tail -20 "$build/libs-build/zlib.log" >&2; exit 1; }
# SDL2 with what the game uses in a page: video (the canvas), audio (Web Audio), events and
# timers. One thread: the page needs no cross-origin isolation.
build_one SDL2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
  -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF \
  -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF
# The game plays WAV clips only: every other codec is left out.
build_one SDL2_mixer "$mixer" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$libs/lib/cmake/SDL2"
build_one libpng "$png" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_LIBRARY="$libs/lib/libz.a" -DZLIB_INCLUDE_DIR="$libs/include"
touch "$libs/.done"
