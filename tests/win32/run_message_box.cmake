# One message-box case of the Windows program, in a fresh directory: the
# helper expect_box runs the program, checks its box, presses OK and hands
# back the program's exit status; then the output file is checked.
#
# CASE: missing_input, held_input, held_output, version, the usage asked
# for by --help, -h or /? (help_long, help_short, help_slash), an output
# that is the input under another name (linked_output, hard_linked_output),
# a disk that fills up (full_disk, as root), a line too long for the
# memory of a 32-bit program (no_memory), or a reference line too long for
# the copy of it that the pass keeps (long_reference_line).
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(earlier "earlier output\r\n")
file(WRITE ${WORK_DIR}/jwc_temp.txt "${earlier}")
set(args --file-error temp.txt)
set(mode /G1)
set(status 1)
set(output "")  # what jwc_temp.txt holds afterwards
set(whole_lines_of "")  # or: it holds the first whole lines of this text, not all
string(REPLACE "/" "\\" work_dir "Z:${WORK_DIR}")  # as the program names it

# Lines that every mode copies as they are.
set(lines "")
foreach(i RANGE 99)
  string(APPEND lines "${i} 2 3 4\r\n")
endforeach()

if(CASE STREQUAL "missing_input")
elseif(CASE STREQUAL "held_input")
  file(WRITE ${WORK_DIR}/temp.txt "ch 1 2 3 4 A\n")
  list(PREPEND args --hold temp.txt)
elseif(CASE STREQUAL "held_output")
  # The output is held: it is left as it was, and the input is not opened
  # (had it been, its missing file would show a second box).
  set(args --hold jwc_temp.txt --file-error jwc_temp.txt)
  set(output "${earlier}")
elseif(CASE STREQUAL "version")
  set(args --text "Dravel03 1.0.0.1")  # one line: no line break after it
  set(mode --version)
  set(status 0)
  set(output "${earlier}")
elseif(CASE MATCHES "^help_")
  # The usage names the program as the user calls it.
  set(args --text-has "Dravel03.exe")
  set(flags help_long --help help_short -h help_slash /?)
  list(FIND flags ${CASE} index)
  math(EXPR index "${index} + 1")
  list(GET flags ${index} mode)
  set(status 0)
  set(output "${earlier}")
elseif(CASE MATCHES "linked_output$")
  # Emptying the output would destroy the input: both are left alone.
  file(WRITE ${WORK_DIR}/temp.txt "${lines}")
  file(REMOVE ${WORK_DIR}/jwc_temp.txt)
  if(CASE STREQUAL "linked_output")
    file(CREATE_LINK temp.txt ${WORK_DIR}/jwc_temp.txt SYMBOLIC)
  else()
    file(CREATE_LINK ${WORK_DIR}/temp.txt ${WORK_DIR}/jwc_temp.txt)
  endif()
  set(args --file-error jwc_temp.txt)
  set(output "${lines}")
elseif(CASE STREQUAL "full_disk")
  execute_process(COMMAND mount -t tmpfs -o size=64k tmpfs ${WORK_DIR} RESULT_VARIABLE mounted ERROR_QUIET)
  if(NOT mounted EQUAL 0)
    # Under CI a test that cannot run is a gap in what is tested.
    if("$ENV{CI}" STREQUAL "true")
      message(FATAL_ERROR "a small tmpfs cannot be mounted here (it needs root)")
    endif()
    message("skipped: a small tmpfs cannot be mounted here (it needs root)")
    return()
  endif()
  # Half the disk: the output fills the rest.
  foreach(i RANGE 35)
    string(APPEND input "${lines}")
  endforeach()
  file(WRITE ${WORK_DIR}/temp.txt "${input}")
  set(args --file-error "${work_dir}\\jwc_temp.txt")
  set(whole_lines_of "${input}")
elseif(CASE STREQUAL "no_memory")
  # A few lines, then one line of zero bytes, from a sparse file, of 3 GB:
  # more than a 32-bit program can hold, even with 4 GB.
  file(WRITE ${WORK_DIR}/temp.txt "${lines}")
  execute_process(COMMAND truncate -s 3G ${WORK_DIR}/temp.txt COMMAND_ERROR_IS_FATAL ANY)
  set(args --memory-error "${work_dir}\\temp.txt")
  set(output "${lines}")
elseif(CASE STREQUAL "long_reference_line")
  # In a msg block, a reference line of 1.1 GB, zero bytes after its third
  # number (from a sparse file): the program holds it in the 4 GB it may use,
  # but the first four fields, which the pass keeps a copy of, are longer
  # than a string of a 32-bit program can be (1 GB). That is memory running
  # out as well.
  file(WRITE ${WORK_DIR}/temp.txt "${lines}msg\n1 2 3 ")
  execute_process(COMMAND truncate -s 1100000000 ${WORK_DIR}/temp.txt COMMAND_ERROR_IS_FATAL ANY)
  set(args --memory-error "${work_dir}\\temp.txt")
  set(output "${lines}msg\r\n")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

# The helper starts the program by its Windows path.
string(REPLACE "/" "\\" program "Z:${PROGRAM}")
execute_process(COMMAND ${EMULATOR} ${HELPER} ${args} -- ${program} ${mode}
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE result)
# Compared as hex: a text read would drop the carriage returns.
file(READ ${WORK_DIR}/jwc_temp.txt actual HEX)
if(CASE STREQUAL "full_disk")
  execute_process(COMMAND umount ${WORK_DIR})
endif()
if(NOT result EQUAL status)
  message(FATAL_ERROR "expected exit status ${status}, got ${result}")
endif()
if(whole_lines_of STREQUAL "")
  string(HEX "${output}" expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "jwc_temp.txt holds [${actual}], expected [${expected}]")
  endif()
else()
  string(HEX "${whole_lines_of}" all)
  string(LENGTH "${actual}" length)
  string(LENGTH "${all}" all_length)
  string(SUBSTRING "${all}" 0 ${length} expected)
  if(length EQUAL 0 OR NOT length LESS all_length OR NOT actual STREQUAL expected OR NOT actual MATCHES "0d0a$")
    message(FATAL_ERROR "jwc_temp.txt holds [${actual}], not the first whole lines of the input")
  endif()
endif()

