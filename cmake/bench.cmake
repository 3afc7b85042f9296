# The input generator that bench/run.sh uses, and the micro-benchmarks of the
# hot pieces when Google Benchmark is installed. Nothing here is timed by the
# tests.
add_library(dravel03_temp_generator STATIC bench/temp_generator.cpp)
target_include_directories(dravel03_temp_generator PUBLIC ${PROJECT_SOURCE_DIR})

add_executable(generate_temp bench/generate_temp.cpp)
target_link_libraries(generate_temp PRIVATE dravel03_temp_generator)

if(WIN32)
  # What bench/run-windows.sh holds the Windows program against, built by
  # the same toolchain with the same flags: a plain copy of the file, and a
  # program that only opens a hidden window and closes it (and may copy the
  # file meanwhile).
  foreach(reference plain_copy hidden_window)
    add_executable(${reference} WIN32 bench/${reference}_win32.cpp)
    target_include_directories(${reference} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_options(${reference} PRIVATE -municode)
  endforeach()
endif()

find_package(benchmark QUIET)
if(benchmark_FOUND)
  file(GLOB DRAVEL03_BENCHMARK_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*_benchmark.cpp)
  add_executable(dravel03_benchmarks ${DRAVEL03_BENCHMARK_SOURCES})
  target_link_libraries(dravel03_benchmarks PRIVATE
    dravel03_test_doubles dravel03_temp_generator benchmark::benchmark_main)
else()
  message(STATUS "Google Benchmark not found: the micro-benchmarks are not built")
endif()
