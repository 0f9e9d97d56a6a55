#!/usr/bin/env bash
# Writes PNG screenshots of the main window, the account list, the summary,
# Settings and About into the folder given as argument. The windows are the
# program's own, shown on a virtual X server (Xvfb, 1280 x 900) with a
# temporary home folder and a small sample store, in the language given
# (de, fr, ...; English by default).
#   scripts/screenshots.sh docs/screenshots [LANGUAGE]
set -euo pipefail

out=${1:?usage: scripts/screenshots.sh OUTPUT-FOLDER [LANGUAGE]}
language=${2:-en}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CORVANE_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh" build screenshots
[ -f "$build/CMakeCache.txt" ] ||
  (cd "$root" && cmake --preset default -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCH=OFF >/dev/null)
cmake --build "$build" --target corvane-screenshots >/dev/null

mkdir -p "$out"
home=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the given descriptor.
mkfifo "$home/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 display <"$home/display"

HOME="$home" DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$home" LANGUAGE="$language" \
  "$build/corvane-screenshots" "$out"
echo "screenshots written to $out"
