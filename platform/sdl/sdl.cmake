# sdl.cmake -- the real game over SDL2 and SDL2_mixer, for Linux (build/quarvex) and Windows
# (build-windows/quarvex.exe) alike: the SDL platform and the program. Then what installs and ships
# it: install.cmake and package.cmake on Linux (the Debian package); windows_program.cmake (the
# icon, the version resources, the console) and windows_package.cmake (the NSIS installer and the
# portable zip) on Windows, built with tools/mingw/mingw-w64.cmake against the static SDL2,
# SDL2_mixer and libpng of tools/mingw/libraries.sh.
if(WIN32)
  enable_language(RC)
  find_package(SDL2 CONFIG REQUIRED)
  find_package(SDL2_mixer CONFIG REQUIRED)
  set(QUARVEX_SDL_LINKED SDL2::SDL2-static SDL2_mixer::SDL2_mixer-static comdlg32)
else()
  find_package(SDL2 CONFIG QUIET)
  find_package(SDL2_mixer CONFIG QUIET)
  if(NOT TARGET SDL2::SDL2 OR NOT TARGET SDL2_mixer::SDL2_mixer)
    message(FATAL_ERROR "The real game needs SDL2 and SDL2_mixer (Debian: libsdl2-dev libsdl2-mixer-dev, "
                        "see tools/setup.sh); or configure with -DQUARVEX_WINDOW=OFF for the simulator alone.")
  endif()
  set(QUARVEX_SDL_LINKED SDL2::SDL2 SDL2_mixer::SDL2_mixer)
endif()

# The pieces shared by both systems and the twins of this one (sources.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/sources.cmake)
add_library(quarvex_sdl_platform STATIC ${QUARVEX_SDL_SOURCES})
target_link_libraries(quarvex_sdl_platform PUBLIC quarvex_platform_common ${QUARVEX_SDL_LINKED} Threads::Threads)
target_link_libraries(quarvex_sdl_platform PRIVATE quarvex_warnings)
if(WIN32)
  # glibc's heap tuning under its Windows names.
  target_compile_options(quarvex_sdl_platform PRIVATE
                         "SHELL:-include ${CMAKE_SOURCE_DIR}/platform/posix_on_windows/heap_names.h")
endif()

# The game calls the platform: link in this order.
set(QUARVEX_SDL_LIBS quarvex_game quarvex_sdl_platform quarvex_platform_common)
add_executable(quarvex ${QUARVEX_SDL_DIR}/main.cpp)
target_link_libraries(quarvex PRIVATE ${QUARVEX_SDL_LIBS})
target_link_libraries(quarvex PRIVATE quarvex_warnings)
target_compile_definitions(quarvex PRIVATE QUARVEX_VERSION="${PROJECT_VERSION}")
set_target_properties(quarvex PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows_program.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/windows_package.cmake)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/install.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
endif()
