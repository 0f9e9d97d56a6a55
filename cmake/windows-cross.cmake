# Windows builds made on Linux: header-only and test dependencies taken from
# the host's packages, and the tests run under Wine in a prefix of the build's own.

# nlohmann/json is header-only; only its folder is exposed, since the rest of
# the host's /usr/include would shadow the Windows headers.
if(NOT TARGET nlohmann_json::nlohmann_json)
  set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
  file(MAKE_DIRECTORY ${host_headers})
  file(CREATE_LINK /usr/include/nlohmann ${host_headers}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${host_headers}
    INTERFACE_INCLUDE_DIRECTORIES ${host_headers})
endif()

if(CORVANE_BUILD_DESKTOP)
  # Qt for Windows, built by scripts/build-qt-windows.sh; moc, rcc and uic are
  # the host's own Qt tools of the same version.
  if(NOT CORVANE_QT_WINDOWS)
    message(FATAL_ERROR "The desktop module needs Qt for Windows: configure with "
      "-DCORVANE_QT_WINDOWS=\"$(scripts/build-qt-windows.sh)\" (make wine-test does), "
      "or leave the desktop out with -DCORVANE_BUILD_DESKTOP=OFF")
  endif()
  list(APPEND CMAKE_FIND_ROOT_PATH ${CORVANE_QT_WINDOWS})
  execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH
    OUTPUT_VARIABLE host_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(QT_HOST_PATH /usr)
  set(Qt6HostInfo_DIR /usr/lib/${host_multiarch}/cmake/Qt6HostInfo)
endif()

if(CORVANE_BUILD_TESTS)
  # GoogleTest from Debian's source package, built with the cross compiler.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

  find_program(WINE64 NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
  set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  # No debug chatter, and no offer to download Mono or Gecko, which would wait
  # for a click. Wine maps file names through the Unix locale, which must be
  # UTF-8 whatever the caller's is (a login without LANG gives ASCII).
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env WINEPREFIX=${WINE_PREFIX} WINEDEBUG=-all LC_ALL=C.UTF-8
    "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=" DISPLAY= ${WINE64})
endif()
