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
    cmake --build "$BUILD" --target orevin bench_bare_window bench_window_probe -j 2 >/dev/null
    INSTALL_DIR="$BUILD/drive_c/Program Files/Варлон/Оревин"
    PROBE="$BUILD/bench/bench_window_probe"
    BARE="$BUILD/bench/bench_bare_window"
}
