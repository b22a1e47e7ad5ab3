# mingw-w64.cmake -- the CMake toolchain of the Windows build: Debian's mingw-w64 for 64-bit
# Windows, its posix-thread compilers (std::thread), and the folder of the libraries built for it.
# Used for the game and for SDL2, SDL2_mixer and libpng alike (tools/mingw/libraries.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QUARVEX_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUARVEX_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUARVEX_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${QUARVEX_MINGW}-windres)
set(CMAKE_ASM_COMPILER ${QUARVEX_MINGW}-gcc-posix)

# The libraries built for Windows (QUARVEX_WINDOWS_LIBS, set by the caller) come first, then
# mingw's own folder; programs of the build machine are looked up on it.
set(CMAKE_FIND_ROOT_PATH ${QUARVEX_WINDOWS_LIBS} /usr/${QUARVEX_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUARVEX_WINDOWS_LIBS)

# Static libraries only: the game is one .exe, with the C and C++ runtimes and winpthread in it.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests and the build's own tools (the level and asset packers) run on the build machine through
# wine, in a wine folder of the build folder's own, quietly.
find_program(QUARVEX_WINE NAMES wine wine64)
if(QUARVEX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all ${QUARVEX_WINE})
endif()
