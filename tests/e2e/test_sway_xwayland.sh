#!/usr/bin/env bash
# sway with XWayland and two outputs, the session most sway users have: the
# calendar on the first output, laid out for it, and the second covered by
# the background picture, whether Qt draws on Wayland itself or on X11
# through XWayland; no cover ever above the calendar. A character key ends
# it with code 0 and the cover goes with it.
source "$(dirname "$0")/wayland.sh"

DAY="2026-03-04 12:00:00"

# on_both_outputs WHAT PLATFORM [NAME=VALUE ...]
on_both_outputs() {
    local what="$1" platform="$2"
    shift 2
    start_orevin_on "$DAY" OREVIN_STATE_FILE="$STATE" "$@"
    wait_calendar grim_screenshot "$WORK/shown.png" "$what"
    dump_state
    expect_field platform 2 "$platform"
    expect_field window 2 "0,0,1024,768"
    wait_output 800x600+1024+0 covered "$what"
    convert "$WORK/two.png" -crop 1024x768+0+0 +repage "$WORK/first.png"
    [ "$(count_colour "$WORK/first.png" 255 255 0)" -gt 10 ] || fail "$what: a cover hides the calendar"

    type_keys x
    wait_exit 30
    [ "$EXIT_CODE" = 0 ] || fail "$what: exit code $EXIT_CODE after a key"
    wait_output 800x600+1024+0 uncovered "$what: the cover after the end"
}

steps() {
    STATE="$WORK/state.txt"
    SWAY_XWAYLAND=force start_sway "output HEADLESS-1 mode 1024x768 position 0 0"
    swaymsg create_output >/dev/null
    swaymsg output HEADLESS-2 mode 800x600 position 1024 0 >/dev/null
    use_xwayland
    on_both_outputs "a Wayland session" wayland XDG_SESSION_TYPE=wayland
    on_both_outputs "X11 through XWayland" xcb QT_QPA_PLATFORM=xcb
}

wayland_main steps
