# sdl.cmake -- the real game over SDL2 and SDL2_mixer (build/quarvex), its desktop entry and icon,
# the install rules and the Debian package (cpack -G DEB).
find_package(SDL2 CONFIG QUIET)
find_package(SDL2_mixer CONFIG QUIET)
if(NOT TARGET SDL2::SDL2 OR NOT TARGET SDL2_mixer::SDL2_mixer)
  message(FATAL_ERROR "The real game needs SDL2 and SDL2_mixer (Debian: libsdl2-dev libsdl2-mixer-dev, "
                      "see tools/setup.sh); or configure with -DQUARVEX_WINDOW=OFF for the simulator alone.")
endif()
include(GNUInstallDirs)

set(QUARVEX_SDL_DIR ${CMAKE_SOURCE_DIR}/platform/sdl)
add_library(quarvex_sdl_platform STATIC
  ${QUARVEX_SDL_DIR}/window.cpp ${QUARVEX_SDL_DIR}/input.cpp ${QUARVEX_SDL_DIR}/sprites.cpp
  ${QUARVEX_SDL_DIR}/sound.cpp ${QUARVEX_SDL_DIR}/dialogs.cpp ${QUARVEX_SDL_DIR}/picture_scale.cpp
  ${QUARVEX_SDL_DIR}/frame_report.cpp)
target_link_libraries(quarvex_sdl_platform PUBLIC quarvex_platform_common SDL2::SDL2 SDL2_mixer::SDL2_mixer
                      Threads::Threads)
target_compile_options(quarvex_sdl_platform PRIVATE ${QUARVEX_WARNINGS})

# The game calls the platform: link in this order.
set(QUARVEX_SDL_LIBS quarvex_game quarvex_sdl_platform quarvex_platform_common)
add_executable(quarvex ${QUARVEX_SDL_DIR}/main.cpp)
target_link_libraries(quarvex PRIVATE ${QUARVEX_SDL_LIBS})
target_compile_options(quarvex PRIVATE ${QUARVEX_WARNINGS})
set_target_properties(quarvex PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The floor of the real window's figures (make bench): a window that only clears and presents.
add_executable(quarvex-window-floor ${CMAKE_SOURCE_DIR}/tools/bench/window_floor.cpp)
target_link_libraries(quarvex-window-floor PRIVATE quarvex_game quarvex_sdl_platform quarvex_platform_common)
target_compile_options(quarvex-window-floor PRIVATE ${QUARVEX_WARNINGS})

# The desktop icon: the program's picture (800 x 735) made square at 256 x 256 while building.
add_executable(quarvex_icon_tool ${QUARVEX_SDL_DIR}/icon_tool.cpp ${QUARVEX_SDL_DIR}/picture_scale.cpp)
target_link_libraries(quarvex_icon_tool PRIVATE quarvex_platform_common)
target_compile_options(quarvex_icon_tool PRIVATE ${QUARVEX_WARNINGS})
set(QUARVEX_ICON_SOURCE ${CMAKE_SOURCE_DIR}/assets/icon.png)
set(QUARVEX_DESKTOP_ICON ${CMAKE_BINARY_DIR}/quarvex.png)
if(EXISTS ${QUARVEX_ICON_SOURCE})
  add_custom_command(
    OUTPUT ${QUARVEX_DESKTOP_ICON}
    COMMAND quarvex_icon_tool ${QUARVEX_ICON_SOURCE} 256 ${QUARVEX_DESKTOP_ICON}
    DEPENDS quarvex_icon_tool ${QUARVEX_ICON_SOURCE}
    COMMENT "Making the 256 x 256 desktop icon")
  add_custom_target(quarvex_desktop_icon ALL DEPENDS ${QUARVEX_DESKTOP_ICON})
  install(FILES ${QUARVEX_DESKTOP_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
else()
  message(WARNING "assets/icon.png is missing: the desktop icon is not installed")
endif()

install(TARGETS quarvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QUARVEX_SDL_DIR}/quarvex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# --- The Debian package ---
set(QUARVEX_MAINTAINER "Quarvex developers <quarvex@localhost>" CACHE STRING "Maintainer of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quarvex")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "warehouse-keeper puzzle game: push every box onto a goal")
set(CPACK_PACKAGE_DESCRIPTION "Quarvex is a puzzle game of the warehouse-keeper kind with two sets of 100 levels, a level editor, undo and redo, and six interface languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUARVEX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "kdialog")
set(CPACK_STRIP_FILES ON)
find_program(QUARVEX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUARVEX_DPKG_SHLIBDEPS)
  # The libraries the program links, SDL2, SDL2_mixer and libpng among them, with their versions.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.18), libsdl2-mixer-2.0-0, libpng16-16, libc6, libstdc++6")
endif()
include(CPack)
