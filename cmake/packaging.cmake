# Installation, the two Debian packages, and the Windows executable's resources
# and its console twin.
# Components: `cli` (the executable, its man page) needs no Qt; `desktop`
# (the module and what menus and software centres read) does.

set(CORVANE_APP_ID app.corvane.CorVane)

# Fixed directories, not GNUInstallDirs: the executable finds its desktop
# module through the same relative path (CORVANE_MODULE_DIR).
install(TARGETS corvane RUNTIME DESTINATION bin COMPONENT cli)
if(TARGET corvane_desktop)
  # A private module is not executable and needs no ldconfig.
  install(TARGETS corvane_desktop LIBRARY DESTINATION ${CORVANE_MODULE_DIR} COMPONENT desktop
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()

# The Windows resources carry the version; generated on every platform, so
# that the Linux build's tests check them too.
string(REPLACE . , CORVANE_VERSION_COMMAS ${PROJECT_VERSION})
set(CORVANE_WINDOWS_RC ${PROJECT_BINARY_DIR}/resources/windows/corvane.rc)
configure_file(resources/windows/corvane.rc.in ${CORVANE_WINDOWS_RC} @ONLY)
configure_file(resources/windows/corvane.manifest.in
  ${PROJECT_BINARY_DIR}/resources/windows/corvane.manifest @ONLY)

if(WIN32)
  target_sources(corvane PRIVATE ${CORVANE_WINDOWS_RC})
  set_target_properties(corvane PROPERTIES WIN32_EXECUTABLE ON)

  # corvane.com, the same program as a console one: cmd and PowerShell run it
  # first for "corvane" and wait for it, so that the prompt gets the passcode
  # typed next and the exit status reaches %ERRORLEVEL%. Built from the same
  # main, with whatever corvane.exe is built with, rather than as a launcher
  # of corvane.exe: one process, which owns the console it prompts on and
  # blanks its own command line.
  add_executable(corvane_console src/main.cpp ${CORVANE_WINDOWS_RC})
  target_compile_definitions(corvane_console PRIVATE $<TARGET_PROPERTY:corvane,COMPILE_DEFINITIONS>)
  target_link_libraries(corvane_console PRIVATE $<TARGET_PROPERTY:corvane,LINK_LIBRARIES>)
  target_link_options(corvane_console PRIVATE $<TARGET_PROPERTY:corvane,LINK_OPTIONS>)
  set_target_properties(corvane_console PROPERTIES OUTPUT_NAME corvane SUFFIX .com
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  install(TARGETS corvane_console RUNTIME DESTINATION bin COMPONENT cli)
endif()

if(UNIX AND NOT APPLE)
  set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

  # The man page, the changelog and the README, compressed as Debian expects (no name or
  # time stamp in the gzip header, so the build is reproducible).
  find_program(SCDOC scdoc REQUIRED)
  set(docs ${CMAKE_BINARY_DIR}/packaging)
  configure_file(packaging/linux/corvane.1.scd.in ${docs}/corvane.1.scd @ONLY)
  add_custom_command(OUTPUT ${docs}/corvane.1.gz
    COMMAND sh -c "\"$1\" <\"$2\" | gzip -9n >\"$3\"" sh ${SCDOC} ${docs}/corvane.1.scd ${docs}/corvane.1.gz
    DEPENDS ${docs}/corvane.1.scd VERBATIM)
  add_custom_command(OUTPUT ${docs}/changelog.gz
    COMMAND sh -c "gzip -9nc <\"$1\" >\"$2\"" sh ${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${docs}/changelog.gz
    DEPENDS packaging/debian/changelog VERBATIM)
  add_custom_command(OUTPUT ${docs}/README.md.gz
    COMMAND sh -c "gzip -9nc <\"$1\" >\"$2\"" sh ${PROJECT_SOURCE_DIR}/README.md ${docs}/README.md.gz
    DEPENDS README.md VERBATIM)
  add_custom_target(corvane_docs ALL
    DEPENDS ${docs}/corvane.1.gz ${docs}/changelog.gz ${docs}/README.md.gz)

  set(debian_docs packaging/debian/copyright ${docs}/changelog.gz)
  install(FILES ${docs}/corvane.1.gz DESTINATION share/man/man1 COMPONENT cli)
  # The man page sends readers to the README.
  install(FILES ${debian_docs} ${docs}/README.md.gz CHANGELOG.md DESTINATION share/doc/corvane
    COMPONENT cli)
  # Where each shell loads completions on demand.
  install(FILES packaging/completions/corvane.bash DESTINATION share/bash-completion/completions
    RENAME corvane COMPONENT cli)
  install(FILES packaging/completions/_corvane DESTINATION share/zsh/vendor-completions COMPONENT cli)
  install(FILES packaging/completions/corvane.fish DESTINATION share/fish/vendor_completions.d
    COMPONENT cli)
  set(CPACK_COMPONENTS_ALL cli)

  if(TARGET corvane_desktop)
    install(FILES ${debian_docs} DESTINATION share/doc/corvane-desktop COMPONENT desktop)
    install(FILES packaging/debian/corvane-desktop.lintian-overrides DESTINATION share/lintian/overrides
      RENAME corvane-desktop COMPONENT desktop)
    install(FILES packaging/linux/${CORVANE_APP_ID}.desktop DESTINATION share/applications
      COMPONENT desktop)
    install(FILES packaging/linux/${CORVANE_APP_ID}.metainfo.xml DESTINATION share/metainfo
      COMPONENT desktop)
    install(DIRECTORY resources/icons/hicolor DESTINATION share/icons COMPONENT desktop)
    list(APPEND CPACK_COMPONENTS_ALL desktop)
  endif()

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_PACKAGE_NAME corvane)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_CONTACT "CorVane developers <developers@corvane.app>")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://corvane.app/)
  set(CPACK_DEBIAN_PACKAGE_SOURCE corvane)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_STRIP_FILES ON)

  set(CPACK_DEBIAN_CLI_PACKAGE_NAME corvane)
  set(CPACK_COMPONENT_CLI_DESCRIPTION "deterministic password generator
CorVane derives every password again from the account name, one master
passcode and a four-digit PIN, so no password is ever stored.
.
This package holds the program and its command-line mode, corvane -cli,
which needs no graphical toolkit. Install corvane-desktop for the desktop
application.")

  # The desktop package requires this very build of the program; Qt comes
  # from the module's own libraries, the platform plugins to show a window,
  # and Qt's own translations for its dialogs in the user's language.
  set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME corvane-desktop)
  set(CPACK_DEBIAN_DESKTOP_PACKAGE_SECTION x11)
  set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
  set(CPACK_COMPONENT_DESKTOP_DEPENDS cli)
  set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
  set(CPACK_COMPONENT_DESKTOP_DESCRIPTION "deterministic password generator - desktop application
CorVane derives every password again from the account name, one master
passcode and a four-digit PIN, so no password is ever stored.
.
This package holds the desktop application: a main window and a tray menu,
clipboard copy that wipes itself, and an optional encrypted store of each
account's options, never its password.")
  include(CPack)
endif()
