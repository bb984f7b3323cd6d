#!/usr/bin/env bash
# What the calendar costs once its music has ended (about 40 s after start),
# against a start without music, alternately: resident memory and CPU per
# minute over 20 s from 45 s after the first picture. Run after ./test or ./run:
#
#     bash bench/after_music.sh [runs]     # runs of each, default 3
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build"
RUNS="${1:-3}"
source "$ROOT/bench/common.sh"
bench_prepare bench/after_music.sh

bench_quiet_screen 1920x1080

for run in $(seq "$RUNS"); do
    for kind in music quiet; do
        folder="$INSTALL_DIR"
        [ "$kind" = quiet ] && folder="$WORK/quiet"
        (cd "$folder" && "$PROBE" --title Form1 --settle 45000 --idle 20000 -- "$INSTALL_DIR/orevin") >"$WORK/$kind.$run"
    done
done
median() { cat "$WORK/$1".* | awk -F= -v key="$2" '$1 == key { print $2 }' | bench_median "%.1f"; }
echo "Xvfb 1920x1080, 45 s after the first picture, median of $RUNS runs each, alternating:"
echo "| figure | after the music | without music |"
echo "|---|---|---|"
echo "| resident memory (KiB) | $(median music VmRSS_kib) | $(median quiet VmRSS_kib) |"
echo "| CPU per minute (ms) | $(median music idle_cpu_ms_per_min) | $(median quiet idle_cpu_ms_per_min) |"
