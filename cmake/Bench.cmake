# Every bench/*.cpp is one Google Benchmark executable, run by scripts/bench. The library is the release build that
# scripts/setup --bench (run by scripts/bench) makes from Debian's source package (build/deps/benchmark); Debian's own is a debug build, used only
# when that one is missing.
set(BL_BENCHMARK_PREFIX "${CMAKE_CURRENT_SOURCE_DIR}/build/deps/benchmark" CACHE PATH
    "Where scripts/setup --bench installs the release build of the benchmark library")
# Also in a build folder that found Debian's library before the release one was made.
set(BL_BENCHMARK_CONFIG "${BL_BENCHMARK_PREFIX}/lib/cmake/benchmark")
if(EXISTS "${BL_BENCHMARK_CONFIG}/benchmarkConfig.cmake")
  set(benchmark_DIR "${BL_BENCHMARK_CONFIG}" CACHE PATH "The benchmark library's CMake package" FORCE)
endif()
find_package(benchmark QUIET)
if(benchmark_FOUND AND benchmark_DIR STREQUAL BL_BENCHMARK_CONFIG)
  message(STATUS "Benchmarks: the release build of the benchmark library in ${BL_BENCHMARK_PREFIX}")
elseif(benchmark_FOUND)
  message(STATUS "Benchmarks: Debian's benchmark library (a debug build; scripts/setup --bench makes a release one)")
endif()
if(benchmark_FOUND)
  file(GLOB BL_BENCH_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp")
  foreach(source IN LISTS BL_BENCH_SOURCES)
    get_filename_component(name ${source} NAME_WE)
    add_executable(bench_${name} ${source})
    target_link_libraries(bench_${name} PRIVATE bl_app benchmark::benchmark_main nlohmann_json::nlohmann_json)
    target_include_directories(bench_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endforeach()
endif()
