# The browser build's programs: the game as a page (quorvane.js, .wasm and .data, shown by
# web/index.html) and the simulator for node (quorvane-sim.js, run by quorvane-sim-node).
set(QV_WEB_SOURCE ${CMAKE_SOURCE_DIR}/web)
# The data the desktop build generated; the page ships it with the font cut to the
# characters the game prints, and fetches the music from data/ beside it when it plays.
set(QV_NATIVE_DATA "${CMAKE_SOURCE_DIR}/build/data" CACHE PATH "The desktop build's generated data folder")
set(QV_PAGE_DIR ${CMAKE_BINARY_DIR}/page)

# The model reader reports a damaged file by throwing; the rest of the game throws nothing.
set_source_files_properties(src/platform/mqo_reader.cpp PROPERTIES COMPILE_OPTIONS -fexceptions)
# SDL's audio needs two of emscripten's helpers kept, and reaches for them by name; the list
# is read from a file, as make would mangle their names' dollar signs.
set(QV_WEB_LINK_COMMON -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -sTOTAL_STACK=16777216
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${QV_WEB_SOURCE}/library_funcs.json)

file(GLOB_RECURSE QV_NATIVE_DATA_FILES CONFIGURE_DEPENDS ${QV_NATIVE_DATA}/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/page-data.stamp
  COMMAND ${QV_WEB_SOURCE}/stage_data.sh ${QV_NATIVE_DATA} ${CMAKE_BINARY_DIR}/page-data
          ${CMAKE_SOURCE_DIR}/src ${QV_PAGE_DIR}/data
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/page-data.stamp
  DEPENDS ${QV_WEB_SOURCE}/stage_data.sh ${QV_WEB_SOURCE}/music_table.py ${QV_NATIVE_DATA_FILES}
  COMMENT "Staging the page's data")
add_custom_target(qv_page_data DEPENDS ${CMAKE_BINARY_DIR}/page-data.stamp)

add_executable(quorvane src/app/main.cpp)
target_link_libraries(quorvane PRIVATE qv_game)
add_dependencies(quorvane qv_page_data)
set_target_properties(quorvane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QV_PAGE_DIR})
target_link_options(quorvane PRIVATE ${QV_WEB_LINK_COMMON} -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2 -sFORCE_FILESYSTEM=1 -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=['FS']"
  "SHELL:--pre-js ${QV_WEB_SOURCE}/pre.js" "SHELL:--preload-file ${CMAKE_BINARY_DIR}/page-data@/data")
set_property(TARGET quorvane APPEND PROPERTY LINK_DEPENDS ${QV_WEB_SOURCE}/pre.js ${QV_WEB_SOURCE}/index.html
             ${CMAKE_BINARY_DIR}/page-data.stamp)
add_custom_command(TARGET quorvane POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${QV_WEB_SOURCE}/index.html ${QV_PAGE_DIR}/index.html)

file(GLOB QV_SIM_SOURCES CONFIGURE_DEPENDS tools/sim/*.cpp)
add_executable(quorvane-sim ${QV_SIM_SOURCES})
target_link_libraries(quorvane-sim PRIVATE qv_game)
# The simulator draws nothing, but links the GL back end, whose framebuffer copy is WebGL2's.
target_link_options(quorvane-sim PRIVATE ${QV_WEB_LINK_COMMON} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  -sMAX_WEBGL_VERSION=2)
# The simulator reads the desktop build's whole data folder, as the desktop simulator does.
file(CREATE_LINK ${QV_NATIVE_DATA} ${CMAKE_BINARY_DIR}/data SYMBOLIC)
# Node's own fetch cannot read a local file; this emscripten falls back to reading it itself.
file(WRITE ${CMAKE_BINARY_DIR}/quorvane-sim-node
"#!/bin/sh
exec node --no-experimental-fetch \"$(dirname \"$0\")/quorvane-sim.js\" \"$@\"
")
file(CHMOD ${CMAKE_BINARY_DIR}/quorvane-sim-node PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
