# sdl.cmake -- the real game over SDL2 and SDL2_mixer (build/quarvex), the install rules (desktop entry,
# metainfo, icons, manual page) and the Debian package (cpack -G DEB).
find_package(SDL2 CONFIG QUIET)
find_package(SDL2_mixer CONFIG QUIET)
if(NOT TARGET SDL2::SDL2 OR NOT TARGET SDL2_mixer::SDL2_mixer)
  message(FATAL_ERROR "The real game needs SDL2 and SDL2_mixer (Debian: libsdl2-dev libsdl2-mixer-dev, "
                      "see tools/setup.sh); or configure with -DQUARVEX_WINDOW=OFF for the simulator alone.")
endif()
include(GNUInstallDirs)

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
set_target_properties(quarvex PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The floor of the real window's figures (make bench): a window that only clears and presents.
add_executable(quarvex-window-floor ${CMAKE_SOURCE_DIR}/tools/bench/window_floor.cpp)
target_link_libraries(quarvex-window-floor PRIVATE quarvex_game quarvex_sdl_platform quarvex_platform_common)
target_compile_options(quarvex-window-floor PRIVATE ${QUARVEX_WARNINGS})
# The benchmark's input, paced by the game's frames, and the X server's damage events (XTest and
# XDamage; Debian: libxtst-dev libxdamage-dev). Without them make bench leaves those rows out.
find_package(X11 QUIET)
if(X11_FOUND AND X11_XTest_FOUND AND X11_Xdamage_FOUND)
  add_executable(quarvex-window-input ${CMAKE_SOURCE_DIR}/tools/bench/window_input.cpp)
  target_include_directories(quarvex-window-input PRIVATE ${X11_INCLUDE_DIR})
  target_link_libraries(quarvex-window-input PRIVATE ${X11_LIBRARIES} ${X11_XTest_LIB} ${X11_Xdamage_LIB})
  target_compile_options(quarvex-window-input PRIVATE ${QUARVEX_WARNINGS})
endif()

# --- Installing: the game in games/, its menu entry, metainfo, icons, manual page and documents ---
set(QUARVEX_INSTALL_GAMESDIR games CACHE PATH "Where the game programs go, under the prefix")
set(QUARVEX_PACKAGE_DIR ${QUARVEX_SDL_DIR}/package)
set(QUARVEX_APP_ID io.github.quarvex.Quarvex)  # the desktop entry and the metainfo share it
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
target_compile_definitions(quarvex PRIVATE QUARVEX_VERSION="${PROJECT_VERSION}")

# Manual pages and the changelog are installed gzipped at the highest level and without a time
# stamp, so the package comes out the same from every build.
find_program(QUARVEX_GZIP gzip REQUIRED)
set(QUARVEX_COMPRESSED_DIR ${CMAKE_BINARY_DIR}/package)
function(quarvex_install_gzipped source name destination)
  set(copy ${QUARVEX_COMPRESSED_DIR}/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUARVEX_COMPRESSED_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${QUARVEX_GZIP} -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  add_custom_target(quarvex_gzip_${name} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()
# A program's manual page, PROGRAM.SECTION, into the man folder of its section.
function(quarvex_install_manual_page page)
  get_filename_component(name ${page} NAME)
  get_filename_component(section ${page} LAST_EXT)
  string(SUBSTRING ${section} 1 -1 section)
  quarvex_install_gzipped(${page} ${name} ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

# Each program of the package: install(TARGETS ... DESTINATION ${QUARVEX_INSTALL_GAMESDIR}), its
# manual page through quarvex_install_manual_page, and its files in tests/package/files.txt.
install(TARGETS quarvex RUNTIME DESTINATION ${QUARVEX_INSTALL_GAMESDIR})
quarvex_install_manual_page(${QUARVEX_PACKAGE_DIR}/quarvex.6)
install(TARGETS quarvex-levels RUNTIME DESTINATION ${QUARVEX_INSTALL_GAMESDIR})
quarvex_install_manual_page(${QUARVEX_PACKAGE_DIR}/quarvex-levels.6)
install(FILES ${QUARVEX_PACKAGE_DIR}/${QUARVEX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUARVEX_PACKAGE_DIR}/${QUARVEX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The menu icons, assets/icons/quarvex-SIDE.png, each size painted from the icon's art by tools/art_world.
file(GLOB QUARVEX_DESKTOP_ICONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/icons/quarvex-*.png)
foreach(icon ${QUARVEX_DESKTOP_ICONS})
  string(REGEX REPLACE ".*quarvex-([0-9]+)\\.png$" "\\1" side ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps RENAME quarvex.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/quarvex.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${QUARVEX_PACKAGE_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# A native package: its one changelog is changelog.gz.
quarvex_install_gzipped(${QUARVEX_PACKAGE_DIR}/changelog changelog ${CMAKE_INSTALL_DOCDIR})

# --- The Debian package ---
# (A new name for the setting, so that build folders holding the old placeholder address pick up this one.)
set(QUARVEX_PACKAGE_MAINTAINER "The Quarvex developers <quarvex@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quarvex")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "warehouse-keeper puzzle game: push every box onto a goal")
# One line of the control file per line here, each within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [=[
Quarvex is a puzzle game of the warehouse-keeper kind: walk a character
over a grid and push the boxes, one at a time, onto the goal squares.
It has two sets of 100 levels, a level editor, undo and redo, a score
with a time bonus, and six interface languages (Czech, English, Spanish,
French, Russian and Portuguese).]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUARVEX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/quarvex/quarvex")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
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
