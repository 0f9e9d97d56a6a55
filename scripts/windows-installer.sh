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

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$build/corvane.exe" "$stage/"
if [ -f "$build/corvane-desktop.dll" ]; then
  # The module, every DLL windeployqt left beside it, and its plugins.
  cp "$build"/*.dll "$stage/"
  [ -d "$build/plugins" ] && cp -r "$build/plugins" "$stage/"
  cp "$root/packaging/windows/qt.conf" "$stage/"
fi

unsigned=$out
[ -n "${CORVANE_SIGN_CERT:-}" ] && unsigned=$stage.unsigned.exe
makensis -V2 -NOCD -DSTAGE="$stage" -DOUTFILE="$unsigned" -DVERSION="$version" \
  -DICON="$root/resources/windows/corvane.ico" "$root/packaging/windows/corvane.nsi"
if [ -n "${CORVANE_SIGN_CERT:-}" ]; then
  osslsigncode sign -certs "$CORVANE_SIGN_CERT" -key "$CORVANE_SIGN_KEY" \
    ${CORVANE_SIGN_PASS:+-pass "$CORVANE_SIGN_PASS"} -h sha256 -n CorVane \
    -in "$unsigned" -out "$out"
  rm -f "$unsigned"
fi
