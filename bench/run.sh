#!/usr/bin/env bash
# Start-up time against a bare Qt window, and what the calendar costs once the
# year has filled (CPU and memory), on Xvfb. Run after ./test or ./run has built:
#     bash bench/run.sh [runs]
# Prints one line per figure.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build"
RUNS="${1:-10}"

if [ -z "${BENCH_INSIDE_XVFB:-}" ]; then
    cmake --build "$BUILD" --target orevin bench_bare_window -j "$(nproc)" >/dev/null
    export BENCH_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi

export OREVIN_DRIVE_C="$BUILD/drive_c" SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="$(mktemp -d)"
INSTALL_DIR="$OREVIN_DRIVE_C/Program Files/Варлон/Оревин"

# Milliseconds from exec to the window being mapped, polled every 2 ms.
time_to_window() {
    local title="$1"
    shift
    local start end pid
    start=$(date +%s%N)
    "$@" &
    pid=$!
    for _ in $(seq 5000); do
        xdotool search --onlyvisible --name "$title" >/dev/null 2>&1 && break
        sleep 0.002
    done
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

cd "$INSTALL_DIR"
bare=$(for _ in $(seq "$RUNS"); do time_to_window '^Bare$' "$BUILD/bench/bench_bare_window"; done | median)
calendar=$(for _ in $(seq "$RUNS"); do time_to_window '^Form1$' ./orevin; done | median)
quiet="$(mktemp -d)"
silent=$(cd "$quiet" && for _ in $(seq "$RUNS"); do time_to_window '^Form1$' "$INSTALL_DIR/orevin"; done | median)
echo "start-up, bare Qt window:   ${bare} ms (median of $RUNS)"
echo "start-up, calendar:         ${calendar} ms (median of $RUNS)"
echo "start-up, without music:    ${silent} ms (median of $RUNS; no muz/, built-in background)"

# Idle cost: CPU time used over a minute once the year has filled, and memory.
# Started from a folder without muz/, so no music plays: synthesising it is the
# one real cost while it sounds (about half a minute, once).
(cd "$quiet" && exec "$INSTALL_DIR/orevin") &
pid=$!
sleep 5
ticks_per_second=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(cpu)
sleep 60
after=$(cpu)
rss=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "idle CPU after the fill:    $(((after - before) * 1000 / ticks_per_second)) ms per minute"
echo "resident memory after fill: $((rss / 1024)) MiB"
