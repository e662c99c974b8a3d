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
