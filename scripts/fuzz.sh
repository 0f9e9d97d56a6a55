#!/usr/bin/env bash
# Runs every fuzzer for SECONDS seconds, one after the other, starting from
# its committed seeds (fuzz/corpus/<name>) and the inputs earlier runs found
# (<build>/fuzz-corpus/<name>). Prints each fuzzer's executions; fails on the
# first finding, whose input is kept in <build>/fuzz-findings/.
# Usage: scripts/fuzz.sh SECONDS BUILD_DIR
set -euo pipefail
seconds=${1:?seconds}
build=${2:?build directory}
cd "$(dirname "$0")/.."
mkdir -p "$build/fuzz-findings" "$build/fuzz-logs"
status=0
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  found="$build/fuzz-corpus/$name"
  log="$build/fuzz-logs/$name.log"
  mkdir -p "$found"
  if "$build/fuzz/${name}_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build/fuzz-findings/$name-" "$found" "$seeds" >"$log" 2>&1; then
    result=ok
  else
    result="FINDING (see $log)"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  printf '%-14s %12s executions in %ss: %s\n' "$name" "${runs:-?}" "$seconds" "$result"
done
exit $status
