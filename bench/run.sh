#!/usr/bin/env bash
# The calendar against a bare frameless full-screen Qt window, on Xvfb at
# 1920x1080 and 3840x2160: start-up to the first picture, resident memory once
# the year has filled, CPU per minute once filled, and the fill's longest gap
# between frames. Run after ./test or ./run has built:
#
#     bash bench/run.sh [runs]            # runs of each, default 5
#
# Each round runs the bare window, the bare window with a clock (its label set
# to the time each second: the floor of idle CPU for anything that shows
# seconds), the calendar with its music and the calendar without music (the
# installation's Data/ and no muz/), one after the other, so whatever else
# loads the machine hits all of them alike. bench_window_probe
# starts each one and watches it from outside (X DAMAGE events and /proc).
# The music lasts about 40 s; the idle window ends before it does, so the
# figures "with music" are those while it sounds.
#
# Then several monitors: one screen split into BENCH_MONITORS monitors side by
# side (RandR monitors, as Qt sees them), the calendar without music on the
# first and every other covered, against the same screen as one monitor and
# the bare window, alternating as above.
#
# BENCH_SIZES (default "1920x1080 3840x2160"; 7680x4320 for very large
# screens; empty for none), BENCH_MONITORS (default "3 3840x2160"; empty for none),
# BENCH_SETTLE_SECONDS (after the first picture, before the idle window;
# default 3) and BENCH_IDLE_SECONDS (default 20, scaled to a minute) change
# what is measured.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build"
RUNS="${1:-5}"
SIZES="${BENCH_SIZES-1920x1080 3840x2160}"
MONITORS="${BENCH_MONITORS-3 3840x2160}"
SETTLE_MS=$((${BENCH_SETTLE_SECONDS:-3} * 1000))
IDLE_MS=$((${BENCH_IDLE_SECONDS:-20} * 1000))
FRAME_INTERVAL_MS=16 # the fill timers' interval on this platform

source "$ROOT/bench/common.sh"
bench_prepare bench/run.sh

WORK="$(mktemp -d)"
XVFB_PID=""
PROBE_PID=""
stop_xvfb() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
}
# The probe takes its program down with it, however it ends.
cleanup() {
    [ -n "$PROBE_PID" ] && kill "$PROBE_PID" 2>/dev/null || true
    stop_xvfb
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

export OREVIN_DRIVE_C="$BUILD/drive_c" SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
QUIET="$WORK/quiet"
mkdir "$QUIET"
cp -r "$INSTALL_DIR/Data" "$QUIET/"

# start_xvfb SIZE: a server that never resets. One that resets each time its
# last client leaves forgets the monitors set on it, and at 7680x4320 it
# sometimes refused the next start's connection while it did.
start_xvfb() {
    local size="$1" display_file="$WORK/display"
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 200); do
        [ -s "$display_file" ] && break
        sleep 0.05
    done
    [ -s "$display_file" ] || { echo "bench/run.sh: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n 1 "$display_file")"
}

# measure KIND IDLE_MS OUT: one start of the bare window, or of the calendar
# with or without music; the probe's key=value lines go to OUT.
measure() {
    local kind="$1" idle="$2" out="$3" folder title program arguments=()
    case "$kind" in
    bare) folder="$WORK" title="Bare" program="$BARE" ;;
    clock) folder="$WORK" title="Bare" program="$BARE" arguments=(--clock) ;;
    music) folder="$INSTALL_DIR" title="Form1" program="$INSTALL_DIR/orevin" ;;
    quiet | one | many) folder="$QUIET" title="Form1" program="$INSTALL_DIR/orevin" ;;
    esac
    # In the monitors' round the bare window too has one monitor.
    case "$kind" in
    bare) [ -z "${MONITOR_COUNT:-}" ] || monitors 1 ;;
    one) monitors 1 ;;
    many) monitors "$MONITOR_COUNT" ;;
    esac
    # In the background: a signal's trap runs at once, not after the probe's minute.
    (cd "$folder" && exec "$PROBE" --title "$title" --settle "$SETTLE_MS" --idle "$idle" -- "$program" "${arguments[@]}") \
        >"$out" 2>"$out.err" &
    PROBE_PID=$!
    wait "$PROBE_PID" || { echo "bench/run.sh: $kind failed:" >&2; cat "$out.err" >&2; exit 1; }
    PROBE_PID=""
}

# median KIND KEY: the median over the runs of one figure, empty if none.
median() {
    cat "$WORK/$size/$1".* 2>/dev/null | awk -F= -v key="$2" '$1 == key && $2 >= 0 { print $2 }' | bench_median "%.1f"
}

# paired KIND KEY: the median over the rounds of KIND's figure over the bare
# window's of the same round. The machine's speed drifts over a run, and a
# round's starts follow each other within seconds, so this stands up to the
# drift better than the ratio of the two medians.
paired() {
    local run a b
    for run in $(seq "$RUNS"); do
        a=$(awk -F= -v key="$2" '$1 == key { print $2 }' "$WORK/$size/$1.$run")
        b=$(awk -F= -v key="$2" '$1 == key { print $2 }' "$WORK/$size/bare.$run")
        awk -v a="$a" -v b="$b" 'BEGIN { if (a != "" && a >= 0 && b > 0) print a / b }'
    done | bench_median "%.2f×"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "" && b > 0) printf "%.2f×", a / b; else printf "—" }'; }
mib() { awk -v k="$1" 'BEGIN { if (k != "") printf "%.1f", k / 1024; else printf "—" }'; }
plus() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "" && b != "") printf "%+.1f", (a - b) / 1024; else printf "—" }'; }
value() { [ -n "$1" ] && printf '%s' "$1" || printf '—'; }

report() {
    local b m q
    echo
    echo "Xvfb $size, median of $RUNS runs each, alternating:"
    echo
    echo "| figure | bare Qt window | Оревин with music | × bare | Оревин without music | × bare | goal |"
    echo "|---|---|---|---|---|---|---|"
    for key in map_ms readable_ms; do
        b=$(median bare $key) m=$(median music $key) q=$(median quiet $key)
        case $key in
        map_ms) label="start-up: window mapped (ms)" goal="" ;;
        readable_ms) label="start-up: first picture drawn (ms)" goal="≤ 1.1×" ;;
        esac
        echo "| $label | $(value "$b") | $(value "$m") | $(ratio "$m" "$b") | $(value "$q") | $(ratio "$q" "$b") | $goal |"
    done
    echo "| the same, each round against its own bare window (median) | | | $(value "$(paired music readable_ms)") | | $(value "$(paired quiet readable_ms)") | |"
    b=$(median bare VmRSS_kib) m=$(median music VmRSS_kib) q=$(median quiet VmRSS_kib)
    echo "| resident memory once filled (MiB) | $(mib "$b") | $(mib "$m") ($(plus "$m" "$b")) | $(ratio "$m" "$b") |" \
        "$(mib "$q") ($(plus "$q" "$b")) | $(ratio "$q" "$b") | ≤ bare + 12 |"
    b=$(median bare RssAnon_kib) m=$(median music RssAnon_kib) q=$(median quiet RssAnon_kib)
    echo "| of it anonymous (heap, pictures; MiB) | $(mib "$b") | $(mib "$m") | | $(mib "$q") | | |"
    b=$(median bare idle_cpu_ms_per_min) m=$(median music idle_cpu_ms_per_min) q=$(median quiet idle_cpu_ms_per_min)
    echo "| CPU per minute once filled (ms) | $(value "$b") | $(value "$m") (music sounding) | | $(value "$q") | | ≤ 60 without music |"
    echo "| the same, bare window with a clock (ms) | $(value "$(median clock idle_cpu_ms_per_min)") | | | | | |"
    b=$(median bare settled_cpu_ms) m=$(median music settled_cpu_ms) q=$(median quiet settled_cpu_ms)
    echo "| CPU from start to filled (ms) | $(value "$b") | $(value "$m") | $(ratio "$m" "$b") | $(value "$q") | $(ratio "$q" "$b") | |"
    m=$(median music fill_longest_gap_ms) q=$(median quiet fill_longest_gap_ms)
    echo "| fill: longest gap between frames (ms) | — | $(value "$m") | | $(value "$q") | | ≤ $((2 * FRAME_INTERVAL_MS)) |"
    m=$(median music fill_frames) q=$(median quiet fill_frames)
    local md qd
    md=$(median music fill_ms) qd=$(median quiet fill_ms)
    echo "| fill: frames, duration (ms) | — | $(value "$m"), $(value "$md") | | $(value "$q"), $(value "$qd") | | |"
    local synth
    synth=$(awk -v m="$(median music idle_cpu_ms_per_min)" -v q="$(median quiet idle_cpu_ms_per_min)" \
        'BEGIN { if (m != "" && q != "") printf "%.0f", m - q; else printf "—" }')
    echo
    echo "MIDI synthesis while the music sounds: $synth ms CPU per minute (with music less without)."
}

# monitors N: the screen as N monitors of MONITOR_SIZE side by side, the first
# on the server's one output and the primary.
monitors() {
    local i width="${MONITOR_SIZE%x*}" height="${MONITOR_SIZE#*x}"
    # RandR will not set a monitor that is there again: each goes first.
    for i in $(seq "$MONITOR_COUNT"); do xrandr --delmonitor "bench$i" >/dev/null 2>&1 || true; done
    xrandr --setmonitor '*bench1' "$width/1x$height/1+0+0" screen >/dev/null
    for i in $(seq 2 "$1"); do
        xrandr --setmonitor "bench$i" "$width/1x$height/1+$(((i - 1) * width))+0" none >/dev/null
    done
    [ "$(xrandr --listmonitors | head -n 1)" = "Monitors: $1" ] || { echo "bench/run.sh: xrandr: no $1 monitors" >&2; exit 1; }
}

report_monitors() {
    local b o m
    echo
    echo "Xvfb $size as $MONITOR_COUNT monitors of $MONITOR_SIZE, Оревин without music, median of $RUNS runs each, alternating:"
    echo
    echo "| figure | bare Qt window | Оревин, one monitor | × bare | Оревин, $MONITOR_COUNT monitors | × bare | $MONITOR_COUNT less one | goal |"
    echo "|---|---|---|---|---|---|---|---|"
    b=$(median bare readable_ms) o=$(median one readable_ms) m=$(median many readable_ms)
    echo "| start-up: first picture drawn (ms) | $(value "$b") | $(value "$o") | $(ratio "$o" "$b") | $(value "$m") | $(ratio "$m" "$b") | | |"
    for key in VmRSS_kib RssAnon_kib RssShmem_kib; do
        b=$(median bare $key) o=$(median one $key) m=$(median many $key)
        case $key in
        VmRSS_kib) label="resident memory once filled (MiB)" goal="≤ +5 MB" ;;
        RssAnon_kib) label="of it anonymous (heap, pictures; MiB)" goal="" ;;
        RssShmem_kib) label="of it shared with the X server (backing stores; MiB)" goal="" ;;
        esac
        echo "| $label | $(mib "$b") | $(mib "$o") | | $(mib "$m") | | $(plus "$m" "$o") | $goal |"
    done
    o=$(median one fill_longest_gap_ms) m=$(median many fill_longest_gap_ms)
    echo "| fill: longest gap between frames (ms) | — | $(value "$o") | | $(value "$m") | | | ≤ $((2 * FRAME_INTERVAL_MS)) |"
}

echo "bench/run.sh: $RUNS rounds at each of $SIZES; settle $((SETTLE_MS / 1000)) s, idle $((IDLE_MS / 1000)) s per start" >&2
for size in $SIZES; do
    mkdir -p "$WORK/$size"
    start_xvfb "$size"
    # One start of each first, unmeasured: the disk cache and the font cache warm up.
    for kind in bare clock music quiet; do measure "$kind" 0 "$WORK/$size/warm-up"; done
    for run in $(seq "$RUNS"); do
        echo "  $size: round $run of $RUNS" >&2
        for kind in bare clock music quiet; do measure "$kind" "$IDLE_MS" "$WORK/$size/$kind.$run"; done
    done
    stop_xvfb
    report
done

if [ -n "$MONITORS" ]; then
    MONITOR_COUNT="${MONITORS% *}" MONITOR_SIZE="${MONITORS#* }"
    size="$((${MONITOR_SIZE%x*} * MONITOR_COUNT))x${MONITOR_SIZE#*x}"
    mkdir -p "$WORK/$size"
    start_xvfb "$size"
    monitors 1
    for kind in bare one many; do measure "$kind" 0 "$WORK/$size/warm-up"; done
    for run in $(seq "$RUNS"); do
        echo "  $MONITORS monitors: round $run of $RUNS" >&2
        for kind in bare one many; do measure "$kind" "$IDLE_MS" "$WORK/$size/$kind.$run"; done
    done
    stop_xvfb
    report_monitors
fi
