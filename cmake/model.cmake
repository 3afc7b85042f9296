# The reference model of the conversion, tests/model/: a slow, plain reading
# of the rules in Python that gives the expected values. Its self-checks hold
# it to the rules' worked examples; the expected files of examples/, the
# rows of tests/model/formula_rows.h and the keywords of
# tests/model/keyword_rows.h come from it, and the tests fail when the
# committed ones are no longer what it gives (the targets "examples", "rows"
# and "keywords" write them anew); the differential test runs the program and the
# model on random drawings in every mode. The reading rows, many more, it
# writes into the build folder for the unit tests of every build, the
# Windows build's too; the rest the Windows build leaves to the Linux builds.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(DRAVEL03_MODEL_DIR ${PROJECT_SOURCE_DIR}/tests/model)
# -B: no byte code is written into the source tree.
set(DRAVEL03_MODEL_PYTHON ${Python3_EXECUTABLE} -B)

# Decimal texts at every power of ten and the doubles that the model reads
# them as: the Windows build's tests hold the 32-bit program's reading to
# them as well.
if(DRAVEL03_BUILD_UNIT_TESTS)
  set(reading_rows ${CMAKE_BINARY_DIR}/generated/reading_rows.h)
  add_custom_command(OUTPUT ${reading_rows}
    COMMAND ${DRAVEL03_MODEL_PYTHON} ${DRAVEL03_MODEL_DIR}/reading_rows.py ${reading_rows}
    DEPENDS ${DRAVEL03_MODEL_DIR}/reading_rows.py ${DRAVEL03_MODEL_DIR}/numerals.py
    COMMENT "Writing the reading rows from the model"
    VERBATIM)
  target_sources(dravel03_tests PRIVATE ${reading_rows})
  target_include_directories(dravel03_tests PRIVATE ${CMAKE_BINARY_DIR}/generated)
endif()

if(WIN32)
  return()
endif()

# The model's own checks need no program: the native build with unit tests
# and without sanitizers runs them, once.
if(DRAVEL03_BUILD_UNIT_TESTS AND NOT sanitized AND NOT CMAKE_CROSSCOMPILING)
  add_test(NAME model.self_checks
    COMMAND ${DRAVEL03_MODEL_PYTHON} -m unittest discover -s ${DRAVEL03_MODEL_DIR} -t ${DRAVEL03_MODEL_DIR})
  add_test(NAME model.examples COMMAND ${DRAVEL03_MODEL_PYTHON} ${DRAVEL03_MODEL_DIR}/examples.py --check)
  add_test(NAME model.rows COMMAND ${DRAVEL03_MODEL_PYTHON} ${DRAVEL03_MODEL_DIR}/rows.py --check)
  add_test(NAME model.keywords COMMAND ${DRAVEL03_MODEL_PYTHON} ${DRAVEL03_MODEL_DIR}/keywords.py --check)
endif()

# DRAVEL03_DRAWINGS in the environment sets the number of drawings, else
# DRAVEL03_USUAL_DRAWINGS, which a preset may set for its build. A sanitized
# program starts several times slower: fewer drawings keep the test near
# 15 s there too.
if(sanitized)
  set(drawings 60)
else()
  set(drawings 300)
endif()
set(DRAVEL03_USUAL_DRAWINGS ${drawings} CACHE STRING "The random drawings of model.differential")
add_test(NAME model.differential
  COMMAND ${DRAVEL03_MODEL_PYTHON} ${DRAVEL03_MODEL_DIR}/differential.py
    --program $<TARGET_FILE:dravel03> --usual-drawings ${DRAVEL03_USUAL_DRAWINGS}
    --work-dir ${CMAKE_CURRENT_BINARY_DIR}/model/differential)

add_custom_target(examples
  COMMAND ${DRAVEL03_MODEL_PYTHON} ${DRAVEL03_MODEL_DIR}/examples.py
  COMMENT "Writing examples/*/expected/ from the model"
  VERBATIM)
add_custom_target(keywords
  COMMAND ${DRAVEL03_MODEL_PYTHON} ${DRAVEL03_MODEL_DIR}/keywords.py
  COMMENT "Writing tests/model/keyword_rows.h from the model"
  VERBATIM)
add_custom_target(rows
  COMMAND ${DRAVEL03_MODEL_PYTHON} ${DRAVEL03_MODEL_DIR}/rows.py
  COMMENT "Writing tests/model/formula_rows.h from the model"
  VERBATIM)
