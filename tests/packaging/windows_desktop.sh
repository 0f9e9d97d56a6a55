#!/usr/bin/env bash
# The Windows desktop used as a Windows user would: its signed installer,
# built from the cross build, installed silently into a scratch Wine prefix,
# then driven from the keyboard on a virtual X display with a window manager
# and a tray. Checks the passwords the command line gives (legacy and v3),
# the clipboard and its wipe, a second start handing over to the first, the
# tray icon's menu, the store saved, listed and reopened, start at login's Run value,
# every window; then uninstalls.
# Usage: windows_desktop.sh <source dir> <build dir> <scratch dir> <wine64>
set -euo pipefail

src=$1
build=$2
work=$3
wine64=$4
fail() {
  echo "FAIL: $*" >&2
  [ -z "${DISPLAY:-}" ] || import -display "$DISPLAY" -window root "$work/failure.png" 2>/dev/null || true
  exit 1
}
# The scratch folder is removed first: refuse arguments out of order.
[ -f "$build/corvane-desktop.dll" ] && [[ $work == "$build"/* ]] || fail "usage: see the head of $0"
rm -rf "$work"
mkdir -p "$work"

pids=()
cleanup() {
  [ -z "${WINEPREFIX:-}" ] || "$(dirname "$wine64")/wineserver" -k 2>/dev/null || true
  [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true
}
trap cleanup EXIT

# A display of its own, a window manager for focus, and a tray for the icon.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 2>/dev/null &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox 2>/dev/null &
pids+=($!)
trayer --edge bottom --align right --widthtype pixel --width 200 --height 32 2>/dev/null &
pids+=($!)

export WINEPREFIX=$work/prefix WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine() { "$wine64" "$@" 2>/dev/null; }
winpath() { wine winepath -u "$1" | tr -d '\r'; }
wine wineboot --init

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=CorVane test" \
  -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
CORVANE_SIGN_CERT=$work/cert.pem CORVANE_SIGN_KEY=$work/key.pem \
  bash "$src/scripts/windows-installer.sh" "$build" "$work/setup.exe" >/dev/null
wine "$work/setup.exe" /S
appdata=$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')
installed=$(winpath "$appdata\\Programs\\CorVane")
[ -f "$installed/corvane-desktop.dll" ] || fail "the desktop was not installed in $installed"
profile=$(winpath "$(wine cmd /c echo %USERPROFILE% | tr -d '\r')")

# Answers to the one-time questions, the shortest wipe delay, and the store on.
cat >"$profile/.corvane.json" <<'EOF'
{
  "clipboardWarn": true,
  "cachePassword": false,
  "storeAccounts": true,
  "clipboardDelay": 10
}
EOF

start() { (cd "$installed" && exec "$wine64" ./corvane.exe 2>/dev/null) & }
main_window() { window 'CorVane Password Manager'; }
# Waits for a visible top-level window with this title; prints its id.
window() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 && return 0
    sleep 0.2
  done
  fail "no window '$1'"
}
gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  fail "window '$1' still open"
}
# Mapped and focused is not yet taking keys under Wine: give it a moment.
focus() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  sleep 0.5
}
keys() { xdotool key --delay 60 "$@"; }
typed() { xdotool type --delay 40 "$1"; }
# Bounded: after a wipe Wine may leave a request for the selection unanswered.
clipboard() { timeout 3 xclip -o -selection clipboard 2>/dev/null || true; }
# Waits for the clipboard to hold exactly $1.
clipboard_is() {
  for _ in $(seq 100); do
    [ "$(clipboard)" = "$1" ] && return 0
    sleep 0.2
  done
  fail "the clipboard holds '$(clipboard)', not '$1'"
}

start
main=$(main_window)
focus "$main"

# Account, Tab, Passcode, Tab, PIN, Enter: the legacy password, then Copy.
keys alt+a ctrl+a
typed example.com
keys Tab
typed 'correct horse'
keys Tab
typed 1234
keys Return
sleep 1
keys alt+c
clipboard_is 99vLnc4T

# The same account with Argon2id at version 2. The passcode and PIN were
# forgotten after the first password, as the answer says.
keys alt+r Down ctrl+plus alt+p
typed 'correct horse'
keys Tab
typed 1234
keys Return
sleep 2
keys alt+c
clipboard_is PJMUCsqj
# Wiped after the delay (10 s).
sleep 9
for _ in $(seq 50); do
  [ "$(clipboard)" != PJMUCsqj ] && break
  sleep 0.2
done
[ "$(clipboard)" != PJMUCsqj ] || fail "the clipboard was not wiped"

# The store: saved, then listed.
keys alt+s
for _ in $(seq 50); do [ -s "$profile/corvane.enc" ] && break; sleep 0.2; done
[ -s "$profile/corvane.enc" ] || fail "Save Account Info wrote no store"
focus "$(window Saved)"
keys Return
gone Saved
focus "$main"
keys alt+l
list=$(window 'Account List')
focus "$list"
keys alt+p
summary=$(window 'Account Summary \(Printable\)')
focus "$summary"
keys alt+s
window 'Save Summary as Text' >/dev/null
keys Escape
gone 'Save Summary as Text'
focus "$summary"
keys Escape
gone 'Account Summary \(Printable\)'
focus "$list"
keys Escape
gone 'Account List'

# Start at login writes the Run value, and unticking removes it again.
run_value() { wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v CorVane | tr -d '\r'; }
settings() {
  focus "$main"
  keys alt+e
  focus "$(window Settings)"
  keys alt+i space alt+v
  gone Settings
}
settings
run_value | grep -qi 'corvane.exe' || fail "no Run value after ticking Start at Login"
settings
! run_value | grep -qi corvane || fail "the Run value stayed after unticking Start at Login"

# Closed, the program stays in the tray; a second start shows its window.
# (Alt+F4 through the window manager: xdotool's windowclose destroys the X
# window behind Wine's back, which no later show can bring back.)
focus "$main"
keys alt+F4
gone 'CorVane Password Manager'
(cd "$installed" && timeout 20 "$wine64" ./corvane.exe 2>/dev/null) || fail "the second start failed"
main=$(main_window)

# The tray icon, at the right end of the tray: its menu's About.
xdotool mousemove --sync 1266 884 click 3
sleep 1
keys Down Down Return
about=$(window 'About CorVane')
focus "$about"
keys Escape
gone 'About CorVane'

# Ended at once and started again: the store reopens with the saved account.
wine taskkill /f /im corvane.exe >/dev/null || true
gone 'CorVane Password Manager'
start
main=$(main_window)
sleep 2  # a fresh Wine process takes keys only once it has settled
focus "$main"
keys alt+a ctrl+a
typed example.com
keys alt+p
typed 'correct horse'
keys Tab
typed 1234
keys Return
sleep 2
keys alt+l
window 'Account List' >/dev/null
import -window root "$work/account-list.png" 2>/dev/null || true
keys Escape
wine taskkill /f /im corvane.exe >/dev/null || true

wine "$installed/uninstall.exe" /S
for _ in $(seq 60); do [ -e "$installed" ] || break; sleep 0.5; done
[ ! -e "$installed" ] || fail "left behind: $(ls -A "$installed")"
echo "installed, used and uninstalled"
