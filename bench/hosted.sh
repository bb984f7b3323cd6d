#!/usr/bin/env bash
# What drawing into another program's window costs against the full screen,
# once the year has filled: CPU over a span and resident memory, without music,
# on Xvfb at 1920x1080. The window is made by the tests' host_window. Run after
# ./test or ./run has built:
#     bash bench/hosted.sh [seconds]
# Prints one line per way of showing it.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build"
SECONDS_MEASURED="${1:-60}"

if [ -z "${BENCH_INSIDE_XVFB:-}" ]; then
    cmake --build "$BUILD" --target orevin host_window -j "$(nproc)" >/dev/null
    export BENCH_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi

export OREVIN_DRIVE_C="$BUILD/drive_c" SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="$(mktemp -d)"
INSTALL_DIR="$OREVIN_DRIVE_C/Program Files/Варлон/Оревин"
# A folder without muz/: no music, whose synthesis would be the one real cost.
QUIET="$(mktemp -d)"

coproc HOST { exec "$BUILD/tests/host_window"; }

# measure NAME [ARGS]: CPU milliseconds per minute and MiB resident, after the fill.
measure() {
    local name="$1"
    shift
    (cd "$QUIET" && exec "$INSTALL_DIR/orevin" "$@") &
    local pid=$!
    sleep 5
    local ticks before after rss
    ticks=$(getconf CLK_TCK)
    before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    sleep "$SECONDS_MEASURED"
    after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    rss=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    printf '%-34s %5d ms CPU per minute, %d MiB resident\n' "$name:" \
        $(((after - before) * 1000 * 60 / ticks / SECONDS_MEASURED)) $((rss / 1024))
}

# window W H: a new window of the host's; WINDOW holds its id.
window() {
    echo "open $1 $2" >&"${HOST[1]}"
    read -r WINDOW <&"${HOST[0]}"
}

measure "full screen, 1920x1080"
window 1920 1080
measure "in a 1920x1080 window" --window-id "$WINDOW"
window 320 240
measure "a 320x240 preview of 1024x768" --window-id "$WINDOW"
