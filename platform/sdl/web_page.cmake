# web_page.cmake -- the game in a web page (build-web/dist/): the SDL platform with the browser's twins
# of its pieces (*_web.cpp), over the SDL2 and SDL2_mixer of tools/emscripten/libraries.sh, and the page
# around it (platform/sdl/web_page/). make web builds the target quarvex-web-dist.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)

include(${CMAKE_CURRENT_LIST_DIR}/sources.cmake)
add_library(quarvex_sdl_platform STATIC ${QUARVEX_SDL_SOURCES})
target_link_libraries(quarvex_sdl_platform PUBLIC quarvex_platform_common SDL2::SDL2-static
                      SDL2_mixer::SDL2_mixer-static)
target_compile_options(quarvex_sdl_platform PRIVATE ${QUARVEX_WARNINGS}
                       "SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/web_page/heap_names.h")

set(QUARVEX_PAGE_DIR ${CMAKE_CURRENT_LIST_DIR}/web_page)
add_executable(quarvex ${QUARVEX_PAGE_DIR}/main.cpp)
target_link_libraries(quarvex PRIVATE quarvex_game quarvex_sdl_platform quarvex_platform_common)
target_compile_options(quarvex PRIVATE ${QUARVEX_WARNINGS})
target_compile_definitions(quarvex PRIVATE QUARVEX_VERSION="${PROJECT_VERSION}")
# A program of the page: its files in memory, not node's. The dialogs wait for the player through
# Asyncify: only the calls from the frame down to the page's dialogs (EM_ASYNC_JS) unwind and
# rewind; every other frame runs as it would without.
set_target_properties(quarvex PROPERTIES QUARVEX_PAGE ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page)
target_link_options(quarvex PRIVATE -sENVIRONMENT=web -sASYNCIFY=1 -sASYNCIFY_IMPORTS=pageOpenFile,pageSaveName,pageAsk
                    -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_quarvexStep -sEXPORTED_RUNTIME_METHODS=FS,ccall
                    -sINITIAL_MEMORY=134217728
                    --js-library ${QUARVEX_PAGE_DIR}/sdl_needs.js -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=quarvex_sdl_needs)
set_property(TARGET quarvex APPEND PROPERTY LINK_DEPENDS ${QUARVEX_PAGE_DIR}/sdl_needs.js)

# What ships: the page, the program's .js and .wasm (the pictures, sounds and levels are in it, as
# in the desktop's program), the page's script and the game's icon.
set(QUARVEX_DIST ${CMAKE_BINARY_DIR}/dist)
add_custom_target(quarvex-web-dist ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUARVEX_DIST}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quarvex> ${CMAKE_BINARY_DIR}/page/quarvex.wasm ${QUARVEX_DIST}/
  COMMAND ${CMAKE_COMMAND} -E copy ${QUARVEX_PAGE_DIR}/index.html ${QUARVEX_PAGE_DIR}/page.js ${QUARVEX_PAGE_DIR}/page.css ${QUARVEX_DIST}/
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/icons/quarvex-64.png ${QUARVEX_DIST}/quarvex.png
  DEPENDS quarvex ${QUARVEX_PAGE_DIR}/index.html ${QUARVEX_PAGE_DIR}/page.js ${QUARVEX_PAGE_DIR}/page.css
  COMMENT "The page in ${QUARVEX_DIST}")
