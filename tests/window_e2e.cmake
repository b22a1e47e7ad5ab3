# window_e2e.cmake -- the real window under a virtual X display: title, size, closing (also behind a
# queue of events), the mouse and keyboard (quick presses too), resizing and its limit, the pointer
# held within the window's frame (also after a minimise) and the frame's buttons under a window
# manager, sound and renderer faults, no display or a wrong one, restarts, the file dialogs and the
# questions, fullscreen, copy and paste.
if(NOT TARGET quarvex)
  return()
endif()

# The platform's own tests that need no window: each a GoogleTest program over the SDL platform.
function(quarvex_platform_test name source)
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/sdl/${source})
  target_link_libraries(${name} PRIVATE quarvex_sdl_platform GTest::gtest GTest::gtest_main quarvex_warnings)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
quarvex_platform_test(program_pages_test program_pages_test.cpp)  # letting go of the program data's pages
quarvex_platform_test(file_filter_test file_filter_test.cpp)  # the file dialogs' filter text
quarvex_platform_test(screen_fit_test screen_fit_test.cpp)  # where the picture lies and the pointer lands
quarvex_platform_test(change_finder_test change_finder_test.cpp)  # where a frame differs from the last
quarvex_platform_test(stretch_test stretch_test.cpp)  # the software canvas's stretch, in areas as whole
quarvex_platform_test(window_options_test options_test.cpp)  # the window's switches from the environment
quarvex_platform_test(sprite_table_test sprite_table_test.cpp)  # the sprite table's ids, from headers alone
quarvex_platform_test(solid_blend_test solid_blend_test.cpp)  # the dim onto the software canvas, as SDL blends it
quarvex_platform_test(solid_area_test solid_area_test.cpp)  # an area of a backdrop and solid pictures in one pass
quarvex_platform_test(picture_blend_test picture_blend_test.cpp)  # a picture onto the software canvas, as SDL blends it

find_program(QUARVEX_XVFB Xvfb)
find_program(QUARVEX_XDOTOOL xdotool)
find_program(QUARVEX_XWININFO xwininfo)
find_program(QUARVEX_XPROP xprop)
find_program(QUARVEX_ZENITY zenity)
find_program(QUARVEX_JWM jwm)
find_program(QUARVEX_XCLIP xclip)
find_package(X11 QUIET)
if(NOT QUARVEX_XVFB OR NOT QUARVEX_XDOTOOL OR NOT QUARVEX_XWININFO OR NOT QUARVEX_XPROP OR NOT QUARVEX_ZENITY
   OR NOT QUARVEX_JWM OR NOT QUARVEX_XCLIP OR NOT TARGET X11::X11 OR NOT X11_XTest_FOUND)
  message(WARNING "Xvfb, xdotool, xwininfo, xprop, zenity, jwm, xclip or the X11 and XTest headers are missing (tools/setup.sh installs them): "
                  "the real-window tests are not registered")
  return()
endif()

add_executable(x_close_request ${CMAKE_CURRENT_SOURCE_DIR}/e2e/x_close_request.cpp)
target_link_libraries(x_close_request PRIVATE X11::X11)
target_link_libraries(x_close_request PRIVATE quarvex_warnings)

add_executable(quarvex_restart_check ${CMAKE_CURRENT_SOURCE_DIR}/e2e/restart_check.cpp)
target_link_libraries(quarvex_restart_check PRIVATE ${QUARVEX_SDL_LIBS})
target_link_libraries(quarvex_restart_check PRIVATE quarvex_warnings)

add_executable(quarvex_key_chords ${CMAKE_CURRENT_SOURCE_DIR}/e2e/key_chords.cpp)
target_include_directories(quarvex_key_chords PRIVATE ${X11_INCLUDE_DIR} ${CMAKE_SOURCE_DIR})
target_link_libraries(quarvex_key_chords PRIVATE X11::X11 ${X11_XTest_LIB})
target_link_libraries(quarvex_key_chords PRIVATE quarvex_warnings)

add_executable(quarvex_gamepad_check ${CMAKE_CURRENT_SOURCE_DIR}/e2e/gamepad_check.cpp)
target_link_libraries(quarvex_gamepad_check PRIVATE ${QUARVEX_SDL_LIBS})
target_link_libraries(quarvex_gamepad_check PRIVATE quarvex_warnings)

add_executable(quarvex_dialog_check ${CMAKE_CURRENT_SOURCE_DIR}/e2e/dialog_check.cpp)
target_link_libraries(quarvex_dialog_check PRIVATE ${QUARVEX_SDL_LIBS})
target_link_libraries(quarvex_dialog_check PRIVATE quarvex_warnings)

# The shortcuts' pixels against the frames drawn plainly, through each way onto the window, a test
# a window size.
set(QUARVEX_SHORTCUT_CASES)
foreach(way software opengl)
  foreach(size 1037x677 1400x900 1600x1000 1920x1080 fullscreen)
    list(APPEND QUARVEX_SHORTCUT_CASES shortcuts_same_pixels_${way}_${size})
  endforeach()
endforeach()
foreach(case ${QUARVEX_SHORTCUT_CASES} display_not_reset basics quit_by_mouse resized_click close_at_once dummy_audio no_audio_device software_renderer
             drawn_by_processor
             no_display wrong_display short_presses close_after_storm huge_resize minimised_and_restored frame_buttons
             restarts frames_at_rest dialog_open dialog_save dialog_cancel dialog_line_break dialog_ended_by_signal question_ended_by_signal dialog_missing question_yes question_no
             save_over_zenity_yes save_over_zenity_no notice_zenity question_nowhere notice_nowhere
             fullscreen_click paste_and_copy key_chords_burst key_chords_apart
             dialog_above_game notice_above_game no_sound_card gamepad dialog_keys)
  add_test(NAME window_${case}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_test.sh ${case} $<TARGET_FILE:quarvex>
                   $<TARGET_FILE:x_close_request> $<TARGET_FILE:quarvex_restart_check>
                   $<TARGET_FILE:quarvex_dialog_check> $<TARGET_FILE:quarvex_key_chords>
                   $<TARGET_FILE:quarvex_gamepad_check>)
  # Each one runs its own X server and the game, which draws through the software canvas (only the
  # OpenGL cases ask for the processor's OpenGL and its threads): count it as two processors, so
  # that a parallel run neither starves the windows of time nor runs them three at a time.
  set_tests_properties(window_${case} PROPERTIES TIMEOUT 120 LABELS window PROCESSORS 2)
endforeach()
