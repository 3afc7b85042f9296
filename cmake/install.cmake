if(WIN32)
  # The release archive: the program, its usage text and the SHA256SUMS of
  # both side by side, as a user unpacks them into one folder.
  install(TARGETS dravel03 RUNTIME DESTINATION .)
  # An ASCII name: archiving a Japanese one fails outside a UTF-8 locale.
  install(FILES docs/README-ja.txt DESTINATION .)
  # CPack stages the files and our script packs them: CPack's own ZIP
  # generator writes each file's owner and access and change times, which
  # differ from build to build.
  set(CPACK_GENERATOR External)
  set(CPACK_EXTERNAL_ENABLE_STAGING ON)
  set(CPACK_EXTERNAL_REQUESTED_VERSIONS 1.0)
  set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/windows_release.cmake)
  set(CPACK_DRAVEL03_SOURCE_DIR ${PROJECT_SOURCE_DIR})
  set(CPACK_DRAVEL03_STRIP ${CMAKE_STRIP})  # the symbols stay in the build's copy
  set(CPACK_PACKAGE_NAME Dravel03)
  set(CPACK_PACKAGE_FILE_NAME Dravel03-${PROJECT_VERSION}-win32)
  include(CPack)
else()
  # Where distributions put a command's files: the program in bin, its
  # manual page in share/man/man1 and its documentation in share/doc under
  # the command's own name.
  set(CMAKE_INSTALL_DOCDIR share/doc/dravel03)
  include(GNUInstallDirs)
  install(TARGETS dravel03 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES docs/dravel03.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
