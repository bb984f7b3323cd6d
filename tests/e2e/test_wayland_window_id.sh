#!/usr/bin/env bash
# A window id is an X11 window whatever the session: in a Wayland session
# with XWayland (here weston beside the test's Xvfb, XDG_SESSION_TYPE=wayland,
# QT_QPA_PLATFORM=wayland as some users set it) --window-id draws the
# calendar into that window through X11 and SIGTERM ends it with code 0.
# Without any X11 display it says so in one line, exit code 1.
SCREEN_SIZE=1024x768
source "$(dirname "$0")/wayland.sh"

host() {
    echo "$*" >&"${HOST[1]}"
    read -r HOST_ANSWER <&"${HOST[0]}" || fail "the window maker did not answer '$*'"
}

steps() {
    STATE="$WORK/state.txt"
    start_weston 1024 768
    coproc HOST { exec "$OREVIN_BUILD_DIR/tests/host_window"; }
    PIDS+=("$HOST_PID")
    host open 800 600
    local window="$HOST_ANSWER"

    start_orevin_on "2026-03-04 12:00:00" OREVIN_STATE_FILE="$STATE" XDG_SESSION_TYPE=wayland \
        QT_QPA_PLATFORM=wayland -- --window-id "$window"
    for _ in $(seq 1 150); do
        [ "$(child_geometry "$window")" = "800x600+0+0" ] && break
        kill -0 "$ORE_PID" 2>/dev/null || fail "the program ended before it filled the window"
        sleep 0.1
    done
    [ "$(child_geometry "$window")" = "800x600+0+0" ] || fail "window $window holds '$(child_geometry "$window")'"
    sleep 1
    dump_state
    expect_field platform 2 xcb
    expect_field window 2 "0,0,800,600"
    screenshot "$WORK/host.png"
    convert "$WORK/host.png" -crop 800x600+0+0 +repage "$WORK/window.png"
    [ "$(count_colour "$WORK/window.png" 255 255 0)" -gt 10 ] || fail "no today mark in the host window"
    weston_screenshot "$WORK/weston.png"
    [ "$(count_colour "$WORK/weston.png" 255 255 0)" = 0 ] || fail "a calendar shows on weston too"

    kill -TERM "$ORE_PID"
    wait_exit 30
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after SIGTERM"

    # The same session without its X11 display.
    local err="$WORK/err"
    start_orevin XDG_SESSION_TYPE=wayland DISPLAY= -- --window-id "$window" 2>"$err"
    wait_exit 30
    [ "$EXIT_CODE" = 1 ] || fail "without X11: exit code $EXIT_CODE"
    [ "$(cat "$err")" = "orevin: нет дисплея X11 (переменная DISPLAY не задана), календарь показать негде" ] ||
        fail "without X11: '$(cat "$err")'"
}

e2e_main steps
