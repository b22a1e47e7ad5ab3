# soak_cli.cmake -- the command lines of quarvex-soak (with its scratch folder) and quarvex-sim, run as programs.
add_test(NAME soak_command_line
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tools/soak_cli_test.sh $<TARGET_FILE:quarvex-soak>)
set_tests_properties(soak_command_line PROPERTIES TIMEOUT 120)

# quarvex-sim's own command line, run as a program.
add_test(NAME sim_command_line
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tools/sim_cli_test.sh $<TARGET_FILE:quarvex-sim>)
set_tests_properties(sim_command_line PROPERTIES TIMEOUT 120)
