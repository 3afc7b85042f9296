# docs/conversion.svg shows what a conversion does to examples/picture/temp.txt,
# drawn by docs/draw_conversion.py from what the program writes for it. The
# test draws it anew and fails when the committed picture is no longer what the
# program and the script give; the target "picture" updates the committed one.
# The Windows build leaves it to the Linux builds: the picture is the same.
if(WIN32)
  return()
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(DRAVEL03_PICTURE_DIR ${CMAKE_CURRENT_BINARY_DIR}/picture)
set(DRAVEL03_PICTURE_DRAW
  ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/docs/draw_conversion.py
  --program $<TARGET_FILE:dravel03>
  --example ${PROJECT_SOURCE_DIR}/examples/picture)

add_test(NAME picture.conversion
  COMMAND ${DRAVEL03_PICTURE_DRAW}
    --work-dir ${DRAVEL03_PICTURE_DIR}/check
    --check ${PROJECT_SOURCE_DIR}/docs/conversion.svg
    ${DRAVEL03_PICTURE_DIR}/check/conversion.svg)

add_custom_target(picture
  COMMAND ${DRAVEL03_PICTURE_DRAW}
    --work-dir ${DRAVEL03_PICTURE_DIR}/update
    ${PROJECT_SOURCE_DIR}/docs/conversion.svg
  DEPENDS dravel03
  COMMENT "Drawing docs/conversion.svg"
  VERBATIM)
