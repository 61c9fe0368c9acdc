# Runs veltrana-board against a new SQLite file; -DTOOL, -DWORK.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(board "${WORK}/board.db")

function(run expect_status expect_output)
  execute_process(COMMAND "${TOOL}" --file "${board}" ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expect_status OR NOT "${out}${err}" MATCHES "${expect_output}")
    message(FATAL_ERROR "veltrana-board ${ARGN}: status ${status}, output:\n${out}${err}")
  endif()
endfunction()

run(0 "counter: none" top)
run(0 "counter created: 0 player documents" init)
run(1 "exists already" init)
run(0 "counter: 0" top 5)
run(1 "is the counter, not a player" remove count)
run(1 "no player document 'p1'" remove p1)
