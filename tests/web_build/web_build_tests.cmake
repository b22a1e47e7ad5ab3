# web_build_tests.cmake -- the browser build's own tests: the simulator under node against the Linux one
# (QUARVEX_LINUX_SIM, given by make test-web), and the page in headless Chromium.
set(QUARVEX_WEB_TESTS ${CMAKE_CURRENT_LIST_DIR})
set(QUARVEX_LINUX_SIM "" CACHE FILEPATH "The Linux build's quarvex-sim, for the comparison with the one under node")
if(QUARVEX_LINUX_SIM)
  add_test(NAME web_sim_same_as_linux
           COMMAND bash ${QUARVEX_WEB_TESTS}/sim_same_test.sh ${QUARVEX_LINUX_SIM} $<TARGET_FILE:quarvex-sim> ${QUARVEX_NODE})
  set_tests_properties(web_sim_same_as_linux PROPERTIES TIMEOUT 300)
endif()

# The page in headless Chromium (page_test.js), beside the simulator's screenshots.
if(TARGET quarvex-web-dist)
  add_test(NAME web_page
           COMMAND bash ${QUARVEX_WEB_TESTS}/page_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/dist
                   $<TARGET_FILE:quarvex-sim> ${QUARVEX_NODE})
  # 77: the npm registry cannot be reached to install puppeteer-core (page_test.sh says why).
  set_tests_properties(web_page PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
endif()
