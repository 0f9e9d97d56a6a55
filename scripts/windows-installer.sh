#!/usr/bin/env bash
# Builds the Windows installer from a Windows build folder: corvane.exe, and
# the desktop module with its Qt runtime when the build has them (on Windows,
# windeployqt puts that runtime beside the module first, its plugins under
# plugins\, where packaging/windows/qt.conf sends Qt). Signs it when a
# certificate and key are given in CORVANE_SIGN_CERT and CORVANE_SIGN_KEY
# (PEM files; CORVANE_SIGN_PASS for an encrypted key).
# Usage: windows-installer.sh <build folder> <installer.exe>
set -euo pipefail

build=$1
out=$2
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^project(CorVane VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
mkdir "$stage"
cp "$build/corvane.exe" "$stage/"
if [ -f "$build/corvane-desktop.dll" ]; then
  # The module, every DLL windeployqt left beside it, and its plugins.
  cp "$build"/*.dll "$stage/"
  [ -d "$build/plugins" ] && cp -r "$build/plugins" "$stage/"
  cp "$root/packaging/windows/qt.conf" "$stage/"
fi

# The uninstaller removes what was installed and nothing else, deepest first:
# /D= may have chosen a folder that holds the user's own files.
(cd "$stage" && find . -mindepth 1 | LC_ALL=C sort -r) | while IFS= read -r path; do
  name=${path#./}
  name=${name//\//\\}
  if [ -d "$stage/$path" ]; then verb=RMDir; else verb=Delete; fi
  printf '%s "$INSTDIR\\%s"\n' "$verb" "${name//\$/\$\$}"
done >"$work/uninstall.nsh"

unsigned=$out
[ -n "${CORVANE_SIGN_CERT:-}" ] && unsigned=$work/corvane-setup.exe
makensis -V2 -NOCD -DSTAGE="$stage" -DUNINSTALL_LIST="$work/uninstall.nsh" -DOUTFILE="$unsigned" \
  -DVERSION="$version" -DICON="$root/resources/windows/corvane.ico" "$root/packaging/windows/corvane.nsi"
if [ -n "${CORVANE_SIGN_CERT:-}" ]; then
  osslsigncode sign -certs "$CORVANE_SIGN_CERT" -key "$CORVANE_SIGN_KEY" \
    ${CORVANE_SIGN_PASS:+-pass "$CORVANE_SIGN_PASS"} -h sha256 -n CorVane \
    -in "$unsigned" -out "$out"
fi
