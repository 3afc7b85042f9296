# One run of the Windows program as the host runs it, in a fresh folder with
# a Japanese name and a blank: the helper run_as_host starts it with the
# show command of a normal window, fails when a window of it is shown, even
# for a moment, and hands back its exit status; then the output is checked.
#
# CASE: conversion (a run mode), document (a document name), missing_input
# (the message box, and nothing else, is shown), held_input_for_a_moment and
# held_output_for_a_moment (another program holds the file when the program
# starts, and lets go of it 0.3 s later: the program waits for it),
# long_line (one line of 1 GiB).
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
elseif(CASE STREQUAL "long_line")
  # Zero bytes, from a sparse file: a 32-bit program holds the line only with
  # the 4 GB that 64-bit Windows gives a large-address-aware one.
  set(long_line 1073741824)
  file(REMOVE "${dir}/temp.txt")
  execute_process(COMMAND truncate -s ${long_line} "${dir}/temp.txt" COMMAND_ERROR_IS_FATAL ANY)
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
if(DEFINED long_line)
  # The line, then CR LF; the gigabytes go at once.
  file(SIZE "${dir}/jwc_temp.txt" size)
  file(READ "${dir}/jwc_temp.txt" end OFFSET ${long_line} HEX)
  execute_process(COMMAND cmp -n ${long_line} "${dir}/jwc_temp.txt" /dev/zero RESULT_VARIABLE differs)
  file(REMOVE_RECURSE ${WORK_DIR})
  math(EXPR expected_size "${long_line} + 2")
  if(NOT size EQUAL expected_size OR NOT end STREQUAL "0d0a" OR differs)
    message(FATAL_ERROR "jwc_temp.txt holds ${size} bytes ending in [${end}], not the line of zero bytes and CR LF")
  endif()
  return()
endif()
file(READ "${dir}/jwc_temp.txt" actual HEX)
string(HEX "${output}" expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "jwc_temp.txt holds [${actual}], expected [${expected}]")
endif()
