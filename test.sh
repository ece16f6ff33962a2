#!/usr/bin/env bash
# Runs the whole test suite of the normal and the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
status=0
for build in build build-sanitize; do
    echo "== tests of $build"
    cmake --build "$build" -j "$jobs"
    ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=1
done
exit $status
