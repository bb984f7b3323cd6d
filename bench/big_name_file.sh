#!/usr/bin/env bash
# Start-up with a name-day file of one 50 MB line in place of the installed one:
# time from exec to the mapped window and the peak resident memory of the run,
# on Xvfb, median of the runs. Run after ./test or ./run has built:
#     bash bench/big_name_file.sh [runs] [installation folder]
# The installation folder defaults to this build's; give another build's to
# compare. Prints one line per figure.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
RUNS="${1:-5}"
SOURCE_INSTALL="${2:-$ROOT/build/drive_c/Program Files/Варлон/Оревин}"

if [ -z "${BENCH_INSIDE_XVFB:-}" ]; then
    export BENCH_INSIDE_XVFB=1
    exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
INSTALL="$WORK/drive_c/Program Files/Варлон/Оревин"
mkdir -p "$(dirname "$INSTALL")"
cp -a "$SOURCE_INSTALL" "$INSTALL"
head -c $((50 * 1024 * 1024)) /dev/zero | tr '\0' x >"$INSTALL/Data/name.txt"
export OREVIN_DRIVE_C="$WORK/drive_c" SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

for _ in $(seq "$RUNS"); do
    start=$(date +%s%N)
    (cd "$INSTALL" && exec /usr/bin/time -f %M -o "$WORK/peak" ./orevin) &
    timer=$!
    for _ in $(seq 5000); do
        xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1 && break
        sleep 0.002
    done
    echo $((($(date +%s%N) - start) / 1000000)) >>"$WORK/window-ms"
    program="$(pgrep -P "$timer" || true)"
    [ -z "$program" ] || kill -TERM "$program"
    wait "$timer" || true
    cat "$WORK/peak" >>"$WORK/peak-kib"
done
echo "start-up to a mapped window, 50 MB one-line name file: $(median <"$WORK/window-ms") ms"
echo "peak resident memory of the run: $(($(median <"$WORK/peak-kib") / 1024)) MiB"
