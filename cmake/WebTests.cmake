# The web build's tests (ctest --preset web): the play scripts on the WebAssembly build under node, and
# the page in a headless Chromium at a phone's size with touch.
include(cmake/Scenarios.cmake)
find_program(BL_NODE node REQUIRED)
# Suites that need the offscreen renderer (--render, screenshots) stay with the native build.
set(BL_WEB_SCENARIO_SUITES "" CACHE STRING "Play-script suites run on node (empty: all)")
bl_add_scenario_tests(web.scenario "${BL_WEB_SCENARIO_SUITES}"
  ${BL_NODE} --no-experimental-fetch $<TARGET_FILE:brasslock-node>)

add_test(NAME web.browser.phone
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/tests/web/phone_browser_test.py ${BL_SITE_DIR})
set_tests_properties(web.browser.phone PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
