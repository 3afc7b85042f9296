# Packs the Windows release archive from the files that CPack has staged;
# CPack's External generator runs this script. Two builds of one commit give
# the same bytes: every date is SOURCE_DATE_EPOCH, or else the commit's own
# time (strip writes it into the program's header, where it would write the
# time of day); Info-ZIP writes no owner and no extra times (-X) and no
# folder entries (-D), in UTC, with the entries in one order. A SHA256SUMS
# of the files goes in beside them.
set(stage ${CPACK_TEMPORARY_DIRECTORY})

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${CPACK_DRAVEL03_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result ERROR_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "no commit to date the release files by: set SOURCE_DATE_EPOCH")
  endif()
endif()

file(GLOB programs ${stage}/*.exe)
execute_process(COMMAND env SOURCE_DATE_EPOCH=${epoch} ${CPACK_DRAVEL03_STRIP} ${programs} COMMAND_ERROR_IS_FATAL ANY)

file(GLOB files RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(sums "")
foreach(name IN LISTS files)
  file(SHA256 ${stage}/${name} hash)
  string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE ${stage}/SHA256SUMS "${sums}")
file(CHMOD ${stage}/SHA256SUMS PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND files SHA256SUMS)

execute_process(COMMAND touch -d @${epoch} ${files} WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
set(archive ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip)
file(REMOVE ${archive})
execute_process(COMMAND env TZ=UTC zip -q -X -D ${archive} ${files} WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES ${archive})
