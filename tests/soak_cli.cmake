# soak_cli.cmake -- quarvex-soak's command line and scratch folder, run as a program.
add_test(NAME soak_command_line
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tools/soak_cli_test.sh $<TARGET_FILE:quarvex-soak>)
set_tests_properties(soak_command_line PROPERTIES TIMEOUT 120)
