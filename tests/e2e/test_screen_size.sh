#!/usr/bin/env bash
# The screen's size changes while the calendar shows (xrandr, as a laptop
# docked or a resolution chosen): the window covers the new screen at once
# and is laid out as a start at that size lays it out, shrinking (800 x 600:
# the date line moves up with the rest) and growing again, with and without
# a window manager.
#
# Each window manager gets an X server of its own: the script runs itself
# once per row. The server starts at its largest size; RandR cannot grow
# Xvfb's screen beyond it. The server never resets (lib.sh), so it never
# starts afresh at its first size when its last client leaves.
SCREEN_SIZE=1280x1024

source "$(dirname "$0")/lib.sh"
per_window_manager none openbox

# resize_screen W H: the screen's one output and the screen become W x H.
resize_screen() {
    local mode="${1}x${2}"
    if ! xrandr | grep -q "^ *$mode "; then
        xrandr --newmode "$mode" 60 "$1" $(($1 + 8)) $(($1 + 16)) $(($1 + 24)) "$2" $(($2 + 1)) $(($2 + 2)) $(($2 + 3))
        xrandr --addmode screen "$mode"
    fi
    xrandr --output screen --mode "$mode" --fb "$mode"
}

# feast_line_centred: in the last dump the feast line is centred across the
# window, as its timer's first tick after the fill puts it.
feast_line_centred() {
    awk -F'\t' '$1 == "window" { split($2, w, ","); width = w[3] }
        $1 == "Label115" { split($2, r, ","); left = r[1]; wide = r[3] }
        END { d = left - (width - wide) / 2; exit !(d <= 1 && d >= -1) }' "$STATE"
}

# settled_dump OUT: the program's state once the months have filled in and the
# feast line has been centred by its timer (two dumps in a row alike, the first
# at least five seconds after the start), the clock's time left out.
settled_dump() {
    local before=""
    while [ $((SECONDS - STARTED)) -lt 5 ]; do sleep 0.5; done
    for _ in $(seq 1 60); do
        dump_state
        awk -F'\t' -v OFS='\t' '$1 == "Label12" { $8 = "" } { print }' "$STATE" >"$1"
        [ -n "$before" ] && feast_line_centred && cmp -s "$before" "$1" && return 0
        cp "$1" "$WORK/before.txt"
        before="$WORK/before.txt"
        sleep 0.5
    done
    fail "the months never settled"
}

start_calendar() {
    start_orevin_on "2026-03-04 12:00:00" OREVIN_STATE_FILE="$STATE"
    STARTED=$SECONDS
    wait_window
    CALENDAR="$WINDOW"
}

# follow_to W H: the running calendar follows the screen to W x H; laid out
# as a start at that size, which then replaces it.
follow_to() {
    resize_screen "$1" "$2"
    wait_geometry "$CALENDAR" "0,0 ${1}x${2}" "$WM_RUN, screen ${1}x${2}"
    settled_dump "$WORK/followed.txt"
    screenshot "$WORK/followed.png"
    [ "$(identify -format '%wx%h' "$WORK/followed.png")" = "${1}x${2}" ] || fail "the screen is not ${1}x${2}"
    # Navy shows only where the window has no background painted.
    [ "$(count_colour "$WORK/followed.png" 0 40 80)" -lt 20 ] || fail "$WM_RUN, ${1}x${2}: unpainted window"
    [ "$(count_colour "$WORK/followed.png" 255 255 0)" -gt 10 ] || fail "$WM_RUN, ${1}x${2}: no today mark"
    press x
    wait_exit 30

    start_calendar
    settled_dump "$WORK/started.txt"
    diff "$WORK/started.txt" "$WORK/followed.txt" >"$WORK/layout.diff" ||
        fail "$WM_RUN, ${1}x${2}: laid out unlike a start at that size: $(head -n 6 "$WORK/layout.diff")"
}

steps() {
    STATE="$WORK/state.txt"
    start_window_manager "$WM_RUN"
    start_calendar
    follow_to 800 600
    # The date line on September's Friday row, as a start at 800 x 600 puts it.
    [ "$(field Label114 2 | cut -d, -f2)" -lt 600 ] || fail "the date line is off the screen at $(field Label114 2)"
    follow_to 1280 1024
    press x
    wait_exit 30
}

e2e_main steps
