# Installation, the Debian package, and the Windows executable's resources.

set(CORVANE_APP_ID app.corvane.CorVane)

# Fixed directories, not GNUInstallDirs: the executable looks for its desktop
# module in ../lib/corvane/ relative to itself.
install(TARGETS corvane RUNTIME DESTINATION bin)
if(TARGET corvane_desktop)
  install(TARGETS corvane_desktop LIBRARY DESTINATION lib/corvane)
endif()

if(WIN32)
  target_sources(corvane PRIVATE resources/windows/corvane.rc)
  set_target_properties(corvane PROPERTIES WIN32_EXECUTABLE ON)
  if(MSVC)
    # corvane.rc already carries the manifest, and the windowed program
    # still starts at main().
    target_link_options(corvane PRIVATE /MANIFEST:NO /ENTRY:mainCRTStartup)
  endif()
endif()

if(UNIX AND NOT APPLE)
  install(FILES packaging/linux/${CORVANE_APP_ID}.desktop DESTINATION share/applications)
  install(FILES packaging/linux/${CORVANE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
  # The icon is drawn at 35 px only; the theme has no such size, and 36x36
  # is the nearest one.
  install(FILES resources/icons/corvane_icon.png
    DESTINATION share/icons/hicolor/36x36/apps RENAME ${CORVANE_APP_ID}.png)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME corvane)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_CONTACT "CorVane developers")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "deterministic password generator")
  set(CPACK_PACKAGE_DESCRIPTION
    "CorVane derives every password again from the account name, one master
passcode and a four-digit PIN, so no password is ever stored. It runs as a
tray application with an optional encrypted store of account options, and
with -cli as a command-line tool that prints the password.")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
endif()
