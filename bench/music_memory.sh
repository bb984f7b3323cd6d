#!/usr/bin/env bash
# Resident memory while the music sounds: the bare window, the calendar with
# its music and the calendar without music (the installation's Data/ and no
# muz/), one after the other, on Xvfb at 1920x1080; VmRSS read 8 s after each
# start (the year filled, the music sounding until about 40 s). Medians.
# Run after ./test or ./run:
#
#     bash bench/music_memory.sh [runs]                  # default 5
#     dbus-run-session -- env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 bash bench/music_memory.sh
#
# (The second with the accessibility bus on.) It reads /proc itself: the
# probe of bench/run.sh waits for a window the window manager manages.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build"
RUNS="${1:-5}"
SETTLE_SECONDS=8
source "$ROOT/bench/common.sh"
bench_prepare bench/music_memory.sh

bench_quiet_screen 1920x1080

# resident KIND: VmRSS in KiB of one start, SETTLE_SECONDS after it
resident() {
    local pid rss
    case "$1" in
    bare) (cd "$WORK" && exec "$BARE") & ;;
    music) (cd "$INSTALL_DIR" && exec "$INSTALL_DIR/orevin") & ;;
    quiet) (cd "$WORK/quiet" && exec "$INSTALL_DIR/orevin") & ;;
    esac
    pid=$!
    sleep "$SETTLE_SECONDS"
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$rss"
}
for run in $(seq "$RUNS"); do
    echo "  round $run of $RUNS" >&2
    for kind in bare music quiet; do resident "$kind" >>"$WORK/$kind.rss"; done
done
median() { bench_median "%.1f" <"$WORK/$1.rss"; }
b=$(median bare) m=$(median music) q=$(median quiet)
echo "Xvfb 1920x1080, resident memory ${SETTLE_SECONDS} s after start, median of $RUNS alternating runs (MiB):"
echo "| bare Qt window | Оревин with music (sounding) | Оревин without music |"
echo "|---|---|---|"
awk -v b="$b" -v m="$m" -v q="$q" 'BEGIN { printf "| %.1f | %.1f (%+.1f) | %.1f (%+.1f) |\n", b / 1024, m / 1024, (m - b) / 1024, q / 1024, (q - b) / 1024 }'
