# emscripten.cmake -- the CMake toolchain of the browser build: Debian's emscripten, and the folder
# of the libraries built for it (QUARVEX_WEB_LIBS, tools/emscripten/libraries.sh), looked up first.
# Used for the game and for SDL2, SDL2_mixer, libpng and zlib alike.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
list(PREPEND CMAKE_FIND_ROOT_PATH ${QUARVEX_WEB_LIBS})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUARVEX_WEB_LIBS)
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
# The build's own tools and the tests run under node; emcc finds its JavaScript modules through
# NODE_PATH where the machine's node is not Debian's.
find_program(QUARVEX_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUARVEX_NODE} --no-experimental-fetch)
