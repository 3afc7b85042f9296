# Unpacks the release archive as a user does, into a folder of its own, and
# checks that it holds the program, its usage text and their SHA256SUMS,
# nothing else, and that the sums hold. The archive is what `cpack` (the
# package step) made of this build.
if(NOT EXISTS ${ARCHIVE})
  message(FATAL_ERROR "${ARCHIVE} is missing: package the build first (cpack --preset windows)")
endif()
file(REMOVE_RECURSE ${UNPACK_DIR})
file(MAKE_DIRECTORY ${UNPACK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ARCHIVE} WORKING_DIRECTORY ${UNPACK_DIR} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB files RELATIVE ${UNPACK_DIR} ${UNPACK_DIR}/*)
list(SORT files)
if(NOT files STREQUAL "Dravel03.exe;README-ja.txt;SHA256SUMS")
  message(FATAL_ERROR "the release archive holds: ${files}")
endif()
execute_process(COMMAND sha256sum --quiet -c SHA256SUMS WORKING_DIRECTORY ${UNPACK_DIR} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "the release archive's SHA256SUMS do not hold")
endif()
