# windows.cmake -- the real game for Windows (build-windows/quarvex.exe): the SDL platform with the
# Windows twins of its Linux pieces, the icon and version resources, and what ships: the NSIS
# installer and the portable zip (cpack, into dist/). Built with tools/windows/mingw-w64.cmake
# against the static SDL2, SDL2_mixer and libpng of tools/windows/libraries.sh.
enable_language(RC)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)

# The files shared with Linux and the Windows twins of its own (dialogs, program pages, end
# signals, the start failure).
include(${CMAKE_CURRENT_LIST_DIR}/sources.cmake)
add_library(quarvex_sdl_platform STATIC ${QUARVEX_SDL_SOURCES})
target_link_libraries(quarvex_sdl_platform PUBLIC quarvex_platform_common SDL2::SDL2-static
                      SDL2_mixer::SDL2_mixer-static Threads::Threads comdlg32)
target_compile_options(quarvex_sdl_platform PRIVATE ${QUARVEX_WARNINGS}
                       "SHELL:-include ${CMAKE_SOURCE_DIR}/platform/windows/heap_names.h")

# The icon, from the painted menu icons of 16 to 256 px.
set(QUARVEX_ICO ${CMAKE_BINARY_DIR}/quarvex.ico)
set(QUARVEX_ICO_SOURCES)
foreach(side 16 32 48 64 128 256)
  list(APPEND QUARVEX_ICO_SOURCES ${CMAKE_SOURCE_DIR}/assets/icons/quarvex-${side}.png)
endforeach()
add_custom_command(
  OUTPUT ${QUARVEX_ICO}
  COMMAND bash ${QUARVEX_SDL_DIR}/windows/make_icon.sh ${QUARVEX_ICO} ${QUARVEX_ICO_SOURCES}
  DEPENDS ${QUARVEX_SDL_DIR}/windows/make_icon.sh ${QUARVEX_ICO_SOURCES}
  COMMENT "Making the Windows icon")
add_custom_target(quarvex_icon DEPENDS ${QUARVEX_ICO})

# A program's icon and version resource.
function(quarvex_windows_resources target description)
  set(QUARVEX_RC_NAME ${target})
  set(QUARVEX_RC_DESCRIPTION ${description})
  configure_file(${QUARVEX_SDL_DIR}/windows/quarvex.rc.in ${CMAKE_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/${target}.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/${target}.rc PROPERTIES OBJECT_DEPENDS ${QUARVEX_ICO})
  add_dependencies(${target} quarvex_icon)
endfunction()

# The game calls the platform: link in this order. A program of the desktop (no console window).
set(QUARVEX_SDL_LIBS quarvex_game quarvex_sdl_platform quarvex_platform_common)
add_executable(quarvex WIN32 ${QUARVEX_SDL_DIR}/main.cpp ${QUARVEX_SDL_DIR}/windows/program_windows.cpp)
target_link_libraries(quarvex PRIVATE ${QUARVEX_SDL_LIBS})
target_compile_options(quarvex PRIVATE ${QUARVEX_WARNINGS})
target_compile_definitions(quarvex PRIVATE QUARVEX_VERSION="${PROJECT_VERSION}")
set_target_properties(quarvex PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
quarvex_windows_resources(quarvex "Quarvex, a warehouse-keeper puzzle game")
quarvex_windows_resources(quarvex-levels "Quarvex levels: the plain-text notation, the solver and the level check")

# --- What ships: the installer and the portable folder ---
install(TARGETS quarvex quarvex-levels RUNTIME DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/CREDITS.md DESTINATION .)
install(FILES ${QUARVEX_SDL_DIR}/windows/README.txt DESTINATION .)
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
configure_file(${QUARVEX_SDL_DIR}/windows/cpack_options.cmake.in ${CMAKE_BINARY_DIR}/cpack_options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack_options.cmake)
include(CPack)
