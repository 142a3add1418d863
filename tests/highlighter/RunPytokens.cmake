# The pytokens tool end to end: its standard output for the sample is the reference dump.
execute_process(COMMAND ${PYTOKENS} ${SOURCE} OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ ${SOURCE}.tokens expected)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "pytokens ${SOURCE} failed (${status}): ${errors}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "pytokens ${SOURCE} printed a dump other than ${SOURCE}.tokens")
endif()
