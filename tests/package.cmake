# package.cmake -- the game's command line without a display, and the Debian package built and
# checked as a packager would (`ctest -L package`; skipped where the packaging tools are missing).
if(NOT TARGET quarvex)
  return()
endif()

add_test(NAME command_line
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/command_line_test.sh $<TARGET_FILE:quarvex> ${PROJECT_VERSION})

add_test(NAME package
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/package_test.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}
                 ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/package/files.txt)
set_tests_properties(package PROPERTIES LABELS package SKIP_RETURN_CODE 77 TIMEOUT 300)
