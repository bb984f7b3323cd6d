#!/usr/bin/env bash
# The real program: it covers the screen, fills the year, marks today, and ends
# on a character key, a click on its background or SIGTERM, with exit code 0;
# other keys leave it running.
source "$(dirname "$0")/lib.sh"

steps() {
    STATE="$WORK/state.txt"
    start_orevin_on "2026-03-04 12:00:00" OREVIN_STATE_FILE="$STATE"
    wait_window
    read -r width height < <(xdotool getwindowgeometry --shell "$WINDOW" | awk -F= '/WIDTH|HEIGHT/ {print $2}' | paste -sd' ')
    [ "$width" = 1280 ] && [ "$height" = 1024 ] || fail "window is ${width}x${height}, not the whole screen"
    sleep 1.5
    screenshot "$WORK/filled.png"
    yellow="$(count_colour "$WORK/filled.png" 255 255 0)"
    [ "$yellow" -gt 10 ] || fail "no yellow today mark on the screen ($yellow pixels)"
    dump_state
    [ "$(grep -c '^Label' "$STATE")" = 547 ] || fail "not 547 labels"
    expect_field 'Label30(9)' 8 4
    expect_field 'Label30(9)' 6 1
    expect_field 'Label30(9)' 7 'Сегодня 04.03.2026'
    expect_field 'Label30(9)' 4 '#ffff00'
    expect_field 'Label30(5)' 8 ''
    expect_field 'Label30(35)' 8 30
    expect_field 'Label30(36)' 8 31
    expect_field Label114 8 '04.03.2026'

    press Left shift F5 Up
    expect_running 0.7 "a key without a character ended it"
    press x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after a character key"

    start_orevin
    wait_window
    sleep 0.5
    click_at 640 1015
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after a click on the background"

    start_orevin
    wait_window
    kill -TERM "$ORE_PID"
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after SIGTERM"
}

e2e_main steps
