if(CMAKE_CROSSCOMPILING)
  # The system's GoogleTest is built for the build machine: build it from
  # its sources for the target, without our warning flags, and optimised
  # only a little: it is the longest compile of the Windows build at -O3.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set_target_properties(gtest gtest_main PROPERTIES COMPILE_OPTIONS "-ffp-contract=off;-O1"
    INTERPROCEDURAL_OPTIMIZATION OFF)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Unit tests stand beside the code they test, as foo_test.cpp; tests of one
# system's twin files end in _posix_test.cpp or _win32_test.cpp. The tests
# of the whole program, which run the built program, make a test program of
# their own: the release build runs them too, against the program that it
# installs, and builds no unit test.
set(DRAVEL03_PROGRAM_TEST_SOURCES
  ${PROJECT_SOURCE_DIR}/app/cli_posix_test.cpp
  ${PROJECT_SOURCE_DIR}/app/manual_posix_test.cpp
  ${PROJECT_SOURCE_DIR}/run/real_faults_posix_test.cpp
  ${PROJECT_SOURCE_DIR}/run/system_faults_posix_test.cpp
  ${PROJECT_SOURCE_DIR}/run/traced_faults_posix_test.cpp)
if(WIN32)
  # Under wine each test would wait seconds for a wine server of its own.
  set(discovered_test_properties PROPERTIES FIXTURES_REQUIRED wine)
endif()

if(DRAVEL03_BUILD_UNIT_TESTS)
  set(DRAVEL03_TEST_DIRS numbers fields convert geometry run platform framework app)
  set(DRAVEL03_TEST_SOURCES)
  foreach(dir IN LISTS DRAVEL03_TEST_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*_test.cpp)
    list(APPEND DRAVEL03_TEST_SOURCES ${found})
  endforeach()
  list(REMOVE_ITEM DRAVEL03_TEST_SOURCES ${DRAVEL03_PROGRAM_TEST_SOURCES})
  if(WIN32)
    list(FILTER DRAVEL03_TEST_SOURCES EXCLUDE REGEX "_posix_test\\.cpp$")
  else()
    list(FILTER DRAVEL03_TEST_SOURCES EXCLUDE REGEX "_win32_test\\.cpp$")
  endif()

  add_executable(dravel03_tests ${DRAVEL03_TEST_SOURCES} tests/test_support.cpp
    tests/file_holder_${DRAVEL03_PLATFORM}.cpp)
  target_link_libraries(dravel03_tests PRIVATE dravel03_app dravel03_test_doubles GTest::gtest_main)
  # GoogleTest's header, parsed once: it is most of the compile of a test file.
  target_precompile_headers(dravel03_tests PRIVATE <gtest/gtest.h>)
  gtest_discover_tests(dravel03_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 ${discovered_test_properties})
endif()

if(NOT WIN32)
  add_executable(dravel03_program_tests tests/program_run_posix.cpp tests/test_support.cpp
    tests/file_holder_posix.cpp)
  target_link_libraries(dravel03_program_tests PRIVATE dravel03_app dravel03_test_doubles GTest::gtest_main)
  target_precompile_headers(dravel03_program_tests PRIVATE <gtest/gtest.h>)
  string(FIND "${CMAKE_CXX_FLAGS}" "-fsanitize=" sanitized)
  if(sanitized EQUAL -1)
    set(sanitized false)
  else()
    set(sanitized true)
  endif()
  target_compile_definitions(dravel03_program_tests PRIVATE
    DRAVEL03_EXE="$<TARGET_FILE:dravel03>"
    DRAVEL03_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    DRAVEL03_SANITIZED=${sanitized})
  add_dependencies(dravel03_program_tests dravel03)
  target_sources(dravel03_program_tests PRIVATE
    app/cli_posix_test.cpp app/manual_posix_test.cpp run/real_faults_posix_test.cpp)
  if(DRAVEL03_STATIC_PROGRAM)
    # A static program takes no preloaded library: strace injects the
    # faults from outside.
    target_sources(dravel03_program_tests PRIVATE run/traced_faults_posix_test.cpp)
  else()
    # Fault injection at the system-call level, preloaded into the program.
    # The program carries any sanitizer runtime; the library needs none.
    add_library(dravel03_fault_shim MODULE tests/fault_shim.cpp)
    target_link_libraries(dravel03_fault_shim PRIVATE ${CMAKE_DL_LIBS})
    target_compile_options(dravel03_fault_shim PRIVATE -fno-sanitize=all)
    target_link_options(dravel03_fault_shim PRIVATE -fno-sanitize=all)
    target_sources(dravel03_program_tests PRIVATE run/system_faults_posix_test.cpp)
    # ThreadSanitizer's runtime starts a thread of its own along with the
    # program's first, and the library counts it with the program's.
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*thread")
      set(runtime_threads 1)
    else()
      set(runtime_threads 0)
    endif()
    target_compile_definitions(dravel03_program_tests PRIVATE
      DRAVEL03_FAULT_SHIM="$<TARGET_FILE:dravel03_fault_shim>"
      DRAVEL03_RUNTIME_THREADS=${runtime_threads})
    add_dependencies(dravel03_program_tests dravel03_fault_shim)
  endif()
  gtest_discover_tests(dravel03_program_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
endif()

# Whole-program conversions of the shipped examples: each examples/<name>/
# holds temp.txt and expected/<MODE>.txt for the modes it is checked in.
file(GLOB DRAVEL03_EXPECTED CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*/expected/*.txt)
foreach(expected IN LISTS DRAVEL03_EXPECTED)
  get_filename_component(mode ${expected} NAME_WE)
  get_filename_component(expected_dir ${expected} DIRECTORY)
  get_filename_component(example_dir ${expected_dir} DIRECTORY)
  get_filename_component(example ${example_dir} NAME)
  add_test(NAME example.${example}.${mode}
    COMMAND ${CMAKE_COMMAND}
      -DPROGRAM=$<TARGET_FILE:dravel03>
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      -DMODE=/${mode}
      -DINPUT=${example_dir}/temp.txt
      -DEXPECTED=${expected}
      -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/examples/${example}.${mode}
      -P ${PROJECT_SOURCE_DIR}/tests/run_example.cmake)
endforeach()

if(WIN32)
  include(cmake/windows_tests.cmake)
else()
  # The manual page as man shows it, and the files that cmake --install
  # puts where distributions expect them.
  add_test(NAME manual.renders
    COMMAND ${CMAKE_COMMAND} -DPAGE=${PROJECT_SOURCE_DIR}/docs/dravel03.1 -P ${PROJECT_SOURCE_DIR}/tests/check_manual.cmake)
  add_test(NAME install.layout
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
      -P ${PROJECT_SOURCE_DIR}/tests/check_install.cmake)
endif()
if(DRAVEL03_BUILD_UNIT_TESTS)
  include(cmake/picture.cmake)
endif()
include(cmake/model.cmake)
