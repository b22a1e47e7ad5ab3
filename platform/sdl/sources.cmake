# sources.cmake -- the files of the SDL platform, for the Linux and the Windows build alike (sdl.cmake):
# every .cpp here but the program's entry (main.cpp) and the pieces named for the other system
# (*_windows.cpp on Linux, *_linux.cpp on Windows).
set(QUARVEX_SDL_DIR ${CMAKE_SOURCE_DIR}/platform/sdl)
file(GLOB QUARVEX_SDL_SOURCES CONFIGURE_DEPENDS ${QUARVEX_SDL_DIR}/*.cpp)
if(WIN32)
  list(FILTER QUARVEX_SDL_SOURCES EXCLUDE REGEX "/(main|[a-z_]+_linux)\\.cpp$")
else()
  list(FILTER QUARVEX_SDL_SOURCES EXCLUDE REGEX "/(main|[a-z_]+_windows)\\.cpp$")
endif()
