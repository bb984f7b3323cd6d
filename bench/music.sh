#!/usr/bin/env bash
# The MIDI piece rendered by the program's media command player into SDL's
# disk audio driver, by this tree and by another revision (default: main),
# alternately: the CPU time the synthesis takes per minute of music (medians),
# then the two renderings compared second by second (loudness) and note by
# note (onsets). Run after ./test or ./run has configured build/:
#
#     bash bench/music.sh [REVISION] [runs]     # default: main, 5 runs of each
#
# The other revision is built from `git archive` in a temporary folder, with
# its own render tool, or this tree's where it has none; nothing in the
# repository changes.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build"
REVISION="${1:-main}"
RUNS="${2:-5}"
source "$ROOT/bench/common.sh"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

cmake --build "$BUILD" --target bench_music_render bench_music_compare -j "$(nproc)" >/dev/null
mkdir "$WORK/other"
git -C "$ROOT" archive "$REVISION" | tar -x -C "$WORK/other"
[ -f "$WORK/other/bench/music_render.cpp" ] || cp "$ROOT/bench/music_render.cpp" "$ROOT/bench/RawAudio.h" "$WORK/other/bench/"
grep -q bench_music_render "$WORK/other/bench/CMakeLists.txt" ||
    printf '\nadd_executable(bench_music_render EXCLUDE_FROM_ALL music_render.cpp)\ntarget_link_libraries(bench_music_render PRIVATE orevin_platform)\n' \
        >>"$WORK/other/bench/CMakeLists.txt"
echo "bench/music.sh: building $REVISION's player" >&2
cmake -S "$WORK/other" -B "$WORK/other-build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$WORK/other-build" --target bench_music_render -j "$(nproc)" >/dev/null

declare -A RENDER=([before]="$WORK/other-build/bench/bench_music_render" [after]="$BUILD/bench/bench_music_render")
for run in $(seq "$RUNS"); do
    echo "  round $run of $RUNS" >&2
    for kind in before after; do
        "${RENDER[$kind]}" "$ROOT/resources" "$WORK/$kind.raw" >"$WORK/$kind.$run"
    done
done

# figure KIND KEY: the value of the last run
figure() { awk -F= -v key="$2" '$1 == key { print $2 }' "$WORK/$1.$RUNS"; }
# per_minute KIND: the median over the runs of the CPU per minute of music
per_minute() {
    for run in $(seq "$RUNS"); do
        awk -F= '$1 == "sounding_s" { s = $2 } $1 == "cpu_ms" { c = $2 } END { printf "%.0f\n", c / s * 60 }' "$WORK/$1.$run"
    done | bench_median "%.0f"
}

echo "MIDI synthesis, $REVISION against this tree, median of $RUNS renderings each, alternating:"
echo
echo "| | $REVISION | this tree |"
echo "|---|---|---|"
echo "| device rate (Hz) | $(figure before rate) | $(figure after rate) |"
echo "| piece sounding (s) | $(figure before sounding_s) | $(figure after sounding_s) |"
echo "| CPU per minute of music (ms) | $(per_minute before) | $(per_minute after) |"
echo
"$BUILD/bench/bench_music_compare" "$WORK/before.raw" "$(figure before rate)" "$WORK/after.raw" "$(figure after rate)"
