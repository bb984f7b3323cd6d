#!/usr/bin/env bash
# The calendar on weston with no X11 display at all: it starts on Wayland
# itself (no QT_QPA_PLATFORM needed), full screen over weston's panel, laid
# out for the output's size, and SIGTERM ends it with code 0, the desktop and
# its panel shown again.
source "$(dirname "$0")/wayland.sh"

steps() {
    STATE="$WORK/state.txt"
    start_weston 1920 1080

    start_orevin_on "2026-03-04 12:00:00" OREVIN_STATE_FILE="$STATE"
    wait_calendar weston_screenshot "$WORK/shown.png" "weston"
    expect_wayland_window 1920 1080 "weston"
    # Laid out for 1920 x 1080: the ship in the bottom-right corner.
    expect_field Image2 2 "1829,1009,91,71"
    [ "$(weston_panel_pixels "$WORK/shown.png")" -lt 50 ] || fail "weston's panel shows above the calendar"

    kill -TERM "$ORE_PID"
    wait_exit 30
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after SIGTERM"
    # The compositor shows the desktop again a few frames after the window went.
    within 30 desktop_back || fail "the panel did not come back, or the calendar is still shown"
}

# desktop_back: weston's panel is shown and no calendar.
desktop_back() {
    weston_screenshot "$WORK/after.png" &&
        [ "$(weston_panel_pixels "$WORK/after.png")" -gt 1000 ] &&
        [ "$(count_colour "$WORK/after.png" 255 255 0)" -lt 10 ]
}

wayland_main steps
