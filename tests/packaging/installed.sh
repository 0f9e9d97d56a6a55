#!/usr/bin/env bash
# Checks one part of the tree that `cmake --install` put into <prefix>.
# Usage: installed.sh <check> <prefix> <source dir> <desktop module built: 0|1>
set -euo pipefail

check=$1
prefix=$2
src=$3
module_built=$4
id=app.corvane.CorVane
entry=$prefix/share/applications/$id.desktop
fail() { echo "FAIL: $*" >&2; exit 1; }

case $check in
desktop-entry)
  problems=$(desktop-file-validate --no-hints "$entry")
  [ -z "$problems" ] || fail "$problems"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  cmp "$prefix/share/icons/hicolor/36x36/apps/$icon.png" "$src/resources/icons/corvane_icon.png" ||
    fail "Icon=$icon is not the installed app icon"
  program=$(sed -n 's/^Exec=//p' "$entry")
  [ -x "$prefix/bin/$program" ] || fail "Exec=$program is not an installed program"
  ;;
metainfo)
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' \
    "$prefix/share/metainfo/$id.metainfo.xml")
  [ "$launchable" = "$id.desktop" ] && [ -f "$entry" ] ||
    fail "launchable '$launchable' is not the installed desktop entry"
  ;;
cli)
  password=$("$prefix/bin/corvane" -cli -account example.com -passcode 'correct horse' -pin 1234)
  [ "$password" = 99vLnc4T ] || fail "installed corvane printed '$password'"
  ;;
desktop-module)
  if [ "$module_built" != 1 ]; then
    echo "this build has no desktop module"
    exit 77
  fi
  module=$prefix/lib/corvane/corvane-desktop.so
  [ -f "$module" ] || fail "$module not installed"
  if ldd "$module" | grep 'not found'; then fail "the installed module misses libraries"; fi
  # Desktop mode runs until the user quits, so a program still running after
  # a few seconds has found and started the installed module.
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  status=0
  HOME=$home XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/corvane" || status=$?
  [ "$status" = 124 ] || fail "installed corvane left desktop mode with status $status"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
