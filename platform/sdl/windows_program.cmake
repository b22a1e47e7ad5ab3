# windows_program.cmake -- what makes quarvex.exe a program of the Windows desktop (no console
# window, yet a console borrowed when started from one) and gives it and quarvex-levels.exe their
# icon and version resources (the files of windows_program/; included by sdl.cmake).
set(QUARVEX_WINDOWS_PROGRAM_DIR ${QUARVEX_SDL_DIR}/windows_program)
set_target_properties(quarvex PROPERTIES WIN32_EXECUTABLE ON)
target_sources(quarvex PRIVATE ${QUARVEX_WINDOWS_PROGRAM_DIR}/program_windows.cpp)

# The icon, from the painted menu icons of 16 to 256 px.
set(QUARVEX_ICO ${CMAKE_BINARY_DIR}/quarvex.ico)
set(QUARVEX_ICO_SOURCES)
foreach(side 16 32 48 64 128 256)
  list(APPEND QUARVEX_ICO_SOURCES ${CMAKE_SOURCE_DIR}/assets/icons/quarvex-${side}.png)
endforeach()
add_custom_command(
  OUTPUT ${QUARVEX_ICO}
  COMMAND bash ${QUARVEX_WINDOWS_PROGRAM_DIR}/make_icon.sh ${QUARVEX_ICO} ${QUARVEX_ICO_SOURCES}
  DEPENDS ${QUARVEX_WINDOWS_PROGRAM_DIR}/make_icon.sh ${QUARVEX_ICO_SOURCES}
  COMMENT "Making the Windows icon")
add_custom_target(quarvex_icon DEPENDS ${QUARVEX_ICO})

# A program's icon and version resource.
function(quarvex_windows_resources target description)
  set(QUARVEX_RC_NAME ${target})
  set(QUARVEX_RC_DESCRIPTION ${description})
  configure_file(${QUARVEX_WINDOWS_PROGRAM_DIR}/quarvex.rc.in ${CMAKE_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/${target}.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/${target}.rc TARGET_DIRECTORY ${target}
                              PROPERTIES OBJECT_DEPENDS ${QUARVEX_ICO})
  add_dependencies(${target} quarvex_icon)
endfunction()
quarvex_windows_resources(quarvex "Quarvex, a warehouse-keeper puzzle game")
quarvex_windows_resources(quarvex-levels "Quarvex levels: the plain-text notation, the solver and the level check")
