#!/usr/bin/env bash
# The music against a plain player (bench/plain_player.cpp: the bare window
# playing the same piece through SDL2_mixer, plain library use), and both
# against their floors: the calendar without music and the plain player's
# window with nothing to play. SDL's disk driver in real time, so the sound
# is really made; Xvfb 1920x1080; the kinds alternate within each round.
#   - while the piece sounds: resident memory 8 s after the start, CPU per
#     minute over the next 20 s, then a key: milliseconds until the window is
#     gone (unmapped or destroyed, as the X server reports it to xev) and
#     until the process is gone, from just before xdotool is started;
#   - after the piece (45 s after the start): resident memory, then the same key.
# Run after ./test or ./run:
#
#     bash bench/music_exit.sh [runs]     # default 3
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build"
RUNS="${1:-3}"
# For a quick look: BENCH_CPU_SECONDS=2 BENCH_AFTER_SECONDS=10 (the piece then still sounds).
CPU_SECONDS="${BENCH_CPU_SECONDS:-20}"
AFTER_SECONDS="${BENCH_AFTER_SECONDS:-45}"
source "$ROOT/bench/common.sh"
bench_prepare bench/music_exit.sh
cmake --build "$BUILD" --target bench_plain_player -j "$(nproc)" >/dev/null
PLAIN="$BUILD/bench/bench_plain_player"
PIECE="$INSTALL_DIR/muz/orevin.mid"
export SDL_SOUNDFONTS=/usr/share/sounds/sf2/TimGM6mb.sf2

bench_quiet_screen 1920x1080
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/sound.raw"

# start KIND: the program of that kind in the background; PID and TITLE.
start() {
    case "$1" in
    music) (cd "$INSTALL_DIR" && exec ./orevin) & TITLE=Form1 ;;
    quiet) (cd "$WORK/quiet" && exec "$INSTALL_DIR/orevin") & TITLE=Form1 ;;
    plain) "$PLAIN" "$PIECE" 2>/dev/null & TITLE=Plain ;;
    bare) "$PLAIN" /nonexistent.mid 2>/dev/null & TITLE=Plain ;;
    esac
    PID=$!
    STARTED=$EPOCHREALTIME
    WINDOW=""
    until [ -n "$WINDOW" ]; do
        sleep 0.05
        WINDOW="$(xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -n 1 || true)"
    done
}

until_seconds() {
    local left
    left="$(awk -v s="$STARTED" -v now="$EPOCHREALTIME" -v at="$1" 'BEGIN { print at - (now - s) }')"
    awk -v l="$left" 'BEGIN { exit !(l > 0) }' && sleep "$left"
    return 0
}

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$PID/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$PID/stat"; }

# alive: the program runs (a zombie, ended and not yet waited for, does not).
alive() {
    local state
    read -r _ _ state _ 2>/dev/null <"/proc/$PID/stat" && [ "$state" != Z ]
}

# key: presses a key; WINDOW_MS and PROCESS_MS hold the milliseconds to the
# window's and the process's end.
key() {
    rm -f "$WORK/xev.fifo" "$WORK/gone"
    mkfifo "$WORK/xev.fifo"
    stdbuf -oL xev -id "$WINDOW" -event structure >"$WORK/xev.fifo" 2>/dev/null &
    local watcher=$!
    while IFS= read -r line; do
        [[ "$line" == UnmapNotify* || "$line" == DestroyNotify* ]] && echo "$EPOCHREALTIME"
    done <"$WORK/xev.fifo" >"$WORK/gone" &
    local reader=$!
    sleep 0.5
    xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
    local pressed=$EPOCHREALTIME
    xdotool key x
    while alive; do :; done
    local ended=$EPOCHREALTIME
    wait "$PID" 2>/dev/null || true
    sleep 0.2
    kill "$watcher" 2>/dev/null || true
    wait "$watcher" "$reader" 2>/dev/null || true
    local gone
    gone="$(head -n 1 "$WORK/gone")"
    WINDOW_MS="$(awk -v p="$pressed" -v g="${gone:-0}" 'BEGIN { printf "%.1f", (g - p) * 1000 }')"
    PROCESS_MS="$(awk -v p="$pressed" -v e="$ended" 'BEGIN { printf "%.1f", (e - p) * 1000 }')"
}

: >"$WORK/figures"
for run in $(seq "$RUNS"); do
    echo "  round $run of $RUNS" >&2
    for kind in music plain quiet bare; do
        start "$kind"
        until_seconds 8
        rss="$(rss_kib)"
        ticks="$(cpu_ticks)"
        sleep "$CPU_SECONDS"
        cpu=$((($(cpu_ticks) - ticks) * 1000 * 60 / $(getconf CLK_TCK) / CPU_SECONDS))
        key
        echo "$kind sounding_rss $rss" >>"$WORK/figures"
        echo "$kind sounding_cpu $cpu" >>"$WORK/figures"
        echo "$kind sounding_window $WINDOW_MS" >>"$WORK/figures"
        echo "$kind sounding_process $PROCESS_MS" >>"$WORK/figures"

        start "$kind"
        until_seconds "$AFTER_SECONDS"
        rss="$(rss_kib)"
        key
        echo "$kind after_rss $rss" >>"$WORK/figures"
        echo "$kind after_window $WINDOW_MS" >>"$WORK/figures"
        echo "$kind after_process $PROCESS_MS" >>"$WORK/figures"
    done
done

median() { awk -v kind="$1" -v key="$2" '$1 == kind && $2 == key { print $3 }' "$WORK/figures" | bench_median "%.1f"; }
echo "Xvfb 1920x1080, SDL's disk driver, median of $RUNS runs each, alternating:"
echo "| figure | calendar with music | plain player | calendar without music | plain window, no music |"
echo "|---|---|---|---|---|"
row() {
    echo "| $1 | $(median music "$2") | $(median plain "$2") | $(median quiet "$2") | $(median bare "$2") |"
}
row "key → window gone while sounding (ms)" sounding_window
row "key → process gone while sounding (ms)" sounding_process
row "key → window gone after the piece (ms)" after_window
row "key → process gone after the piece (ms)" after_process
row "resident memory while sounding (KiB)" sounding_rss
row "resident memory after the piece (KiB)" after_rss
row "CPU per minute while sounding (ms)" sounding_cpu
