# Collects every .cpp below a folder; new files are picked up at the next build.
function(bl_glob_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()
