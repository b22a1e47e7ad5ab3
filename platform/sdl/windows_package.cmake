# windows_package.cmake -- what ships for Windows: the NSIS installer and the portable zip (cpack,
# into dist/), holding the programs and the files of windows_package/ (included by sdl.cmake, after
# windows_program.cmake).
set(QUARVEX_WINDOWS_PACKAGE_DIR ${QUARVEX_SDL_DIR}/windows_package)
install(TARGETS quarvex quarvex-levels RUNTIME DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/CREDITS.md DESTINATION .)
install(FILES ${QUARVEX_WINDOWS_PACKAGE_DIR}/README.txt DESTINATION .)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Quarvex)
set(CPACK_PACKAGE_VENDOR "The Quarvex developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quarvex, a warehouse-keeper puzzle game: push every box onto a goal")
set(CPACK_PACKAGE_FILE_NAME Quarvex-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/dist)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quarvex)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quarvex)
# The Start-menu entries: the game, which lies in the install folder itself (not under bin, where
# the shortcuts point unless told), and the read-me with the keys. The last page of the installer
# offers to start the game.
set(CPACK_PACKAGE_EXECUTABLES quarvex Quarvex)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MENU_LINKS README.txt "Quarvex read-me")
set(CPACK_NSIS_MUI_FINISHPAGE_RUN quarvex.exe)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# A 64-bit installer (NSIS' amd64-unicode stub), for a 64-bit game under the 64-bit Program Files.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME "Quarvex ${PROJECT_VERSION}")
set(CPACK_NSIS_PACKAGE_NAME "Quarvex ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${QUARVEX_ICO})
set(CPACK_NSIS_MUI_UNIICON ${QUARVEX_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME quarvex.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
# The installer is Quarvex-VERSION-win64-setup.exe, the portable zip Quarvex-VERSION-win64.zip.
configure_file(${QUARVEX_WINDOWS_PACKAGE_DIR}/cpack_options.cmake.in ${CMAKE_BINARY_DIR}/cpack_options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack_options.cmake)
include(CPack)
