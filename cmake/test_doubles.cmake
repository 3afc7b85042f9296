# The in-memory platform, the whole-pass checks and the text of output lines, shared by the tests and
# the fuzz targets.
add_library(dravel03_test_doubles STATIC
  tests/line_text.cpp
  tests/memory_platform.cpp
  tests/pass_check.cpp
  tests/pass_run.cpp
)
target_link_libraries(dravel03_test_doubles PUBLIC dravel03_core)
