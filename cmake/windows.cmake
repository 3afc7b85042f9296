# The Windows program: the window shell, the resources, and a GUI program
# named Dravel03.exe that needs no DLL beside it.
target_sources(dravel03_framework PRIVATE
  framework/frame_wnd_win32.cpp
  framework/form_view_win32.cpp
  framework/dialog_win32.cpp
)

target_sources(dravel03 PRIVATE app/dravel03.rc)
set_source_files_properties(app/dravel03.rc PROPERTIES OBJECT_DEPENDS
  "${PROJECT_SOURCE_DIR}/app/dravel03.manifest;${PROJECT_SOURCE_DIR}/app/res/dravel03.ico;${PROJECT_SOURCE_DIR}/app/res/document.ico")
set_target_properties(dravel03 PROPERTIES OUTPUT_NAME Dravel03 WIN32_EXECUTABLE ON)
# The entry point is wWinMain: the arguments come in as UTF-16. Large-address
# aware: 64-bit Windows gives the program 4 GB instead of 2, for long lines;
# no size or address in it is taken to stay below 2 GB.
target_link_options(dravel03 PRIVATE -municode -Wl,--large-address-aware)

# The program's bytes do not depend on the folders it was built in: the
# paths in its debug information start at the source and build folders.
foreach(target dravel03_platform dravel03_framework dravel03_core dravel03_app dravel03)
  target_compile_options(${target} PRIVATE
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
endforeach()
