#!/usr/bin/env bash
# Idle wake-ups: context switches per minute of all the program's threads
# (voluntary and involuntary, /proc/PID/task/*/status) once the year has
# filled, against a bare full-screen Qt window with the calendar's two idle
# timers (a clock label set each second, a line centred every 1.5 s), in one
# run, alternating, on Xvfb at 1920x1080. Run after ./test or ./run:
#
#     bash bench/idle_wakeups.sh [runs]    # runs of each, default 3
#
# The calendar runs full screen and in a window of the tests' host_window
# (--window-id), each with its music (the installation's folder) and without
# (its Data/ alone). The piece sounds for about 40 s from the start: the
# runs with music are counted from BENCH_MUSIC_SETTLE_SECONDS (default 45,
# once it has ended; 10 counts it sounding), those without from
# BENCH_SETTLE_SECONDS (default 10: the fill is over), for BENCH_IDLE_SECONDS
# (default 60).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build"
RUNS="${1:-3}"
SETTLE="${BENCH_SETTLE_SECONDS:-10}"
MUSIC_SETTLE="${BENCH_MUSIC_SETTLE_SECONDS:-45}"
IDLE="${BENCH_IDLE_SECONDS:-60}"
source "$ROOT/bench/common.sh"
bench_prepare bench/idle_wakeups.sh
cmake --build "$BUILD" --target host_window -j "$(nproc)" >/dev/null
bench_quiet_screen 1920x1080

coproc HOST { exec "$BUILD/tests/host_window"; }
echo "open 1920 1080" >&"${HOST[1]}"
read -r HOSTED <&"${HOST[0]}"

# switches PID: "THREAD COUNT" a line, the context switches of each thread alive now.
switches() {
    local task
    for task in /proc/"$1"/task/*; do
        awk -v id="${task##*/}" '/^(non)?voluntary_ctxt_switches:/ { n += $2 } END { if (NR) print id, n }' \
            "$task/status" 2>/dev/null || true
    done
}

# since BEFORE AFTER: the switches between two counts; a thread that ended in
# between (Qt's pool lets idle workers go) is left out, one that began counts whole.
since() {
    awk 'NR == FNR { before[$1] = $2; next } { n += $2 - ($1 in before ? before[$1] : 0) } END { print n + 0 }' "$1" "$2"
}

# measure KIND: one start, settled, then counted over the idle window; prints switches per minute.
measure() {
    local folder="$WORK/quiet" program="$INSTALL_DIR/orevin" arguments=() settle="$SETTLE"
    case "$1" in
    timers) program="$BARE" arguments=(--timers) ;;
    music) folder="$INSTALL_DIR" settle="$MUSIC_SETTLE" ;;
    hosted) arguments=(--window-id "$HOSTED") ;;
    hosted-music) folder="$INSTALL_DIR" arguments=(--window-id "$HOSTED") settle="$MUSIC_SETTLE" ;;
    esac
    (cd "$folder" && exec "$program" "${arguments[@]}") >/dev/null 2>&1 &
    local pid=$!
    sleep "$settle"
    switches "$pid" >"$WORK/before"
    sleep "$IDLE"
    switches "$pid" >"$WORK/after"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(($(since "$WORK/before" "$WORK/after") * 60 / IDLE))
}

KINDS="timers quiet music hosted hosted-music"
for _ in $(seq "$RUNS"); do
    for kind in $KINDS; do
        measure "$kind" >>"$WORK/switches.$kind"
    done
done

median() { bench_median "%d" <"$WORK/switches.$1"; }
base=$(median timers)
echo "Xvfb 1920x1080, ${IDLE} s from ${SETTLE} s after the start (with music from ${MUSIC_SETTLE} s), median of $RUNS runs each, alternating:"
echo
echo "| program | switches per minute | × the two-timer window | goal |"
echo "|---|---|---|---|"
for kind in $KINDS; do
    case "$kind" in
    timers) label="bare window, clock and centred line" ;;
    quiet) label="Оревин full screen, without music" ;;
    music) label="Оревин full screen, with music" ;;
    hosted) label="Оревин in a window, without music" ;;
    hosted-music) label="Оревин in a window, with music" ;;
    esac
    m=$(median "$kind")
    echo "| $label | $m | $(awk -v a="$m" -v b="$base" 'BEGIN { printf "%.2f×", a / b }') | $([ "$kind" = timers ] || echo "≤ 1.2×") |"
done
