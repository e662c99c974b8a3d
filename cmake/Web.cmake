# The browser build (preset web): the game page in site/ (brasslock.html, .js, .wasm, .data) and, for the
# scenario scripts, the same program as the native one built for node with the real disk.
file(GLOB_RECURSE BL_APP_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/src/app/*.cpp")
list(FILTER BL_APP_SOURCES EXCLUDE REGEX "/src/app/main/")
add_library(bl_app STATIC ${BL_APP_SOURCES})
target_link_libraries(bl_app PUBLIC bl_headless bl_game bl_engine)

set(BL_WEB_MEMORY -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=4MB)

# `node brasslock-node.js script FILE …`: the command line of the native program, files from the real disk.
add_executable(brasslock-node src/app/main/main.cpp)
target_link_libraries(brasslock-node PRIVATE bl_app)
target_link_options(brasslock-node PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1 ${BL_WEB_MEMORY})

# The renderer is the desktop one: the same GLSL 300 es shaders run on WebGL 2.
file(GLOB_RECURSE BL_RENDER_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/src/platform/sdl/render/*.cpp")
add_library(bl_gl_render STATIC ${BL_RENDER_SOURCES})
target_link_libraries(bl_gl_render PUBLIC bl_game bl_engine)

set(BL_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(BL_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
file(GLOB_RECURSE BL_WEB_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/*.cpp")
file(GLOB_RECURSE BL_ASSET_FILES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/assets/*")
add_executable(brasslock-web ${BL_WEB_SOURCES})
target_link_libraries(brasslock-web PRIVATE bl_app bl_gl_render bl_game bl_engine)
target_compile_definitions(brasslock-web PRIVATE BL_WEB_ASSETS="/assets")
set_target_properties(brasslock-web PROPERTIES OUTPUT_NAME brasslock RUNTIME_OUTPUT_DIRECTORY "${BL_SITE_DIR}"
  LINK_DEPENDS "${BL_ASSET_FILES}")
target_link_options(brasslock-web PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=[ccall]
  ${BL_WEB_MEMORY}
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${BL_WEB_FONT}@${BL_WEB_FONT}")
# The page of our own around the game, copied whenever it changes.
configure_file("${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/shell/index.html" "${BL_SITE_DIR}/index.html" COPYONLY)

enable_testing()
include(cmake/WebTests.cmake)
