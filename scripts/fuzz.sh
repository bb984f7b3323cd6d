#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs
# each over its seed corpus in fuzz/corpus/<target>/:
#     bash scripts/fuzz.sh              # a bounded run of each (./test runs this)
#     bash scripts/fuzz.sh 3600         # each target for an hour, for a long hunt
# New inputs found go to build-fuzz/corpus/, never into the committed seeds; a
# crash leaves its input in build-fuzz/ and fails the run: make it a test case.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
FUZZ_BUILD="$ROOT/build-fuzz"
SECONDS_EACH="${1:-}"
RUNS="${OREVIN_FUZZ_RUNS:-20000}"
TARGETS=(namedays_reader cp1251_decoder windows_paths command_line)

CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZ_BUILD" -DOREVIN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$FUZZ_BUILD" -j 2 --target "${TARGETS[@]/#/fuzz_}"

if [ -n "$SECONDS_EACH" ]; then
    LIMIT=(-max_total_time="$SECONDS_EACH")
else
    LIMIT=(-runs="$RUNS")
fi
# Leaks in Qt's one-time set-up are not the inputs' doing.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

for target in "${TARGETS[@]}"; do
    found="$FUZZ_BUILD/corpus/$target"
    mkdir -p "$found"
    log="$FUZZ_BUILD/fuzz_$target.log"
    if ! (cd "$FUZZ_BUILD" && "./fuzz/fuzz_$target" "${LIMIT[@]}" -max_len=4096 -timeout=10 \
        "$found" "$ROOT/fuzz/corpus/$target" >"$log" 2>&1); then
        tail -n 60 "$log"
        echo "fuzz_$target: FAILED; the input that failed it is in $FUZZ_BUILD"
        exit 1
    fi
    echo "fuzz_$target: $(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1)"
done
echo "fuzzing: ${#TARGETS[@]} passed, 0 failed"
