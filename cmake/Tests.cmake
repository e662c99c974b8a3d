# Every folder tests/unit/<name>/ is one test executable test_<name>; every play script under
# tests/scenarios/<suite>/ runs through `brasslock script`, with the options in <suite>/args.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB BL_UNIT_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/unit/*")
foreach(dir IN LISTS BL_UNIT_DIRS)
  if(IS_DIRECTORY ${dir})
    get_filename_component(name ${dir} NAME)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    if(sources)
      add_executable(test_${name} ${sources})
      target_link_libraries(test_${name} PRIVATE bl_app GTest::gtest_main GTest::gmock nlohmann_json::nlohmann_json)
      target_compile_definitions(test_${name} PRIVATE BL_TESTS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests"
                                 BL_PROGRAM="$<TARGET_FILE:brasslock>")
      add_dependencies(test_${name} brasslock)
      target_include_directories(test_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
      gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
    endif()
  endif()
endforeach()

include(cmake/Scenarios.cmake)
bl_add_scenario_tests(scenario "" $<TARGET_FILE:brasslock>)
add_test(NAME guard.portability COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check-portability)
# The whole game along one route, to the last end title: in one launch, and cut into pieces that each start
# a new launch on the same save folder (the game resumes from its record every time). The cut-up play leaves
# a copy of the save after each piece; the sweeps of every room run on a new game, mid-way (after piece 06)
# and before the end (after piece 13, every room done).
set(BL_ROUTE ${CMAKE_CURRENT_SOURCE_DIR}/tests/scenarios/game/play-route)
set(BL_ROUTE_SAVES ${CMAKE_CURRENT_BINARY_DIR}/scenario-saves/game)
add_test(NAME scenario.game.whole_route_in_one_launch
         COMMAND ${BL_ROUTE} one $<TARGET_FILE:brasslock> ${BL_ROUTE_SAVES}/one --lang en)
add_test(NAME scenario.game.whole_route_relaunched_after_every_piece
         COMMAND ${BL_ROUTE} cut $<TARGET_FILE:brasslock> ${BL_ROUTE_SAVES}/cut --lang en)
set_tests_properties(scenario.game.whole_route_relaunched_after_every_piece PROPERTIES FIXTURES_SETUP bl_route_saves)
add_test(NAME scenario.game.sweep_of_every_room_in_a_new_game
         COMMAND ${BL_ROUTE} sweep $<TARGET_FILE:brasslock> new ${BL_ROUTE_SAVES}/sweep-new --lang en)
foreach(point IN ITEMS 06 13)
  add_test(NAME scenario.game.sweep_of_every_room_after_piece_${point}
           COMMAND ${BL_ROUTE} sweep $<TARGET_FILE:brasslock> ${BL_ROUTE_SAVES}/cut.after-${point}
                   ${BL_ROUTE_SAVES}/sweep-${point} --lang en)
  set_tests_properties(scenario.game.sweep_of_every_room_after_piece_${point} PROPERTIES FIXTURES_REQUIRED bl_route_saves)
endforeach()
