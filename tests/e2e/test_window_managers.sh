#!/usr/bin/env bash
# Above all windows under every window manager Debian ships, and none: a
# panel (a dock window with a strut, always on top) and an always-on-top
# window shown before the start, and a window opened after it that asks for
# the focus and the top, all stay under the calendar, which covers the whole
# screen; a key pressed wherever the focus went ends the calendar, and the
# window that asked for the focus gets none.
#
# Each window manager gets an X server of its own: the script runs itself
# once per row.
SCREEN_SIZE=1024x768

source "$(dirname "$0")/lib.sh"
per_window_manager none xfwm4 xfwm4-compositor openbox marco mutter fluxbox icewm

TOOL="$OREVIN_BUILD_DIR/tests/desktop_window"

# desktop_window KIND NAME R G B X Y W H: one of the desktop's windows; its
# output goes to $WORK/NAME.out.
desktop_window() {
    local kind="$1" name="$2"
    shift 2
    "$TOOL" "$kind" "$@" >"$WORK/$name.out" 2>&1 &
    PIDS+=($!)
    wait_line "$WORK/$name.out" mapped
}

steps() {
    start_window_manager "$WM_RUN"
    desktop_window dock panel 13 117 61 0 0 1024 40
    desktop_window above on-top 201 17 144 600 400 300 200

    start_orevin_on "2026-03-04 12:00:00"
    wait_window
    CALENDAR="$WINDOW"
    desktop_window focus later 37 59 211 100 400 200 150
    wait_line "$WORK/later.out" settled
    wait_topmost "$CALENDAR" "$WM_RUN"
    wait_geometry "$CALENDAR" "0,0 1024x768" "$WM_RUN"

    screenshot "$WORK/shot.png"
    local row colour name shown
    # Colours no calendar has.
    for row in "13 117 61:the panel" "201 17 144:the always-on-top window" "37 59 211:the window opened later"; do
        colour="${row%%:*}"
        name="${row#*:}"
        # shellcheck disable=SC2086
        shown="$(count_colour "$WORK/shot.png" $colour)"
        [ "$shown" -lt 20 ] || fail "$WM_RUN: $name shows over the calendar ($shown pixels)"
    done
    [ "$(count_colour "$WORK/shot.png" 255 255 0)" -gt 10 ] || fail "$WM_RUN: no today mark on the screen"

    # To whatever window has the focus now.
    xdotool key --clearmodifiers x
    wait_exit 30
    [ "$EXIT_CODE" = 0 ] || fail "$WM_RUN: exit code $EXIT_CODE after a key"
    ! grep -qx key "$WORK/later.out" || fail "$WM_RUN: the window opened later got the key"
}

e2e_main steps
