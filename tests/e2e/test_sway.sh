#!/usr/bin/env bash
# The calendar on sway without XWayland: full screen above sway's bar and
# above a window opened after the start, which gets neither the screen nor
# the keys, and laid out afresh when its output changes size; with two
# outputs the calendar on the first, laid out for it, and the second covered
# by the background picture, both gone at the end. A character key ends it,
# another key does not, and so does SIGTERM, each with code 0; started by
# swayidle it shows and ends on a key as well.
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

# swayidle runs the program as a user's configuration would, after a second
# without input; the test then takes swayidle away so that no second start follows.
started_by_swayidle() {
    clock_on "$DAY"
    cat >"$WORK/idle.sh" <<SCRIPT
cd "$OREVIN_INSTALL_DIR"
env $(printf '%q ' "${CLOCK_ON[@]}")./orevin &
echo \$! >"$WORK/idle.pid"
wait \$!
echo \$? >"$WORK/idle.code"
SCRIPT
    swayidle -w timeout 1 "bash $WORK/idle.sh" >"$WORK/swayidle.log" 2>&1 &
    local idle=$!
    PIDS+=("$idle")
    for _ in $(seq 1 300); do
        [ -s "$WORK/idle.pid" ] && break
        sleep 0.1
    done
    [ -s "$WORK/idle.pid" ] || fail "swayidle did not start the program: $(cat "$WORK/swayidle.log")"
    kill "$idle"
    ORE_PID="$(cat "$WORK/idle.pid")"
    PIDS+=("$ORE_PID")
    wait_calendar grim_screenshot "$WORK/idle.png" "started by swayidle"
    type_keys x
    for _ in $(seq 1 300); do
        [ -s "$WORK/idle.code" ] && break
        sleep 0.1
    done
    [ "$(cat "$WORK/idle.code" 2>/dev/null)" = 0 ] || fail "started by swayidle: exit code '$(cat "$WORK/idle.code" 2>/dev/null)' after a key"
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
