# The libraries, each on the ones below it:
#   dravel03_app        the application object, its usage and its shell
#   dravel03_core       the conversion: fields, convert, geometry, run
#   dravel03_framework  the application framework: app, document, windows
#   dravel03_platform   the system adapters: files, message box, resources
#   dravel03_numbers    reading and writing numbers; on nothing
# Twin files, one per system, end in _posix or _win32.
if(WIN32)
  set(DRAVEL03_PLATFORM win32)
else()
  set(DRAVEL03_PLATFORM posix)
  # Files past 2 GiB on a 32-bit system as well: a 64-bit off_t and the
  # calls that take it, in all the code of the build.
  add_compile_definitions(_FILE_OFFSET_BITS=64)
endif()

add_library(dravel03_platform STATIC
  platform/held_file.cpp
  platform/file_${DRAVEL03_PLATFORM}.cpp
  platform/find_byte_${DRAVEL03_PLATFORM}.cpp
  platform/monitor_${DRAVEL03_PLATFORM}.cpp
  platform/native_platform_${DRAVEL03_PLATFORM}.cpp
)
target_include_directories(dravel03_platform PUBLIC ${PROJECT_SOURCE_DIR})
if(WIN32)
  target_sources(dravel03_platform PRIVATE platform/wide_string_win32.cpp)
else()
  target_sources(dravel03_platform PRIVATE platform/process_posix.cpp)
endif()

add_library(dravel03_framework STATIC
  framework/command_line.cpp
  framework/document.cpp
  framework/recent_file_list.cpp
  framework/win_app.cpp
  framework/win_app_${DRAVEL03_PLATFORM}.cpp
)
target_link_libraries(dravel03_framework PUBLIC dravel03_platform)

add_library(dravel03_numbers STATIC
  numbers/nearest_double.cpp
  numbers/number_format.cpp
  numbers/shift_product.cpp
  numbers/short_decimal.cpp
)
target_include_directories(dravel03_numbers PUBLIC ${PROJECT_SOURCE_DIR})

# The conversion: the same sources on every platform.
add_library(dravel03_core STATIC
  fields/field_list.cpp
  fields/read_number.cpp
  fields/record_head.cpp
  fields/read_index.cpp
  geometry/placement.cpp
  geometry/text_box.cpp
  geometry/reference_line.cpp
  convert/dravel03_doc.cpp
  convert/run_mode.cpp
  convert/record_kind.cpp
  convert/dispatch_record.cpp
  convert/rewrites.cpp
  run/line_reader.cpp
  run/line_writer.cpp
  run/background_task.cpp
  run/file_pass.cpp
  run/new_document.cpp
  run/document_pass.cpp
)
target_link_libraries(dravel03_core PUBLIC dravel03_framework dravel03_numbers)

add_library(dravel03_app STATIC
  app/dravel03_app.cpp
  app/usage.cpp
  app/usage_${DRAVEL03_PLATFORM}.cpp
  app/shell_${DRAVEL03_PLATFORM}.cpp
)
target_compile_definitions(dravel03_app PRIVATE DRAVEL03_VERSION="${PROJECT_VERSION}")
target_link_libraries(dravel03_app PUBLIC dravel03_core)

add_executable(dravel03 app/main_${DRAVEL03_PLATFORM}.cpp)
target_link_libraries(dravel03 PRIVATE dravel03_app)

if(WIN32)
  include(cmake/windows.cmake)
endif()

# Linked statically the program starts in about half the time: the loader
# has no C++ runtime to map and relocate.
if(DRAVEL03_STATIC_PROGRAM)
  target_link_options(dravel03 PRIVATE -static)
endif()
