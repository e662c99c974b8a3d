# libFuzzer targets (clang): every fuzz/*.cpp is one fuzzer, run briefly by scripts/test.
file(GLOB BL_FUZZ_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/*.cpp")
foreach(source IN LISTS BL_FUZZ_SOURCES)
  get_filename_component(name ${source} NAME_WE)
  add_executable(fuzz_${name} ${source})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE bl_game bl_engine nlohmann_json::nlohmann_json)
endforeach()
