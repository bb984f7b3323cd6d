#!/usr/bin/env bash
# Start-up to the first picture of this tree's calendar (without music)
# against another revision's (default: main) and the bare window, the three
# one after the other in each round, on Xvfb at 1920x1080: the medians, and
# each calendar's starts against the bare window's of the same round. Run
# after ./test or ./run has configured build/:
#
#     bash bench/startup_against.sh [REVISION] [runs]    # default: main, 25 rounds
#
# The other revision is built from `git archive` in a temporary folder;
# nothing in the repository changes.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build"
REVISION="${1:-main}"
RUNS="${2:-25}"
source "$ROOT/bench/common.sh"
bench_prepare bench/startup_against.sh

bench_quiet_screen 1920x1080
mkdir "$WORK/other"
git -C "$ROOT" archive "$REVISION" | tar -x -C "$WORK/other"
echo "bench/startup_against.sh: building $REVISION's calendar" >&2
cmake -S "$WORK/other" -B "$WORK/other-build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$WORK/other-build" --target orevin -j "$(nproc)" >/dev/null

declare -A DRIVE_C=([before]="$WORK/other-build/drive_c" [after]="$BUILD/drive_c")
# readable KIND: one start's milliseconds to its first picture.
readable() {
    if [ "$1" = bare ]; then
        "$PROBE" --title Bare --settle 0 --idle 0 -- "$BARE"
    else
        (cd "$WORK/quiet" && OREVIN_DRIVE_C="${DRIVE_C[$1]}" \
            "$PROBE" --title Form1 --settle 0 --idle 0 -- "${DRIVE_C[$1]}/Program Files/Варлон/Оревин/orevin")
    fi | awk -F= '$1 == "readable_ms" { print $2 }'
}
for kind in bare before after; do readable "$kind" >/dev/null; done # the caches warm up
for run in $(seq "$RUNS"); do
    [ $((run % 5)) -ne 1 ] || echo "  round $run of $RUNS" >&2
    for kind in bare before after; do readable "$kind" >>"$WORK/$kind"; done
done

# against KIND: each of KIND's starts over the bare window's of its round.
against() { paste -d ' ' "$WORK/$1" "$WORK/bare" | awk '{ print $1 / $2 }'; }
echo "Xvfb 1920x1080, first picture without music, $RUNS rounds of alternating starts (medians):"
echo
echo "| | bare window | $REVISION | this tree |"
echo "|---|---|---|---|"
echo "| first picture (ms) | $(bench_median "%.1f" <"$WORK/bare") | $(bench_median "%.1f" <"$WORK/before") |" \
    "$(bench_median "%.1f" <"$WORK/after") |"
echo "| against the bare window of the same round | | $(against before | bench_median "%.2f×") |" \
    "$(against after | bench_median "%.2f×") |"
