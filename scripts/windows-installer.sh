#!/usr/bin/env bash
# Builds the Windows installer from a Windows build folder: corvane.exe, the
# console front corvane.com, and the desktop module with its Qt runtime when
# the build has them (scripts/deploy-qt-windows.sh lays that runtime out
# beside the module, its plugins under plugins\ and Qt's own translations
# under translations\, where qt.conf sends Qt). The programs are stripped in
# a copy, never in the build folder.
# When a certificate and key are given in CORVANE_SIGN_CERT and
# CORVANE_SIGN_KEY (PEM files; CORVANE_SIGN_PASS for an encrypted key), every
# program, the uninstaller and the installer are signed, time-stamped by the
# RFC 3161 server at CORVANE_SIGN_TIMESTAMP when one is given.
# Usage: windows-installer.sh <build folder> <installer.exe>
set -euo pipefail

# Signs a Windows program in place. The time stamp keeps the signature valid
# after the certificate expires.
sign() {
  osslsigncode sign -certs "$CORVANE_SIGN_CERT" -key "$CORVANE_SIGN_KEY" \
    ${CORVANE_SIGN_PASS:+-pass "$CORVANE_SIGN_PASS"} \
    ${CORVANE_SIGN_TIMESTAMP:+-ts "$CORVANE_SIGN_TIMESTAMP"} \
    -h sha256 -n CorVane -in "$1" -out "$1.signed" >/dev/null
  mv "$1.signed" "$1"
}

# makensis calls back here to sign the uninstaller before packing it.
if [ "${1:-}" = --sign ]; then
  sign "$2"
  exit
fi

build=$1
out=$2
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^project(CorVane VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
mkdir "$stage"
cp "$build/corvane.exe" "$stage/"
[ -f "$build/corvane.com" ] && cp "$build/corvane.com" "$stage/"
if [ -f "$build/corvane-desktop.dll" ]; then
  # The module, the DLLs laid out beside it, its plugins and Qt's translations.
  cp "$build"/*.dll "$stage/"
  [ -d "$build/plugins" ] && cp -r "$build/plugins" "$stage/"
  [ -d "$build/translations" ] && cp -r "$build/translations" "$stage/"
  cp "$root/packaging/windows/qt.conf" "$stage/"
fi

programs() { find "$stage" -type f \( -iname '*.exe' -o -iname '*.com' -o -iname '*.dll' \) "$@"; }
# The build keeps its debug sections; users get none.
programs -exec x86_64-w64-mingw32-strip {} +

# The uninstaller removes what was installed and nothing else, deepest first:
# /D= may have chosen a folder that holds the user's own files.
(cd "$stage" && find . -mindepth 1 | LC_ALL=C sort -r) | while IFS= read -r path; do
  name=${path#./}
  name=${name//\//\\}
  if [ -d "$stage/$path" ]; then verb=RMDir; else verb=Delete; fi
  printf '%s "$INSTDIR\\%s"\n' "$verb" "${name//\$/\$\$}"
done >"$work/uninstall.nsh"

signing=()
if [ -n "${CORVANE_SIGN_CERT:-}" ]; then
  # Qt's and the compiler's libraries too: Smart App Control and application
  # control policies judge every library a program loads by its signature.
  programs | while IFS= read -r program; do sign "$program"; done
  signing=(-DSIGN="\"$BASH\" \"$root/scripts/$(basename "$0")\" --sign")
fi

makensis -V2 -NOCD -DSTAGE="$stage" -DUNINSTALL_LIST="$work/uninstall.nsh" "${signing[@]}" \
  -DOUTFILE="$work/corvane-setup.exe" -DVERSION="$version" -DICON="$root/resources/windows/corvane.ico" \
  "$root/packaging/windows/corvane.nsi"
[ -n "${CORVANE_SIGN_CERT:-}" ] && sign "$work/corvane-setup.exe"
mv "$work/corvane-setup.exe" "$out"
