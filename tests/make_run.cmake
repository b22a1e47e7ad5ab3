# make_run.cmake -- `make run` in a build folder of its own: only the game's targets, quietly, then the game.
add_test(NAME make_run COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tools/make_run_test.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(make_run PROPERTIES TIMEOUT 600 PROCESSORS 4)
