#!/usr/bin/env bash
# Where the start-up's wall-clock time goes, phase by phase, for the bare Qt
# window and the calendar with and without music, on Xvfb:
#
#     bash bench/phases.sh [runs]         # default 5; needs strace
#
# Each start runs under strace (only execve, openat and connect, filtered in
# the kernel, so it adds little); the files the program opens mark where one
# phase ends and the next begins, and bench_window_probe adds when the window
# maps and when its first picture lands. Prints the median of each phase.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build"
RUNS="${1:-5}"
SIZE="${BENCH_SIZE:-1920x1080}"

command -v strace >/dev/null || { echo "bench/phases.sh: needs strace (apt-get install strace)" >&2; exit 1; }
source "$ROOT/bench/common.sh"
bench_prepare bench/phases.sh
WORK="$(mktemp -d)"
XVFB_PID="" PROBE_PID=""
cleanup() {
    [ -n "$PROBE_PID" ] && kill "$PROBE_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    [ -n "${BENCH_KEEP:-}" ] && echo "kept: $WORK" >&2 || rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

export OREVIN_DRIVE_C="$BUILD/drive_c" SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$WORK/quiet"
cp -r "$INSTALL_DIR/Data" "$WORK/quiet/"

Xvfb -displayfd 3 -screen 0 "${SIZE}x24" -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 200); do [ -s "$WORK/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$WORK/display")"

measure() {
    local kind="$1" out="$2" folder title program
    case "$kind" in
    bare) folder="$WORK" title="Bare" program="$BUILD/bench/bench_bare_window" ;;
    music) folder="$INSTALL_DIR" title="Form1" program="$INSTALL_DIR/orevin" ;;
    quiet) folder="$WORK/quiet" title="Form1" program="$INSTALL_DIR/orevin" ;;
    esac
    (cd "$folder" && exec "$PROBE" --title "$title" --settle 500 --idle 0 -- \
        strace -f -ttt --seccomp-bpf -e trace=execve,openat,connect -e signal=none -o "$out.strace" "$program") \
        >"$out" 2>"$out.err" &
    PROBE_PID=$!
    wait "$PROBE_PID" || { echo "bench/phases.sh: $kind failed:" >&2; cat "$out.err" >&2; exit 1; }
    PROBE_PID=""
}

# The moments of one start, in seconds since the epoch, as "name time" lines:
# the first file of each kind the program's main thread opens, then the probe's.
moments() {
    local out="$1"
    awk '
        NR == 1 { main = $1 }
        $1 != main { next }
        function mark(name) { if (!(name in seen)) { seen[name] = 1; print name, $2 } }
        /execve\(/ { mark("exec") }
        /qt6\/plugins\/platforms"/ { mark("qt_core") }
        /connect\(.*X11-unix/ { mark("x_connect") }
        /plugins\/platforminputcontexts"/ { mark("x_ready") }
        /"\/etc\/fonts\/fonts.conf"/ { mark("fontconfig") }
        /\.ttf"/ && ("fontconfig" in seen) { mark("first_font") }
        /plugins\/imageformats"/ { mark("image_plugins") }
        /openat\(.*drive_c\/Program Files\/[^\/"]*", O_RDONLY\|O_CLOEXEC\|O_DIRECTORY/ { mark("installation_check") }
        /Data\/orevin.jpg"/ { mark("picture") }
        /\/muz"/ { mark("music_folder") }
        /muz\/orevin.mid"/ { mark("music_file") }
        /Data\/name.txt"/ { mark("name_days") }
    ' "$out.strace"
    awk -F= '
        $1 == "start_epoch_s" { start = $2 }
        $1 == "map_ms" { printf "mapped %.6f\n", start + $2 / 1000 }
        $1 == "readable_ms" { printf "first_picture %.6f\n", start + $2 / 1000 }
    ' "$out"
}

# The phases as "label|from|to" rows, where "to" may name a second mark to use
# when the first is missing; a phase whose marks are missing is left out.
PHASES=(
    "process start, dynamic linking, QCoreApplication|exec|qt_core"
    "xcb platform plugin, X connection|qt_core|x_ready"
    "rest of QApplication, first text measured|x_ready|fontconfig"
    "fontconfig configuration and caches, Qt font database|fontconfig|first_font"
    "window model: measuring 547 captions|first_font|image_plugins"
    "widgets: icons, the label layer, 4 images|image_plugins|installation_check"
    "installation check, instance lock|installation_check|picture"
    "background decode, layout, label walk, feasts (without music: and the music look-up)|picture|music_folder,name_days"
    "audio device: SDL and mixer (D-Bus look-up)|music_folder|music_file"
    "soundfont load, MIDI start|music_file|name_days"
    "name days, show: native window, map|name_days|mapped"
    "X ready to window mapped (all of the above)|x_ready|mapped"
    "map to first picture (first paint)|mapped|first_picture"
    "total: launch to first picture|exec|first_picture"
)

for run in $(seq "$RUNS"); do
    echo "  round $run of $RUNS" >&2
    for kind in bare music quiet; do
        measure "$kind" "$WORK/$kind.$run"
        moments "$WORK/$kind.$run" >"$WORK/$kind.$run.moments"
    done
done

# phase_ms KIND FROM TO: the median over the runs, empty if the marks are missing.
phase_ms() {
    for file in "$WORK/$1".*.moments; do
        awk -v from="$2" -v to="$3" '
            { t[$1] = $2 }
            END {
                split(to, ends, ",")
                end = (ends[1] in t) ? ends[1] : ends[2]
                if ((from in t) && (end in t)) printf "%.1f\n", (t[end] - t[from]) * 1000
            }
        ' "$file"
    done | bench_median "%.0f"
}

echo
echo "Start-up phases on Xvfb $SIZE, milliseconds, median of $RUNS runs each (under strace):"
echo
echo "| phase | bare Qt window | Оревин with music | Оревин without music |"
echo "|---|---|---|---|"
for row in "${PHASES[@]}"; do
    IFS='|' read -r label from to <<<"$row"
    b=$(phase_ms bare "$from" "$to") m=$(phase_ms music "$from" "$to") q=$(phase_ms quiet "$from" "$to")
    [ -z "$b$m$q" ] && continue
    echo "| $label | ${b:-—} | ${m:-—} | ${q:-—} |"
done
