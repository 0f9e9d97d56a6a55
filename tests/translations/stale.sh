#!/usr/bin/env bash
# Fails when a translation file misses a text of the code, or keeps one the
# code no longer has: `make translations` brings them up to date.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/corvane_*.ts "$work/"
"$root/scripts/update-translations.sh" "$work"/corvane_*.ts >"$work/lupdate.log" 2>&1 ||
  { cat "$work/lupdate.log"; exit 1; }
status=0
for ts in "$work"/corvane_*.ts; do
  diff -u "$root/translations/$(basename "$ts")" "$ts" || status=1
done
[ $status -eq 0 ] || echo "stale: run 'make translations' and translate what it adds" >&2
exit $status
