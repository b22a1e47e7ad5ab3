# documents.cmake -- what the documents must name: every switch of the real window.
add_test(NAME switches_documented
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tools/switches_documented_test.sh ${CMAKE_SOURCE_DIR})
