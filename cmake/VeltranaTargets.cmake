# Helpers that keep each module's CMakeLists to a line or two. Sources are globbed
# with CONFIGURE_DEPENDS so adding a file needs no edit here.

add_library(veltrana_warnings INTERFACE)
target_compile_options(veltrana_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
# g++ 12's optimiser reports out-of-bounds copies inside std::string and std::vector
# that cannot happen (GCC bugs 105329, 105651); they stay silent in optimised builds
# instead of failing them. Debug builds keep every warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(veltrana_warnings INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict>)
endif()

# veltrana_module(<target> [DEPS <targets>...])
# A static library of every .cpp under the calling folder (recursively), with the
# repository's module roots on the include path.
function(veltrana_module target)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  # The header check compiles against every module's usage requirements.
  set_property(GLOBAL APPEND PROPERTY VELTRANA_MODULES ${target})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT sources)
    # Headers only (so far).
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE veltrana_warnings)
  if(NOT target STREQUAL "engine_core")
    target_precompile_headers(${target} REUSE_FROM engine_core)
  endif()
endfunction()

# veltrana_test_suite(<name> DIR <folder under tests/> DEPS <targets>... [FIXTURES <names>...])
# One GoogleTest executable per tested module, registered with CTest. FIXTURES names
# CTest fixtures (a server, say) that its tests need running.
function(veltrana_test_suite name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;FIXTURES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} veltrana_test_support GTest::gtest GTest::gmock GTest::gtest_main veltrana_warnings)
  # GoogleTest and the JSON library are the heaviest headers of nearly every test file;
  # every suite reuses the one header precompiled for them all.
  target_precompile_headers(${name} REUSE_FROM veltrana_test_pch)
  # The discovery step writes properties out as a flat list, so each property gets one
  # value: a second environment variable would be read as a property name.
  set(properties ENVIRONMENT SDL_AUDIODRIVER=dummy)
  if(ARG_FIXTURES)
    list(APPEND properties FIXTURES_REQUIRED "${ARG_FIXTURES}")
  endif()
  # Run from the folder the compiler ran in: under ccache's base folder __FILE__ is
  # relative to it, and the tests find their fixture files next to their source.
  # NO_PRETTY_VALUES: CTest names end in the case's generated name, never in a dump of
  # the parameter's bytes (which holds heap addresses that change from run to run).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY "${CMAKE_BINARY_DIR}" NO_PRETTY_VALUES
    PROPERTIES ${properties})
endfunction()

# veltrana_benchmark(<name> SOURCES <files> DEPS <targets>...)
function(veltrana_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} bench_support benchmark::benchmark veltrana_warnings)
  add_dependencies(benchmarks ${name})
endfunction()
