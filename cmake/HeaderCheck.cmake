# veltrana_header_check(<target> DIRS <folders>... LINK <targets>...)
# Proves that every header under the given folders compiles on its own: one generated
# .cpp per header includes just that header, built with the warnings of the tree and
# without any precompiled header (a precompiled <string> or <vector> would hide a
# missing include). Nothing is linked; the object files are the proof.
function(veltrana_header_check target)
  cmake_parse_arguments(ARG "" "" "DIRS;LINK" ${ARGN})
  set(generated_root "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE headers RELATIVE "${PROJECT_SOURCE_DIR}" CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.h")
    foreach(header IN LISTS headers)
      set(source "${generated_root}/${header}.cpp")
      # By its full path: a test's helper header is named relative to tests/, not to
      # the root. Rewritten only when its text changes, so a re-configure rebuilds nothing.
      file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${PROJECT_SOURCE_DIR}/${header}\"\n" @ONLY)
      list(APPEND sources "${source}")
    endforeach()
  endforeach()
  add_library(${target} OBJECT ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LINK} veltrana_warnings)
  set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
endfunction()
