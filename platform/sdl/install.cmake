# install.cmake -- what `cmake --install` puts where on Linux: the game in games/, its menu entry,
# metainfo, icons, manual pages and documents (included by sdl.cmake, after the programs).
include(GNUInstallDirs)

set(QUARVEX_INSTALL_GAMESDIR games CACHE PATH "Where the game programs go, under the prefix")
set(QUARVEX_PACKAGE_DIR ${QUARVEX_SDL_DIR}/package)
set(QUARVEX_APP_ID io.github.quarvex.Quarvex)  # the desktop entry and the metainfo share it
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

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
