#!/usr/bin/env bash
# Builds the unit and widget tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ (clang; the fuzz targets of
# scripts/fuzz.sh share this build) and runs them, the end-to-end tests left
# out. Any sanitizer report fails its test.
#     bash scripts/sanitizers.sh
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SANITIZE_BUILD="$ROOT/build-sanitize"
TEST_TARGETS=(test_platform test_calendar test_feasts test_namedays test_handlers test_launch test_qt)

CC=clang CXX=clang++ cmake -S "$ROOT" -B "$SANITIZE_BUILD" -DOREVIN_SANITIZERS=ON -DOREVIN_FUZZ=ON -DOREVIN_WERROR=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$SANITIZE_BUILD" -j "$(nproc)" --target "${TEST_TARGETS[@]}"

# Leaks are looked for too: Qt on its offscreen platform leaves none behind;
# the one suppression is SDL's storage for a thread it did not make (lsan.supp).
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$SANITIZE_BUILD"
ctest --output-on-failure -j "$(nproc)" -E '^e2e_' "$@"
