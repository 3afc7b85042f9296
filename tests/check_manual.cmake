# Formats the manual page as man shows it and fails on any warning of the
# formatter: a page that renders wrongly says so only there.
execute_process(COMMAND env LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l ${PAGE}
  OUTPUT_VARIABLE shown ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man ${PAGE}: status ${status}\n${warnings}")
endif()
if(NOT shown MATCHES "DRAVEL03\\(1\\)")
  message(FATAL_ERROR "man ${PAGE} shows no page:\n${shown}")
endif()
