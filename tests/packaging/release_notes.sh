#!/usr/bin/env bash
# The release notes and the software centre's list of releases name the same
# versions with the same dates, newest first.
# Usage: release_notes.sh <source dir>
set -euo pipefail

src=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

notes=$(sed -n 's/^## \([0-9][0-9.]*\) - \([0-9-]*\)$/\1 \2/p' "$src/CHANGELOG.md")
releases=$(xmllint --xpath '//releases/release' "$src/packaging/linux/app.corvane.CorVane.metainfo.xml" |
  sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p')
[ -n "$notes" ] || fail "CHANGELOG.md names no release"
[ "$notes" = "$releases" ] || fail "CHANGELOG.md releases:
$notes
metainfo releases:
$releases"
newest=$(head -n1 <<<"$notes" | cut -d' ' -f1)
packaged=$(sed -n '1s/^corvane (\([^)]*\)).*/\1/p' "$src/packaging/debian/changelog")
[ "$newest" = "$packaged" ] || fail "newest release $newest, Debian changelog $packaged"
