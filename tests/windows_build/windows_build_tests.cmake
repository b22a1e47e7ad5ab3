# windows_build_tests.cmake -- the tests of the Windows build's own programs, under wine (see
# HACKING): the real window under wine and Xvfb -- its first frame, a step, the close request, the
# save and the open through the Windows file dialog, the overwrite question -- and the files: PE32+ with no DLL beyond Windows' own, the installer's silent install and uninstall.
if(NOT TARGET quarvex)
  return()
endif()

# The file dialogs and questions over a game window, as on Linux (a console program: it prints
# what was chosen).
add_executable(quarvex_dialog_check ${CMAKE_CURRENT_SOURCE_DIR}/e2e/dialog_check.cpp)
target_link_libraries(quarvex_dialog_check PRIVATE ${QUARVEX_SDL_LIBS})
target_link_libraries(quarvex_dialog_check PRIVATE quarvex_warnings)

add_test(NAME windows_files
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows_build/pe_check.sh ${CMAKE_OBJDUMP} ${QUARVEX_ICO}
                 $<TARGET_FILE:quarvex> $<TARGET_FILE:quarvex-levels> $<TARGET_FILE:quarvex-sim>)

find_program(QUARVEX_XVFB Xvfb)
find_program(QUARVEX_XDOTOOL xdotool)
find_program(QUARVEX_XWININFO xwininfo)
if(NOT QUARVEX_XVFB OR NOT QUARVEX_XDOTOOL OR NOT QUARVEX_XWININFO OR NOT QUARVEX_WINE)
  message(WARNING "wine, Xvfb, xdotool or xwininfo is missing (tools/setup.sh installs them): "
                  "the Windows window tests are not registered")
  return()
endif()
foreach(case basics key_walks fullscreen_frame frame_buttons dialog_save dialog_open save_over_yes save_over_no start_failure
             help_on_console
             software_canvas)
  add_test(NAME wine_window_${case}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows_build/wine_window_test.sh ${case} $<TARGET_FILE:quarvex>
                   $<TARGET_FILE:quarvex_dialog_check>)
  # One at a time, in a wine folder of their own: the programs of one wine folder share its server
  # and its desktop, which stay on the X display they were started for.
  set_tests_properties(wine_window_${case} PROPERTIES TIMEOUT 180 LABELS "window;wine" PROCESSORS 4
                       RESOURCE_LOCK wine_window
                       ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-window;WINEDEBUG=-all;QUARVEX_WINE=${QUARVEX_WINE}")
endforeach()

add_test(NAME wine_installer
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows_build/installer_test.sh
                 ${CMAKE_BINARY_DIR}/dist/Quarvex-${PROJECT_VERSION}-win64-setup.exe)
set_tests_properties(wine_installer PROPERTIES TIMEOUT 300 LABELS wine ENVIRONMENT "QUARVEX_WINE=${QUARVEX_WINE}")

# The simulator's protocol, the same bytes as on Linux (LF line ends) on both of its outputs.
add_test(NAME wine_sim_bytes
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows_build/sim_bytes_test.sh ${QUARVEX_WINE} $<TARGET_FILE:quarvex-sim>)
set_tests_properties(wine_sim_bytes PROPERTIES TIMEOUT 120 LABELS wine
                     ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wine;WINEDEBUG=-all")

# Names beyond ASCII reach the level tool whole (its code page is UTF-8, by its manifest).
add_test(NAME wine_names_beyond_ascii
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows_build/utf8_names_test.sh ${QUARVEX_WINE}
                 $<TARGET_FILE:quarvex-levels> ${CMAKE_SOURCE_DIR}/tests/notation/collection.txt)
set_tests_properties(wine_names_beyond_ascii PROPERTIES TIMEOUT 120 LABELS wine
                     ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wine;WINEDEBUG=-all")

# Standard input ("-") is read as bytes, not as Windows text (where 0x1A ends it).
add_test(NAME wine_standard_input
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows_build/standard_input_test.sh ${QUARVEX_WINE}
                 $<TARGET_FILE:quarvex-levels>)
set_tests_properties(wine_standard_input PROPERTIES TIMEOUT 120 LABELS wine
                     ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wine;WINEDEBUG=-all")
