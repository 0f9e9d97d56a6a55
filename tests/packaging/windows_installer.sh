#!/usr/bin/env bash
# Builds the installer, signed with a throwaway certificate, from a stand-in
# build folder that it must leave as it was. Under Wine, installs it silently
# into the default folder, checks that every installed program is stripped
# and signed, runs the installed command line, console front (found on the
# user's Path) and desktop module, and uninstalls it; then installs it twice
# with /D= into a folder holding a file of the user's. Each uninstall must
# leave exactly what was there before: the user's file and folder, the user's
# Path. The module is a stand-in, with a stand-in Qt plugin laid out as the
# build lays out the real one.
# Usage: windows_installer.sh <source dir> <build dir> <stand-in module> <scratch dir> <emulator command...>
set -euo pipefail

src=$1
build=$2
module=$3
work=$4
shift 4
run() { "$@" 2>/dev/null; }
wine=("$@")
fail() { echo "FAIL: $*" >&2; exit 1; }
# The scratch folder is removed first: refuse arguments out of order.
[ -f "$module" ] && [[ $work == "$build"/* ]] || fail "usage: see the head of $0"

rm -rf "$work"
mkdir -p "$work"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=CorVane test" \
  -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
staged=$work/build
mkdir -p "$staged/plugins/platforms" "$staged/translations"
cp "$build/corvane.exe" "$staged/"
cp "$module" "$staged/corvane-desktop.dll"
# The console front when the build has one, else the program under its name.
if [ -f "$build/corvane.com" ]; then
  cp "$build/corvane.com" "$staged/"
else
  cp "$build/corvane.exe" "$staged/corvane.com"
fi
cp "$module" "$staged/plugins/platforms/qwindows.dll"
echo qm >"$staged/translations/qtbase_de.qm"
cp -r "$staged" "$work/build.orig"
installer() {
  CORVANE_SIGN_CERT=$work/cert.pem CORVANE_SIGN_KEY=$work/key.pem \
    bash "$src/scripts/windows-installer.sh" "$staged" "$1"
}

# No time-stamping server can be reached here: the one named must be asked,
# and its failure must fail the build.
if CORVANE_SIGN_TIMESTAMP=http://127.0.0.1:9/ installer "$work/stamped.exe" >"$work/stamp.log" 2>&1; then
  fail "built although the time-stamping server could not be reached"
fi
grep -q 'RFC 3161 timestamping failed' "$work/stamp.log" && grep -q 127.0.0.1:9 "$work/stamp.log" ||
  fail "the time-stamping server was not asked: $(head -3 "$work/stamp.log")"
[ ! -e "$work/stamped.exe" ] || fail "an installer was left without its time stamp"

installer "$work/setup.exe" >/dev/null
diff -r "$work/build.orig" "$staged" >/dev/null || fail "the build folder was changed"
verify() {
  osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >"$work/verify.log" 2>&1 ||
    fail "the signature of $1 does not verify: $(tail -3 "$work/verify.log")"
}
verify "$work/setup.exe"

set_path() { run "${wine[@]}" reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$1" /f >/dev/null; }
user_path() {
  run "${wine[@]}" reg query 'HKCU\Environment' /v Path | tr -d '\r' | sed -n 's/^ *Path *REG_EXPAND_SZ *//p'
}
# $1: the install folder, $2: what the uninstaller removes last. It runs from
# a copy of itself and returns at once.
uninstall() {
  run "${wine[@]}" "$1/uninstall.exe" /S
  for _ in $(seq 60); do
    [ -e "$2" ] || return 0
    sleep 0.5
  done
  fail "left behind: $(ls -A "$1")"
}
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\CorVane'

# The default folder. A Path longer than NSIS reads whole is left alone; then
# the installer, run again over itself, extends a shorter one of the user's
# that must come back as it was.
long=$(printf 'C:\\p%04d;' $(seq 150))
long=${long%;}
set_path "$long"
run "${wine[@]}" "$work/setup.exe" /S
[ "$(user_path)" = "$long" ] || fail "a Path too long to read whole became '$(user_path)'"
user=$'C:\\Mine;%USERPROFILE%\\bin'
set_path "$user"
run "${wine[@]}" "$work/setup.exe" /S
appdata=$(run "${wine[@]}" cmd /c echo %LOCALAPPDATA% | tr -d '\r')
installed=$(run "${wine[@]}" winepath -u "$appdata\\Programs\\CorVane" | tr -d '\r')
[ -f "$installed/corvane.exe" ] && [ -f "$installed/corvane.com" ] && [ -f "$installed/uninstall.exe" ] ||
  fail "nothing installed in $installed"
[ "$(user_path)" = "$user;$appdata\\Programs\\CorVane" ] || fail "the user's Path became '$(user_path)'"
run "${wine[@]}" reg query "$key" /v DisplayName | grep -q CorVane || fail "no uninstall entry"
menu=$(run "${wine[@]}" cmd /c echo %APPDATA% | tr -d '\r')
shortcut=$(run "${wine[@]}" winepath -u "$menu\\Microsoft\\Windows\\Start Menu\\Programs\\CorVane.lnk" | tr -d '\r')
[ -f "$shortcut" ] || fail "no Start-menu entry at $shortcut"

while IFS= read -r program; do
  verify "$program"
  ! x86_64-w64-mingw32-objdump -h "$program" | grep '\.debug_' >/dev/null || fail "$program was not stripped"
done < <(find "$installed" -type f \( -name '*.exe' -o -name '*.com' -o -name '*.dll' \))

derive() { run "${wine[@]}" "$@" -cli -account example.com -passcode 'correct horse' -pin 1234; }
out=$(derive "$installed/corvane.exe")
[ "$out" = "99vLnc4T" ] || fail "the installed program printed '$out'"
out=$(derive cmd /c corvane)
[ "$out" = "99vLnc4T" ] || fail "the console front, found on the Path, printed '$out'"
[ -f "$installed/plugins/platforms/qwindows.dll" ] || fail "no Qt plugins installed"
[ -f "$installed/translations/qtbase_de.qm" ] || fail "no Qt translations installed"
cmp -s "$installed/qt.conf" "$src/packaging/windows/qt.conf" || fail "no qt.conf beside corvane.exe"
out=$(run "${wine[@]}" "$installed/corvane.exe" || true)
[[ $out == desktop* ]] || fail "the installed desktop module was not started: '$out'"

uninstall "$installed" "$installed"
[ ! -e "$shortcut" ] || fail "Start-menu entry left behind"
! run "${wine[@]}" reg query "$key" >/dev/null || fail "uninstall entry left behind"
[ "$(user_path)" = "$user" ] || fail "the user's Path was left as '$(user_path)'"

# A folder of the user's, and no Path until the installer makes one.
run "${wine[@]}" reg delete 'HKCU\Environment' /v Path /f >/dev/null
tools=$(run "${wine[@]}" winepath -u 'C:\Tools' | tr -d '\r')
rm -rf "$tools"
mkdir "$tools"
echo mine >"$tools/notes.txt"
# Twice: the folder goes on the Path once.
run "${wine[@]}" "$work/setup.exe" /S '/D=C:\Tools'
run "${wine[@]}" "$work/setup.exe" /S '/D=C:\Tools'
[ -f "$tools/corvane.exe" ] || fail "nothing installed in $tools"
[ "$(user_path)" = 'C:\Tools' ] || fail "the user's Path became '$(user_path)'"
uninstall "$tools" "$tools/uninstall.exe"
[ "$(ls -A "$tools")" = notes.txt ] || fail "left in the user's folder: $(ls -A "$tools")"
! run "${wine[@]}" reg query 'HKCU\Environment' /v Path >/dev/null || fail "a Path was left: '$(user_path)'"
rm -r "$tools"
echo "installed, ran and uninstalled"
