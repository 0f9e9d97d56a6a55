#!/usr/bin/env bash
# Checks one part of an installed tree: what `cmake --install` put into
# <prefix>, or the Debian packages unpacked (<prefix> is then <root>/usr).
# Usage: installed.sh <check> <prefix> <module dir> <desktop module built: 0|1>
set -euo pipefail

check=$1
prefix=$2
module_dir=$3
module_built=$4
id=app.corvane.CorVane
entry=$prefix/share/applications/$id.desktop
fail() { echo "FAIL: $*" >&2; exit 1; }
needs_module() {
  [ "$module_built" = 1 ] && return
  echo "this build has no desktop module"
  exit 77
}

case $check in
desktop-entry)
  needs_module
  problems=$(desktop-file-validate --no-hints "$entry")
  [ -z "$problems" ] || fail "$problems"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  for size in 48x48 256x256; do
    [ -f "$prefix/share/icons/hicolor/$size/apps/$icon.png" ] || fail "Icon=$icon has no $size image"
  done
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon has no scalable image"
  program=$(sed -n 's/^Exec=//p' "$entry")
  [ -x "$prefix/bin/$program" ] || fail "Exec=$program is not an installed program"
  ;;
metainfo)
  needs_module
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
completion)
  # Asks the installed bash completion what bash would offer at a Tab.
  complete_at() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _corvane
    echo "${COMPREPLY[*]}"
  }
  # shellcheck source=/dev/null
  source "$prefix/share/bash-completion/completions/corvane"
  got=$(complete_at corvane -cli -t)
  [ "$got" = -type ] || fail "corvane -cli -t<Tab> offered '$got'"
  got=$(complete_at corvane -cli -type '')
  [ "$got" = "0 1 2" ] || fail "corvane -cli -type <Tab> offered '$got'"
  got=$(complete_at corvane -cli -passcode '')
  [ -z "$got" ] || fail "corvane -cli -passcode <Tab> offered '$got'"
  [ -f "$prefix/share/zsh/vendor-completions/_corvane" ] || fail "no zsh completion"
  [ -f "$prefix/share/fish/vendor_completions.d/corvane.fish" ] || fail "no fish completion"
  ;;
man-page)
  warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/corvane.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$warnings"
  ;;
desktop-module)
  needs_module
  module=$prefix/$module_dir/corvane-desktop.so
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
