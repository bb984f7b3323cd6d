#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-sanitize/ and runs
# each over its seed corpus in fuzz/corpus/<target>/:
#     bash scripts/fuzz.sh              # a bounded run of each (./test runs this)
#     bash scripts/fuzz.sh 3600         # each target for an hour, for a long hunt
# New inputs found go to build-sanitize/corpus/, never into the committed seeds; a
# crash leaves its input in build-sanitize/ and fails the run: make it a test case.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
FUZZ_BUILD="$ROOT/build-sanitize"
SECONDS_EACH="${1:-}"
# Inputs each target runs by default: the command-line check builds a whole
# form for each input, so it gets fewer.
declare -A RUNS=([namedays_reader]=20000 [cp1251_decoder]=20000 [windows_paths]=20000 [plain_jpeg]=20000 [command_line]=5000)
TARGETS=(namedays_reader cp1251_decoder windows_paths plain_jpeg command_line)

# The build the sanitized tests use (scripts/sanitizers.sh): the libraries are built once for both.
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZ_BUILD" -DOREVIN_SANITIZERS=ON -DOREVIN_FUZZ=ON -DOREVIN_WERROR=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$FUZZ_BUILD" -j "$(nproc)" --target "${TARGETS[@]/#/fuzz_}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

for target in "${TARGETS[@]}"; do
    if [ -n "$SECONDS_EACH" ]; then
        LIMIT=(-max_total_time="$SECONDS_EACH")
    else
        LIMIT=(-runs="${RUNS[$target]}")
    fi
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
