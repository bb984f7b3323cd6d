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
cmake --build "$BUILD" --target orevin bench_window_probe -j 2 >/dev/null
INSTALL_DIR="$BUILD/drive_c/Program Files/Варлон/Оревин"
PROBE="$BUILD/bench/bench_window_probe"

WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
export OREVIN_DRIVE_C="$BUILD/drive_c" SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$WORK/quiet"
cp -r "$INSTALL_DIR/Data" "$WORK/quiet/"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 200); do [ -s "$WORK/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$WORK/display")"

for run in $(seq "$RUNS"); do
    for kind in music quiet; do
        folder="$INSTALL_DIR"
        [ "$kind" = quiet ] && folder="$WORK/quiet"
        (cd "$folder" && "$PROBE" --title Form1 --settle 45000 --idle 20000 -- "$INSTALL_DIR/orevin") >"$WORK/$kind.$run"
    done
done
median() {
    cat "$WORK/$1".* | awk -F= -v key="$2" '$1 == key { print $2 }' | sort -g |
        awk '{ v[NR] = $1 } END { printf "%.1f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
echo "Xvfb 1920x1080, 45 s after the first picture, median of $RUNS runs each, alternating:"
echo "| figure | after the music | without music |"
echo "|---|---|---|"
echo "| resident memory (KiB) | $(median music VmRSS_kib) | $(median quiet VmRSS_kib) |"
echo "| CPU per minute (ms) | $(median music idle_cpu_ms_per_min) | $(median quiet idle_cpu_ms_per_min) |"
