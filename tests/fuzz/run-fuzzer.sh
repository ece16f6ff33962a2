#!/usr/bin/env bash
# Builds the libFuzzer target LoadFuzzer in build-fuzz (clang, AddressSanitizer
# and UndefinedBehaviorSanitizer) and fuzzes Workbook::Load for the given
# number of seconds (default 60), with failed checks throwing or, with
# --carry-on, carrying on as a handler that returns lets them (the code after
# each check must then stop on its own). The seeds are the files under
# tests/data/fuzz-seed and tests/data/load-regressions plus the workbooks the
# build writes with the independent writers (cmake/Fuzz.cmake: POI and
# Spreadsheet::WriteExcel with pictures, LibreOffice with many strings, xlwt),
# whole and cut to the maximum input length; the mutations use the tokens of
# tests/fuzz/xls.dict; the corpus the runs grow stays in build-fuzz/corpus.
#
# libFuzzer's output goes to build-fuzz/fuzz-MODE.log (MODE: throwing or
# carry-on), printed only when it finds something. The last line printed, also
# kept in build-fuzz/verdict-MODE, says what ran and what it found. Fails on any
# finding (a crash, a sanitizer report, a leak, a hang, running out of memory):
# the input that caused it is left in build-fuzz/findings-MODE.
#
# Usage: tests/fuzz/run-fuzzer.sh [--carry-on] [SECONDS] [extra libFuzzer options...]
set -euo pipefail
cd "$(dirname "$0")/../.."
mode=throwing
mode_environment=(-u QUILLMARSH_FUZZ_CARRY_ON)
if [ "${1:-}" = --carry-on ]; then
    mode=carry-on
    mode_environment=(QUILLMARSH_FUZZ_CARRY_ON=1)
    shift
fi
seconds=${1:-60}
shift || true
build=build-fuzz
log="$build/fuzz-$mode.log"
findings="$build/findings-$mode"
verdict="$build/verdict-$mode"
checks=$([ "$mode" = throwing ] && echo "with checks throwing" || echo "with checks carrying on")

rm -f "$verdict"
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMARSH_FUZZ=ON >/dev/null
cmake --build "$build" -j 8 --target LoadFuzzer fuzz_seeds
# The seeds are cut to the length the build wrote them for.
max_len=$(sed -n 's/^QUILLMARSH_FUZZ_MAX_LEN:STRING=//p' "$build/CMakeCache.txt")

mkdir -p "$build/corpus" "$findings"
rm -f "$findings"/*
status=0
env "${mode_environment[@]}" ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/LoadFuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -max_len="$max_len" \
    -dict=tests/fuzz/xls.dict -print_final_stats=1 -artifact_prefix="$findings/" "$@" \
    "$build/corpus" "$build/seeds" tests/data/fuzz-seed tests/data/load-regressions >"$log" 2>&1 || status=$?

# Runs with a space between thousands; libFuzzer's final count, else its last status line.
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
[ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9][0-9]*\).*/\1/p' "$log" | tail -n 1)
runs=$(echo "${runs:-0}" | sed ':a;s/\B[0-9]\{3\}\>/ &/;ta')

# libFuzzer names each input it keeps by what it found.
found=()
for artifact in "$findings"/*; do
    [ -e "$artifact" ] || continue
    case $(basename "$artifact") in
    timeout-*) kind=hang ;;
    oom-*) kind="out of memory" ;;
    leak-*) kind=leak ;;
    slow-unit-*) kind="slow input" ;;
    *) kind=crash ;;
    esac
    found+=("$kind $artifact")
done
if [ "$status" -ne 0 ] && [ ${#found[@]} -eq 0 ]; then
    found+=("exit $status without an input")
fi

if [ ${#found[@]} -eq 0 ]; then
    result="no finding"
else
    # The log without the dictionary libFuzzer recommends at its end.
    sed '/^###### Recommended dictionary/,/^###### End of recommended dictionary/d' "$log" >&2
    result="$(printf '%s, ' "${found[@]}")"
    result="FOUND ${result%, } (log: $log)"
fi
echo "fuzzing Workbook::Load $checks, $seconds s, $runs runs: $result" | tee "$verdict"
[ ${#found[@]} -eq 0 ]
