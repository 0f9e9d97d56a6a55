#!/usr/bin/env bash
# The files that state the version and must stay in the tree agree with the
# project's: the release notes and the software centre's list of releases name
# the same versions with the same dates, newest first, the newest one is the
# project's, and so is the Debian changelog's and the README's package files.
# Usage: version.sh <source dir> <version>
set -euo pipefail

src=$1
version=$2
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
[ "$newest" = "$version" ] || fail "newest release $newest in CHANGELOG.md, project version $version"
packaged=$(sed -n '1s/^corvane (\([^)]*\)).*/\1/p' "$src/packaging/debian/changelog")
[ "$packaged" = "$version" ] || fail "Debian changelog $packaged, project version $version"
stale=$(grep -on 'corvane\(-desktop\)\?_[0-9.]*[0-9]_' "$src/README.md" | grep -vF "_${version}_" || true)
[ -z "$stale" ] || fail "README.md names packages of another version than $version:
$stale"
