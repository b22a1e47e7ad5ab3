# sources.cmake -- the files of the SDL platform, for the Linux and the Windows build alike
# (sdl.cmake) and for the browser's (web_page.cmake): every .cpp here but the program's entry (main.cpp,
# main_web.cpp) and the pieces named for another system (cmake/system_sources.cmake).
set(QUARVEX_SDL_DIR ${CMAKE_SOURCE_DIR}/platform/sdl)
file(GLOB QUARVEX_SDL_SOURCES CONFIGURE_DEPENDS ${QUARVEX_SDL_DIR}/*.cpp)
list(FILTER QUARVEX_SDL_SOURCES EXCLUDE REGEX "/main(_[a-z]+)?\\.cpp$")
quarvex_system_sources(QUARVEX_SDL_SOURCES)
