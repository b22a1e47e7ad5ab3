# sources.cmake -- the files of the SDL platform, for the Linux and the Windows build alike
# (sdl.cmake) and for the browser's (web_page.cmake): every .cpp here but the program's entry
# (main.cpp; the page's is web_page/main.cpp) and the pieces named for another system
# (cmake/system_sources.cmake).
set(QUARVEX_SDL_DIR ${CMAKE_SOURCE_DIR}/platform/sdl)
file(GLOB QUARVEX_SDL_SOURCES CONFIGURE_DEPENDS ${QUARVEX_SDL_DIR}/*.cpp)
list(FILTER QUARVEX_SDL_SOURCES EXCLUDE REGEX "/main\\.cpp$")
quarvex_system_sources(QUARVEX_SDL_SOURCES)
