#!/usr/bin/env bash
# Runs the whole test suite of the normal and the sanitizer build, then fuzzes
# Workbook::Load with failed checks throwing and with them carrying on. The
# last line says what ran and the verdict.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
status=0
passed=0
failed=0
skipped=0
for build in build build-sanitize; do
    echo "== tests of $build"
    cmake --build "$build" -j "$jobs"
    ctest --test-dir "$build" --output-on-failure -j "$jobs" | tee "$build/ctest.log" || status=1
    # ctest's summary: "100% tests passed, 0 tests failed out of 926".
    summary=$(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\)$/\1 \2/p' \
        "$build/ctest.log")
    if [ -z "$summary" ]; then
        echo "ctest of $build gave no summary" >&2
        summary="1 1"
        status=1
    fi
    read -r build_failed build_total <<<"$summary"
    # ctest counts a test that did not run (GTEST_SKIP, a disabled test) among the passed.
    build_skipped=$(grep -cE '^\s+[0-9]+ - .+ \((Skipped|Disabled)\)$' "$build/ctest.log" || true)
    passed=$((passed + build_total - build_failed - build_skipped))
    failed=$((failed + build_failed))
    skipped=$((skipped + build_skipped))
done

throwing_seconds=200
carry_on_seconds=100
echo "== fuzzing Workbook::Load: $throwing_seconds s with checks throwing, $carry_on_seconds s with checks carrying on"
tests/fuzz/run-fuzzer.sh "$throwing_seconds" || status=1
tests/fuzz/run-fuzzer.sh --carry-on "$carry_on_seconds" || status=1
fuzzing=()
for mode in throwing carry-on; do
    if [ -f "build-fuzz/verdict-$mode" ]; then
        fuzzing+=("$(sed 's/^fuzzing Workbook::Load //' "build-fuzz/verdict-$mode")")
    else
        fuzzing+=("$mode run did not finish")
        status=1
    fi
done

not_run=$([ "$skipped" -eq 0 ] || echo ", $skipped skipped")
echo "tests: $passed passed, $failed failed$not_run (normal and sanitizer builds, C++ and .phpt);" \
    "fuzzing Workbook::Load ${fuzzing[0]}; ${fuzzing[1]}"
exit $status
