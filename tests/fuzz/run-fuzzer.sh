#!/usr/bin/env bash
# Builds the libFuzzer target LoadFuzzer in build-fuzz (clang, AddressSanitizer
# and UndefinedBehaviorSanitizer) and fuzzes Workbook::Load for the given
# number of seconds (default 60). The seeds are the files under
# tests/data/fuzz-seed and tests/data/load-regressions plus workbooks written
# afresh by python3-xlwt, the mutations use the tokens of tests/fuzz/xls.dict;
# the corpus the run grows stays in build-fuzz/corpus.
# Fails on any finding: the input that caused it is left in build-fuzz/findings.
#
# Usage: tests/fuzz/run-fuzzer.sh [SECONDS] [extra libFuzzer options...]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
shift || true
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMARSH_FUZZ=ON >/dev/null
cmake --build "$build" -j 8 --target LoadFuzzer

seeds="$build/seeds"
mkdir -p "$build/corpus" "$build/findings" "$seeds"
/usr/bin/python3 tests/tools/corpus_xlwt.py "$seeds/xlwt.xls"
/usr/bin/python3 tests/tools/corpus_craft.py "$seeds/xlwt.xls" "$seeds/crafted.xls"

rm -f "$build/findings"/*
status=0
ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/LoadFuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -max_len=131072 \
    -dict=tests/fuzz/xls.dict -print_final_stats=1 -artifact_prefix="$build/findings/" "$@" \
    "$build/corpus" "$seeds" tests/data/fuzz-seed tests/data/load-regressions || status=$?
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$build/findings")" ]; then
    echo "LoadFuzzer found inputs that break Workbook::Load (exit $status):" >&2
    ls -l "$build/findings" >&2
    exit 1
fi
