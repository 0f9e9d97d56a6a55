#!/usr/bin/env bash
# Builds the Debian package into a scratch folder and checks its control
# fields and where the programs land.
# Usage: deb.sh <build dir> <scratch dir> <desktop module built: 0|1>
set -euo pipefail

build=$1
work=$2
module_built=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(echo "$work"/corvane_*.deb)
[ -f "$deb" ] || fail "no package in $work"

[ "$(dpkg-deb -f "$deb" Package)" = corvane ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Version)" = 3.0.0.1 ] || fail "wrong version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Computed from the binaries, so it names the C library and OpenSSL.
[[ "$depends" == *libc6* && "$depends" == *libssl3* ]] || fail "Depends not computed"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
grep -qx ./usr/bin/corvane <<<"$files" || fail "corvane not packaged"
if [ "$module_built" = 1 ]; then
  grep -qx ./usr/lib/corvane/corvane-desktop.so <<<"$files" || fail "desktop module not packaged"
  [[ "$depends" == *libqt6widgets6* ]] || fail "Depends lacks Qt"
fi
