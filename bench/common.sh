# Sourced by the benchmark scripts that watch the program with the probe:
# checks that ./test or ./run has configured build/, builds the program, the
# bare window and the probe, and names them.
#     bench_prepare NAME      # NAME for the messages, e.g. bench/run.sh
bench_prepare() {
    local name="$1"
    if [ ! -f "$BUILD/CMakeCache.txt" ]; then
        echo "$name: build/ is not configured; run ./test or ./run first" >&2
        exit 1
    fi
    if ! pkg-config --exists xcb-damage; then
        echo "$name: the probe needs libxcb-damage0-dev; ./test or ./run installs it" >&2
        exit 1
    fi
    # Configured again so the probe's target appears once its package is installed.
    cmake -S "$ROOT" -B "$BUILD" >/dev/null
    cmake --build "$BUILD" --target orevin bench_bare_window bench_window_probe -j "$(nproc)" >/dev/null
    INSTALL_DIR="$BUILD/drive_c/Program Files/Варлон/Оревин"
    PROBE="$BUILD/bench/bench_window_probe"
    BARE="$BUILD/bench/bench_bare_window"
}

# bench_quiet_screen WxH: a work folder WORK (gone at the end, with the
# server), the installation's Data/ alone in WORK/quiet (the calendar without
# its music), and an Xvfb of that size as DISPLAY, never reset between
# starts (see run.sh).
bench_quiet_screen() {
    WORK="$(mktemp -d)"
    XVFB_PID=""
    trap '[ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT
    export OREVIN_DRIVE_C="$BUILD/drive_c" SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR" "$WORK/quiet"
    cp -r "$INSTALL_DIR/Data" "$WORK/quiet/"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 200); do [ -s "$WORK/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(head -n 1 "$WORK/display")"
}

# bench_median FORMAT: the median of the numbers on stdin, one a line, printed
# with awk's printf FORMAT; nothing when there are none.
bench_median() {
    sort -g | awk -v format="$1" '{ v[NR] = $1 }
        END { if (NR) printf format, (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
