# One run of the Windows program as the host runs it, in a fresh folder with
# a Japanese name and a blank: the helper run_as_host starts it with the
# show command of a normal window, fails when a window of it is shown, even
# for a moment, and hands back its exit status; then the output is checked.
#
# CASE: conversion (a run mode), document (a document name), missing_input
# (the message box, and nothing else, is shown), held_input_for_a_moment and
# held_output_for_a_moment (another program holds the file when the program
# starts, and lets go of it 0.3 s later: the program waits for it).
set(dir "${WORK_DIR}/図面 データ")
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY "${dir}")
set(earlier "earlier output\r\n")
file(WRITE "${dir}/jwc_temp.txt" "${earlier}")
# After hs 1, hch 2.5 and cn1, /G1 turns a text that points left within its
# box, 30 long and 2.5 high: its point moves to the opposite corner.
file(WRITE "${dir}/temp.txt" "hs 1\nhch 2.5\ncn1\nch 10 20 -30 0 A\n")
set(converted "cn1\r\nch -20 17.5 30 0 A\r\n")
set(args "")
set(mode /G1)
set(status 0)
if(CASE STREQUAL "conversion")
  set(output "${converted}")
elseif(CASE STREQUAL "document")
  set(mode drawing.dat)
  set(output "${earlier}")
elseif(CASE MATCHES "^held_(input|output)_for_a_moment$")
  if(CMAKE_MATCH_1 STREQUAL "input")
    set(args --hold temp.txt)
  else()
    set(args --hold jwc_temp.txt)
  endif()
  list(APPEND args --let-go-after 300)
  set(output "${converted}")
elseif(CASE STREQUAL "missing_input")
  file(REMOVE "${dir}/temp.txt")
  set(args --allow-box)
  set(status 1)
  set(output "")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

string(REPLACE "/" "\\" program "Z:${PROGRAM}")
execute_process(COMMAND ${EMULATOR} ${HELPER} ${args} -- ${program} ${mode}
  WORKING_DIRECTORY "${dir}"
  RESULT_VARIABLE result)
if(NOT result EQUAL status)
  message(FATAL_ERROR "expected exit status ${status}, got ${result}")
endif()
file(READ "${dir}/jwc_temp.txt" actual HEX)
string(HEX "${output}" expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "jwc_temp.txt holds [${actual}], expected [${expected}]")
endif()
