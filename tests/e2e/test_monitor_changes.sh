#!/usr/bin/env bash
# Monitors plugged in and out while the calendar shows, with and without a
# window manager: the calendar moves to the primary monitor (a new one plugged
# in as primary, the old one back when that goes), the monitor it left is
# covered, a monitor plugged in beside it is covered, an unplugged one loses
# its cover; the calendar stays above its covers and everything else.
#
# Xephyr, on the test's Xvfb, with two 640 x 480 screens joined by Xinerama:
# at first one RandR monitor over the left screen; the right one is plugged in
# and out as a RandR monitor. Each window manager gets an X server of its own.
SCREEN_SIZE=1280x480

source "$(dirname "$0")/lib.sh"
per_window_manager none openbox xfwm4 marco fluxbox icewm

# expect_cover "X,Y WxH" WHAT: one cover, there.
expect_cover() {
    wait_window '^Оревин$' 30 "$2"
    wait_geometry "$WINDOW" "$1" "$2: the cover"
    [ "$(xdotool search --onlyvisible --name '^Оревин$' | wc -l)" = 1 ] || fail "$2: more than one cover"
}

expect_no_cover() {
    for _ in $(seq 1 300); do
        xdotool search --onlyvisible --name '^Оревин$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "$1: a cover is left"
}

# screen_shows LEFT RIGHT: whether each half of the screen shows what it
# should, calendar (the today mark) or cover (the background picture and no
# mark); NOT_SHOWN says what is missing when it does not.
screen_shows() {
    screenshot "$WORK/shot.png"
    local half side what x marks
    for half in "left:$1:0" "right:$2:640"; do
        IFS=: read -r side what x <<<"$half"
        convert "$WORK/shot.png" -crop "640x480+$x+0" +repage "$WORK/$side.png"
        marks="$(count_colour "$WORK/$side.png" 255 255 0)"
        if [ "$what" = calendar ]; then
            [ "$marks" -gt 10 ] || { NOT_SHOWN="no calendar on the $side monitor"; return 1; }
        elif [ "$marks" -ge 10 ]; then
            NOT_SHOWN="the $side monitor shows the calendar, not a cover"
            return 1
        elif [ "$(percent_unlike "$WORK/$side.png" "$OREVIN_INSTALL_DIR/Data/orevin.jpg")" -ge 5 ]; then
            NOT_SHOWN="the $side monitor is not covered by the background"
            return 1
        fi
    done
}

# expect_screen LEFT RIGHT WHAT: the screen shows that once the windows that
# moved or came have been drawn anew.
expect_screen() {
    within 15 screen_shows "$1" "$2" || fail "$3: $NOT_SHOWN"
}

steps() {
    start_xephyr 640x480 640x480
    start_window_manager "$WM_RUN"
    start_orevin_on "2026-03-04 12:00:00"
    wait_window
    CALENDAR="$WINDOW"
    wait_geometry "$CALENDAR" "0,0 640x480" "one monitor"

    plug_monitor '*right'
    wait_geometry "$CALENDAR" "640,0 640x480" "a primary plugged in"
    expect_cover "0,0 640x480" "a primary plugged in"
    wait_topmost "$CALENDAR" "a primary plugged in"
    expect_screen cover calendar "a primary plugged in"

    unplug_monitor
    wait_geometry "$CALENDAR" "0,0 640x480" "the primary unplugged"
    expect_no_cover "the primary unplugged"

    plug_monitor right
    expect_cover "640,0 640x480" "a monitor plugged in beside"
    wait_geometry "$CALENDAR" "0,0 640x480" "a monitor plugged in beside"
    wait_topmost "$CALENDAR" "a monitor plugged in beside"
    expect_screen calendar cover "a monitor plugged in beside"

    xdotool key --clearmodifiers x
    wait_exit 30
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after a key"
}

e2e_main steps
