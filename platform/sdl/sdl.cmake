# sdl.cmake -- the real game over SDL2 and SDL2_mixer (build/quarvex) and the window benchmark's
# programs; then the install rules (install.cmake) and the Debian package (package.cmake).
find_package(SDL2 CONFIG QUIET)
find_package(SDL2_mixer CONFIG QUIET)
if(NOT TARGET SDL2::SDL2 OR NOT TARGET SDL2_mixer::SDL2_mixer)
  message(FATAL_ERROR "The real game needs SDL2 and SDL2_mixer (Debian: libsdl2-dev libsdl2-mixer-dev, "
                      "see tools/setup.sh); or configure with -DQUARVEX_WINDOW=OFF for the simulator alone.")
endif()

# The pieces shared with Windows and Linux's own (their Windows twins: windows.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/sources.cmake)
add_library(quarvex_sdl_platform STATIC ${QUARVEX_SDL_SOURCES})
target_link_libraries(quarvex_sdl_platform PUBLIC quarvex_platform_common SDL2::SDL2 SDL2_mixer::SDL2_mixer
                      Threads::Threads)
target_compile_options(quarvex_sdl_platform PRIVATE ${QUARVEX_WARNINGS})

# The game calls the platform: link in this order.
set(QUARVEX_SDL_LIBS quarvex_game quarvex_sdl_platform quarvex_platform_common)
add_executable(quarvex ${QUARVEX_SDL_DIR}/main.cpp)
target_link_libraries(quarvex PRIVATE ${QUARVEX_SDL_LIBS})
target_compile_options(quarvex PRIVATE ${QUARVEX_WARNINGS})
target_compile_definitions(quarvex PRIVATE QUARVEX_VERSION="${PROJECT_VERSION}")
set_target_properties(quarvex PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The floor of the real window's figures (make bench): a window that only clears and presents.
add_executable(quarvex-window-floor ${CMAKE_SOURCE_DIR}/tools/bench/window_floor.cpp)
target_link_libraries(quarvex-window-floor PRIVATE quarvex_game quarvex_sdl_platform quarvex_platform_common)
target_compile_options(quarvex-window-floor PRIVATE ${QUARVEX_WARNINGS})
# The change finder's time per frame over the lists that cost it most (make bench).
add_executable(quarvex-change-bench ${CMAKE_SOURCE_DIR}/tools/bench/change_bench.cpp)
target_link_libraries(quarvex-change-bench PRIVATE quarvex_sdl_platform)
target_compile_options(quarvex-change-bench PRIVATE ${QUARVEX_WARNINGS})
# The benchmark's input, paced by the game's frames, and the X server's damage events (XTest and
# XDamage; Debian: libxtst-dev libxdamage-dev). Without them make bench leaves those rows out.
find_package(X11 QUIET)
if(X11_FOUND AND X11_XTest_FOUND AND X11_Xdamage_FOUND)
  add_executable(quarvex-window-input ${CMAKE_SOURCE_DIR}/tools/bench/window_input.cpp)
  target_include_directories(quarvex-window-input PRIVATE ${X11_INCLUDE_DIR})
  target_link_libraries(quarvex-window-input PRIVATE ${X11_LIBRARIES} ${X11_XTest_LIB} ${X11_Xdamage_LIB})
  target_compile_options(quarvex-window-input PRIVATE ${QUARVEX_WARNINGS})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/install.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
