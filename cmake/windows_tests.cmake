# Tests of the Windows program, run under wine (the emulator) in the build's
# own prefix. GUI programs need a display: run the tests under xvfb-run.

# The window shell's unit tests use the program's own resources, and find
# only their own windows.
target_sources(dravel03_tests PRIVATE app/dravel03.rc tests/win32/own_window.cpp)

# Helper programs that drive and inspect Dravel03.exe from outside; those
# that start it share how they put its command line together, and how they
# find and read its message box.
add_library(helper_command_line STATIC tests/win32/command_line.cpp tests/win32/message_box.cpp)
target_include_directories(helper_command_line PUBLIC ${PROJECT_SOURCE_DIR})
add_executable(expect_box tests/win32/expect_box.cpp)
target_link_libraries(expect_box PRIVATE helper_command_line)
add_executable(check_resources tests/win32/check_resources.cpp)
target_link_libraries(check_resources PRIVATE version ole32)
add_executable(run_as_host tests/win32/run_as_host.cpp)
target_link_libraries(run_as_host PRIVATE helper_command_line)
add_executable(run_with_faults tests/win32/run_with_faults.cpp)
target_link_libraries(run_with_faults PRIVATE helper_command_line)
# The libraries that two helpers put into the program: a hook that tells
# run_as_host of every window shown, and one that meddles with the file
# calls for run_with_faults. Each is loaded by its plain name from its
# helper's folder, its function exported without the stdcall decoration,
# and needs no DLL of the compiler's.
foreach(pair run_as_host:shown_windows_hook run_with_faults:file_faults)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 helper)
  list(GET pair 1 library)
  add_library(${library} SHARED tests/win32/${library}.cpp)
  set_target_properties(${library} PROPERTIES PREFIX "")
  target_link_options(${library} PRIVATE -static -Wl,--kill-at)
  add_dependencies(${helper} ${library})
endforeach()
foreach(helper expect_box check_resources run_as_host run_with_faults)
  target_link_options(${helper} PRIVATE -municode)
  add_dependencies(dravel03_tests ${helper})
endforeach()
# The helpers ship with nothing: they are built plainly, and the link-time
# optimiser's false alarms about the strings of check_resources stay away.
set_target_properties(helper_command_line expect_box check_resources run_as_host shown_windows_hook run_with_faults
  file_faults PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)

# Starts the wine server once, to stay between the tests: otherwise every
# program under wine waits seconds for a server of its own. "-p30" keeps it
# 30 s after the last program ends ("-p 30", with a blank, would keep it for
# ever); the one that the unit tests' discovery may have left, ending 3 s
# later, is replaced. The first run makes the prefix. Its windows are left
# unmanaged: with no window manager on the display, wine would wait 2 s for
# one at every window shown or hidden. After the tests the server is stopped.
add_test(NAME wine.start
  COMMAND env ${WINE_ENVIRONMENT} sh -c "(wineserver -k; wineserver -p30; wine reg add 'HKCU\\Software\\Wine\\X11 Driver' /v Managed /d N /f) </dev/null >/dev/null 2>&1")
add_test(NAME wine.stop COMMAND env ${WINE_ENVIRONMENT} sh -c "wineserver -k; exit 0")
set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine)

# The message box: its text, caption and icon, and the exit status.
foreach(case missing_input held_input held_output version help_long help_short help_slash linked_output
    hard_linked_output full_disk no_memory long_reference_line)
  add_test(NAME win32.message_box.${case}
    COMMAND ${CMAKE_COMMAND}
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      -DHELPER=$<TARGET_FILE:expect_box>
      -DPROGRAM=$<TARGET_FILE:dravel03>
      -DCASE=${case}
      -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/win32/message_box.${case}
      -P ${PROJECT_SOURCE_DIR}/tests/win32/run_message_box.cmake)
  set_tests_properties(win32.message_box.${case} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped: ")
endforeach()

# The program as the host runs it: no window of it is ever shown, only the
# message box when there is one; a file held for a moment is waited for.
foreach(case conversion document missing_input held_input_for_a_moment held_output_for_a_moment long_line)
  add_test(NAME win32.run_as_host.${case}
    COMMAND ${CMAKE_COMMAND}
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      -DHELPER=$<TARGET_FILE:run_as_host>
      -DPROGRAM=$<TARGET_FILE:dravel03>
      -DCASE=${case}
      -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/win32/run_as_host.${case}
      -P ${PROJECT_SOURCE_DIR}/tests/win32/run_as_host.cmake)
endforeach()

# The stored settings after a run. Every run of the program writes them at
# exit, so these run alone.
foreach(case fresh kept opened)
  add_test(NAME win32.registry.${case}
    COMMAND ${CMAKE_COMMAND}
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      -DPROGRAM=$<TARGET_FILE:dravel03>
      -DCASE=${case}
      -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/win32/registry.${case}
      -P ${PROJECT_SOURCE_DIR}/tests/win32/run_registry.cmake)
  set_tests_properties(win32.registry.${case} PROPERTIES RUN_SERIAL ON)
endforeach()

# The resources, the version record and the manifest that the program
# carries.
foreach(part menu accelerators strings icons dialogs version manifest)
  add_test(NAME win32.resources.${part} COMMAND check_resources "Z:$<TARGET_FILE:dravel03>" ${part})
endforeach()

# The example conversions again, by the Dravel03.exe that the release archive
# ships, unpacked as a user unpacks it. They need the archive, which the
# package step makes after the other tests: the test preset windows-archive
# runs them, and windows leaves them out.
set(DRAVEL03_ARCHIVE_DIR ${CMAKE_BINARY_DIR}/archive-unpacked)
add_test(NAME archive.unpack
  COMMAND ${CMAKE_COMMAND} -DARCHIVE=${CMAKE_BINARY_DIR}/Dravel03-${PROJECT_VERSION}-win32.zip
    -DUNPACK_DIR=${DRAVEL03_ARCHIVE_DIR} -P ${PROJECT_SOURCE_DIR}/tests/win32/unpack_archive.cmake)
set_tests_properties(archive.unpack PROPERTIES FIXTURES_SETUP archive LABELS archive)
foreach(expected IN LISTS DRAVEL03_EXPECTED)
  get_filename_component(mode ${expected} NAME_WE)
  get_filename_component(example_dir ${expected} DIRECTORY)
  get_filename_component(example_dir ${example_dir} DIRECTORY)
  get_filename_component(example ${example_dir} NAME)
  add_test(NAME archive.example.${example}.${mode}
    COMMAND ${CMAKE_COMMAND}
      -DPROGRAM=${DRAVEL03_ARCHIVE_DIR}/Dravel03.exe
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      -DMODE=/${mode}
      -DINPUT=${example_dir}/temp.txt
      -DEXPECTED=${expected}
      -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/archive-examples/${example}.${mode}
      -P ${PROJECT_SOURCE_DIR}/tests/run_example.cmake)
  set_tests_properties(archive.example.${example}.${mode} PROPERTIES FIXTURES_REQUIRED "archive;wine" LABELS archive)
endforeach()

# The Dravel03.exe that the archive ships under faults at its file calls:
# each call on its two files fails once, at every position, and the files
# keep whole lines. Over a small drawing; over an older output longer than
# the new one; and with the output that is the input under another name,
# which no fault may let it empty.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(setup drawing older_output linked)
  add_test(NAME archive.file_faults.${setup}
    COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tests/win32/file_faults.py
      --setup ${setup} --work-dir ${CMAKE_CURRENT_BINARY_DIR}/archive-file-faults/${setup}
      ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:run_with_faults> ${DRAVEL03_ARCHIVE_DIR}/Dravel03.exe)
  set_tests_properties(archive.file_faults.${setup} PROPERTIES FIXTURES_REQUIRED "archive;wine" LABELS archive)
endforeach()

# The Dravel03.exe that the archive ships against the reference model, on
# random drawings in every mode; DRAVEL03_DRAWINGS in the environment sets
# how many. Every run starts a program under wine: a few keep the test short.
add_test(NAME archive.model.differential
  COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tests/model/differential.py
    --program ${DRAVEL03_ARCHIVE_DIR}/Dravel03.exe --usual-drawings 20
    --work-dir ${CMAKE_CURRENT_BINARY_DIR}/archive-model/differential
    -- ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(archive.model.differential PROPERTIES FIXTURES_REQUIRED "archive;wine" LABELS archive)

# The same program on one file of many number cases: some 100,000 heights
# and text records whose every printed digit the model gives, the texts at
# and beside the ties of the printed digits at every power of ten among them.
set(DRAVEL03_NUMBER_CASES ${CMAKE_CURRENT_BINARY_DIR}/archive-number-cases)
add_test(NAME archive.number_cases.write
  COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tests/model/number_cases.py ${DRAVEL03_NUMBER_CASES}/expected)
set_tests_properties(archive.number_cases.write PROPERTIES FIXTURES_SETUP number_cases LABELS archive)
add_test(NAME archive.number_cases
  COMMAND ${CMAKE_COMMAND}
    -DPROGRAM=${DRAVEL03_ARCHIVE_DIR}/Dravel03.exe
    "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
    -DMODE=/G1
    -DINPUT=${DRAVEL03_NUMBER_CASES}/expected/temp.txt
    -DEXPECTED=${DRAVEL03_NUMBER_CASES}/expected/G1.txt
    -DWORK_DIR=${DRAVEL03_NUMBER_CASES}/run
    -P ${PROJECT_SOURCE_DIR}/tests/run_example.cmake)
set_tests_properties(archive.number_cases PROPERTIES FIXTURES_REQUIRED "archive;wine;number_cases" LABELS archive)

# Every test here runs programs under wine: the discovered unit tests too.
get_property(tests DIRECTORY PROPERTY TESTS)
list(FILTER tests INCLUDE REGEX "^(win32|example)\\.")
set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED wine)

# The lines of a gigabyte take the longest: started first, they run beside
# the others rather than after them.
set_tests_properties(win32.message_box.no_memory win32.message_box.long_reference_line win32.run_as_host.long_line
  PROPERTIES COST 1000)

# The program file itself: 32-bit, GUI, no DLL of ours or of the compiler.
add_test(NAME win32.program_file
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DPROGRAM=$<TARGET_FILE:dravel03>
    -P ${PROJECT_SOURCE_DIR}/tests/win32/check_program_file.cmake)
