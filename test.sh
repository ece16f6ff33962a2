#!/usr/bin/env bash
# Runs the whole test suite of the normal and the sanitizer build, then fuzzes
# Workbook::Load.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
status=0
for build in build build-sanitize; do
    echo "== tests of $build"
    cmake --build "$build" -j "$jobs"
    ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=1
done
echo "== fuzzing Workbook::Load for 300 s"
tests/fuzz/run-fuzzer.sh 300 || status=1
exit $status
