#!/usr/bin/env bash
# Two monitors side by side: the calendar is on the primary one (here the
# right one), laid out for its size, and the other monitor is covered by the
# background picture above all windows; a click or a character key on the
# cover ends the program. With one monitor there is no cover.
#
# The two monitors: Xephyr, on the test's Xvfb, with two 640 x 480 screens
# joined by Xinerama, and a RandR monitor for the right one; Qt sees a screen
# per RandR monitor.
SCREEN_SIZE=1280x480
source "$(dirname "$0")/lib.sh"

# wait_cover: COVER is the window over the left monitor.
wait_cover() {
    wait_window '^Оревин$'
    COVER="$WINDOW"
    [ "$(geometry_of "$COVER")" = "0,0 640x480" ] || fail "the cover is at $(geometry_of "$COVER")"
}

start_on_two() {
    start_orevin_on "2026-03-04 12:00:00" OREVIN_STATE_FILE="$STATE"
    wait_window
    CALENDAR="$WINDOW"
    wait_cover
}

steps() {
    STATE="$WORK/state.txt"
    start_xephyr 640x480 640x480
    plug_monitor '*right'

    start_on_two
    [ "$(geometry_of "$CALENDAR")" = "640,0 640x480" ] || fail "the calendar is at $(geometry_of "$CALENDAR")"
    sleep 1.5
    dump_state
    expect_field window 2 "640,0,640,480"
    # Laid out for 640 x 480: the ship in its bottom-right corner, the clock
    # on September's Tuesday row, 144 pixels above the canvas's.
    expect_field Image2 2 "549,409,91,71"
    [ "$(field Label12 2 | cut -d, -f2)" = 456 ] || fail "the clock is at $(field Label12 2)"

    screenshot "$WORK/two.png"
    convert "$WORK/two.png" -crop 640x480+0+0 +repage "$WORK/left.png"
    convert "$WORK/two.png" -crop 640x480+640+0 +repage "$WORK/right.png"
    local unlike
    unlike="$(percent_unlike "$WORK/left.png" "$OREVIN_INSTALL_DIR/Data/orevin.jpg")"
    [ "$unlike" -lt 5 ] || fail "the left monitor is not covered by the background ($unlike% differs)"
    [ "$(count_colour "$WORK/right.png" 255 255 0)" -gt 10 ] || fail "no today mark on the right monitor"

    # A click on the cover ends the program.
    click_at 320 240
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after a click on the cover"

    # A key without a character leaves it running; a character key ends it.
    start_on_two
    WINDOW="$COVER"
    press Left F5
    expect_running 0.7 "a key without a character on the cover ended it"
    press x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after a key on the cover"

    # One monitor (Xephyr's first): the calendar over it, no cover.
    unplug_monitor
    start_orevin
    wait_window
    [ "$(geometry_of "$WINDOW")" = "0,0 640x480" ] || fail "one monitor: the calendar is at $(geometry_of "$WINDOW")"
    sleep 0.5
    xdotool search --onlyvisible --name '^Оревин$' >/dev/null 2>&1 && fail "a cover with one monitor"
    press x
    wait_exit
}

e2e_main steps
