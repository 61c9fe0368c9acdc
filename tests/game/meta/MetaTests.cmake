# Tests of the design data that run the real programs (included by tests/CMakeLists.txt).
set(meta_fixtures "${CMAKE_CURRENT_LIST_DIR}/fixtures")
set(meta_expect "${CMAKE_CURRENT_LIST_DIR}/ExpectOutput.cmake")

if(TARGET game_meta_tests)
  add_dependencies(game_meta_tests veltrana_tables)
endif()

# The real content keeps every rule across the tables.
add_test(NAME veltrana_check_data COMMAND veltrana --check-data --user-dir "${CMAKE_BINARY_DIR}/test-user")
set_tests_properties(veltrana_check_data PROPERTIES PASS_REGULAR_EXPRESSION "design data check: all rules hold")

# A workbook with one planted violation per rule: every one is reported, and the check fails.
set(meta_broken_root "${CMAKE_BINARY_DIR}/meta-fixtures/broken")
veltrana_fixture_tables(meta_broken_tables "${meta_fixtures}/broken" "${meta_broken_root}")
set_target_properties(meta_broken_tables PROPERTIES EXCLUDE_FROM_ALL FALSE)
add_dependencies(veltrana meta_broken_tables)
add_test(NAME veltrana_check_data_reports_every_broken_rule
  COMMAND ${CMAKE_COMMAND} -DEXPECT_FAIL=ON "-DPATTERNS=${meta_fixtures}/broken/expected.txt"
          "-DCOMMAND=$<TARGET_FILE:veltrana>;--check-data;--data-dir;${meta_broken_root};--user-dir;${CMAKE_BINARY_DIR}/test-user"
          -P "${meta_expect}")

# Malformed sheets fail the import naming sheet, row and column, and nothing is written.
set(meta_malformed_out "${CMAKE_BINARY_DIR}/meta-fixtures/malformed")
add_test(NAME veltrana_import_rejects_malformed_sheets
  COMMAND ${CMAKE_COMMAND} -DEXPECT_FAIL=ON "-DPATTERNS=${meta_fixtures}/malformed/expected.txt"
          "-DCLEAN=${meta_malformed_out}" "-DABSENT=${meta_malformed_out}/Excel"
          "-DCOMMAND=$<TARGET_FILE:veltrana-import>;--sheets;${meta_fixtures}/malformed;--output;${meta_malformed_out}"
          -P "${meta_expect}")
