#!/usr/bin/env bash
# The calendar on sway without XWayland: full screen above sway's bar and
# above a window opened after the start, which gets neither the screen nor
# the keys, and laid out afresh when its output changes size; with two
# outputs the calendar on the first, laid out for it, and the second covered
# by the background picture, both gone at the end. A character key ends it,
# another key does not, and so does SIGTERM, each with code 0; started by
# swayidle as the README's recipe has it, it shows on idle and ends on a key.
source "$(dirname "$0")/wayland.sh"

DAY="2026-03-04 12:00:00"

# top_brightness SHOT: how bright, 0 to 255, the top rows of the first output
# are left of the calendar's caption: the bar is black there.
top_brightness() {
    convert "$1" -crop 200x16+100+0 +repage -colorspace Gray -format '%[fx:int(mean*255)]' info:
}

start_calendar() {
    start_orevin_on "$DAY" OREVIN_STATE_FILE="$STATE"
    wait_calendar grim_screenshot "$WORK/shown.png" "$1"
}

# windows: how many windows sway manages.
windows() {
    swaymsg -t get_tree | grep -c '"shell": "xdg_shell"' || true
}

# bar_shown: sway's bar is on the screen, in $WORK/desktop.png.
bar_shown() {
    grim_screenshot "$WORK/desktop.png" && [ "$(top_brightness "$WORK/desktop.png")" -lt 30 ]
}

one_output() {
    # swaybar is started by sway and shows a moment later.
    within 60 bar_shown || fail "no bar to cover"

    start_calendar "one output"
    expect_wayland_window 1024 768 "one output"
    expect_field Image2 2 "933,697,91,71"
    [ "$(top_brightness "$WORK/shown.png")" -gt 100 ] || fail "sway's bar shows above the calendar"
    type_keys Left F5
    expect_running 1 "a key without a character ended it"
    type_keys x
    wait_exit 30
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after a key"
}

# The output's mode changed while it shows: laid out as a start at the new size.
output_resized() {
    start_calendar "output resized"
    swaymsg output HEADLESS-1 mode 800x600 >/dev/null
    for _ in $(seq 1 100); do
        dump_state
        [ "$(field window 2)" = "0,0,800,600" ] && break
        sleep 0.2
    done
    expect_field window 2 "0,0,800,600"
    expect_field Image2 2 "709,529,91,71"
    swaymsg output HEADLESS-1 mode 1024x768 >/dev/null
    type_keys x
    wait_exit 30
}

window_opened_later() {
    start_calendar "a window opened later"
    weston-simple-shm >/dev/null 2>&1 &
    local other=$!
    PIDS+=("$other")
    for _ in $(seq 1 100); do
        [ "$(windows)" -ge 2 ] && break
        sleep 0.2
    done
    [ "$(windows)" -ge 2 ] || fail "the other window did not open"
    sleep 1
    grim_screenshot "$WORK/later.png"
    [ "$(count_colour "$WORK/later.png" 255 255 0)" -gt 10 ] || fail "the window opened later covers the calendar"
    type_keys x
    wait_exit 30
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after a key with another window open"
    kill "$other"
}

two_outputs() {
    swaymsg create_output >/dev/null
    swaymsg output HEADLESS-2 mode 800x600 position 1024 0 >/dev/null
    start_calendar "two outputs"
    expect_wayland_window 1024 768 "two outputs"
    wait_output 800x600+1024+0 covered "two outputs"
    convert "$WORK/two.png" -crop 1024x768+0+0 +repage "$WORK/first.png"
    [ "$(count_colour "$WORK/first.png" 255 255 0)" -gt 10 ] || fail "no calendar on the first output"

    kill -TERM "$ORE_PID"
    wait_exit 30
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after SIGTERM"
    wait_output 800x600+1024+0 uncovered "the cover after the end"
}

# The README's line for sway's configuration, given to sway as its own
# command (exec) with a second for the five minutes, the installed program
# first on PATH and the clock faked for swayidle and what it starts: after a
# second without input the calendar shows, a key ends it, swayidle runs on
# and shows it again after the next idle second; swayidle ended, a key ends
# the last one and nothing of the recipe is left.
started_by_swayidle() {
    install_program "$SWAY_FOLDER/prefix"
    clock_on "$DAY"
    swaymsg exec "env PATH=$(printf '%q' "$PATH") $(printf '%q ' "${CLOCK_ON[@]}")swayidle -w timeout 1 orevin" >/dev/null
    within 60 started_by_host || fail "swayidle did not start the program: $(tail -n 5 "$WORK/sway.log")"
    wait_calendar grim_screenshot "$WORK/idle.png" "started by swayidle"
    type_keys x
    within 30 none_running "$ORE_PID" || fail "started by swayidle: a key did not end it"
    swayidle_in_sway || fail "swayidle ended with the calendar"

    local first="$ORE_PID"
    within 60 started_again "$first" || fail "swayidle did not start the program after the next idle time"
    wait_calendar grim_screenshot "$WORK/again.png" "started again by swayidle"
    kill "$SWAYIDLE"
    type_keys x
    within 30 none_running "$ORE_PID" "$SWAYIDLE" || fail "the program or swayidle still runs"
    started_by_host && fail "a copy of the program is left"
    return 0
}

# started_again PID: the host has started a copy other than PID (ORE_PID).
started_again() {
    started_by_host && [ "$ORE_PID" != "$1" ]
}

# swayidle_in_sway: SWAYIDLE is the swayidle this test's sway started (it has
# sway's runtime folder); other tests run theirs.
swayidle_in_sway() {
    local pid
    for pid in $(pgrep -x swayidle); do
        if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$SWAY_FOLDER"; then
            SWAYIDLE="$pid"
            PIDS+=("$pid")
            return 0
        fi
    done
    return 1
}

steps() {
    STATE="$WORK/state.txt"
    start_sway "output HEADLESS-1 mode 1024x768 position 0 0" \
        "bar {" "    position top" "}"
    one_output
    output_resized
    window_opened_later
    started_by_swayidle
    two_outputs
}

wayland_main steps
