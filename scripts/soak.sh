#!/usr/bin/env bash
# A long run of the installed program with the clock sped up by libfaketime:
# every faked hour it samples resident memory and the CPU time spent, collects
# stderr, and at the end dumps what the screen shows.
#     bash scripts/soak.sh                 # 24 faked hours from 2026-12-31 12:00, x200 (about 7 minutes)
#     bash scripts/soak.sh --short         # 2 faked hours across New Year's midnight (./test runs this)
#     SOAK_HOURS=48 SOAK_SPEED=400 SOAK_START="2026-12-31 00:00:00" bash scripts/soak.sh
# Fails when resident memory grows by 1 MiB or more after the first hour, or
# when anything reaches stderr. Figures and the final screen go to build/soak/.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/tests/support/faked_clock.sh"
BUILD="$ROOT/build"
OUT="$BUILD/soak"

if [ "${1:-}" = "--short" ]; then
    : "${SOAK_HOURS:=2}" "${SOAK_START:=2026-12-31 23:00:00}"
fi
HOURS="${SOAK_HOURS:-24}"
SPEED="${SOAK_SPEED:-200}"
START="${SOAK_START:-2026-12-31 12:00:00}"

# The date the screen should show at the end, dd.mm.yyyy.
END_DATE="$(date -d "$START $HOURS hours" +%d.%m.%Y)"

# The final screen shows the day and year the faked clock has reached.
assert_new_day() {
    local state="$1"
    # The date line.
    awk -F'\t' -v want="$END_DATE" '$1 == "Label114" && index($8, want) { found = 1 } END { exit !found }' "$state" ||
        soak_fail "the date line does not show $END_DATE"
    # The today mark: one framed day cell, showing the day. Its tooltip is
    # "Сегодня dd.mm.yyyy" unless a holiday's name replaces it (1 January).
    local day="${END_DATE%%.*}"
    awk -F'\t' -v day="$((10#$day))" '$1 ~ /^Label[0-9]+\(/ && $6 == 1 { framed++; if ($8 == day) right++ }
        END { exit !(framed == 1 && right == 1) }' "$state" ||
        soak_fail "not one framed day cell showing day $day of $END_DATE"
}

soak_fail() {
    echo "SOAK FAIL: $*" >&2
    exit 1
}

if [ -z "${SOAK_INSIDE_XVFB:-}" ]; then
    cmake --build "$BUILD" --target orevin -j "$(nproc)" >/dev/null
    export SOAK_INSIDE_XVFB=1
    exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

mkdir -p "$OUT"
WORK="$(mktemp -d)"
touch "$WORK/started"
PID=""
soak_cleanup() {
    if [ -n "$PID" ]; then
        kill -9 "$PID" 2>/dev/null || true
        wait "$PID" 2>/dev/null || true
    fi
    remove_faked_clock_leftovers "$WORK/started"
    rm -rf "$WORK"
}
trap soak_cleanup EXIT
export OREVIN_DRIVE_C="$BUILD/drive_c" SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
INSTALL_DIR="$OREVIN_DRIVE_C/Program Files/Варлон/Оревин"
STATE="$OUT/state.txt"
STDERR="$OUT/stderr.txt"
FIGURES="$OUT/figures.txt"
TICKS_PER_SECOND="$(getconf CLK_TCK)"

# The monotonic clock is faked too, so timers fire as often per faked hour as
# in a real one.
(cd "$INSTALL_DIR" && exec env LD_PRELOAD="$FAKED_CLOCK_LIBRARY" \
    FAKETIME="@$START x$SPEED" FAKETIME_NO_CACHE=1 OREVIN_STATE_FILE="$STATE" ./orevin) 2>"$STDERR" &
PID=$!

for _ in $(seq 1 150); do
    xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1 && break
    kill -0 "$PID" 2>/dev/null || soak_fail "the program ended before its window showed"
    sleep 0.1
done

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$PID/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$PID/stat"; }

hour_seconds="$(awk -v s="$SPEED" 'BEGIN { printf "%.3f", 3600 / s }')"
printf 'faked hour\tfaked time\tresident KiB\tCPU ms in the hour\n' | tee "$FIGURES"
previous_cpu="$(cpu_ticks)"
first_hour_rss=""
peak_growth=0
for hour in $(seq 1 "$HOURS"); do
    sleep "$hour_seconds"
    kill -0 "$PID" 2>/dev/null || soak_fail "the program ended in faked hour $hour"
    rss="$(rss_kib)"
    cpu="$(cpu_ticks)"
    printf '%d\t%s\t%d\t%d\n' "$hour" "$(date -d "$START $hour hours" '+%F %T')" "$rss" \
        $(((cpu - previous_cpu) * 1000 / TICKS_PER_SECOND)) | tee -a "$FIGURES"
    previous_cpu="$cpu"
    if [ -z "$first_hour_rss" ]; then
        first_hour_rss="$rss"
    elif [ $((rss - first_hour_rss)) -gt "$peak_growth" ]; then
        peak_growth=$((rss - first_hour_rss))
    fi
done

rm -f "$STATE"
kill -USR1 "$PID"
for _ in $(seq 1 50); do [ -s "$STATE" ] && break; sleep 0.1; done
[ -s "$STATE" ] || soak_fail "no state dump at the end"
import -window root "$OUT/screen.png"
echo "end of the soak, faked $END_DATE: date line '$(awk -F'\t' '$1 == "Label114" { print $8 }' "$STATE")'," \
    "names '$(awk -F'\t' '$1 == "Label113" { print substr($8, 1, 60) }' "$STATE")'"

window="$(xdotool search --name '^Form1$' | head -n 1)"
xdotool windowfocus --sync "$window" key --clearmodifiers x 2>/dev/null || xdotool key x
set +e
wait "$PID"
code=$?
set -e
PID=""
[ "$code" = 0 ] || soak_fail "exit code $code"

[ "$peak_growth" -lt 1024 ] || soak_fail "resident memory grew by $peak_growth KiB after the first hour"
[ ! -s "$STDERR" ] || soak_fail "stderr: $(head -n 5 "$STDERR")"
assert_new_day "$STATE"
echo "soak: $HOURS faked hours, growth after the first hour $peak_growth KiB; figures in $FIGURES"
