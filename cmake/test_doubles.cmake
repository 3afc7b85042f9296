# The in-memory platform, the whole-pass checks and the text of output lines and of numbers, shared by
# the tests, the fuzz targets and the benchmarks.
add_library(dravel03_test_doubles STATIC
  tests/line_text.cpp
  tests/memory_platform.cpp
  tests/number_text.cpp
  tests/pass_check.cpp
  tests/pass_run.cpp
)
target_link_libraries(dravel03_test_doubles PUBLIC dravel03_core)
