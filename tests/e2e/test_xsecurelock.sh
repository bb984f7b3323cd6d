#!/usr/bin/env bash
# The README's recipe for xsecurelock, as written, on two monitors: locked,
# it starts the installed program once per monitor, each drawing the calendar
# into the saver window of its monitor; a key brings up the password prompt
# on both, above the calendar, which goes on under it; xsecurelock ended
# (the host's end), every copy ends and the calendar is gone from the screen.
#
# The two monitors: Xephyr with two 640 x 480 screens joined by Xinerama,
# and a RandR monitor for the right one, which xsecurelock's multiplexer
# goes by.
SCREEN_SIZE=1280x480
source "$(dirname "$0")/lib.sh"

SIDES=("left 640x480+0+0" "right 640x480+640+0")

# on_each_monitor CHECK SHOT: CHECK PICTURE SIDE holds for the crop of SHOT
# to each monitor.
on_each_monitor() {
    local side
    for side in "${SIDES[@]}"; do
        convert "$2" -crop "${side#* }" +repage "$WORK/${side%% *}.png"
        "$1" "$WORK/${side%% *}.png" "${side%% *}" || return 1
    done
}

# yellow_at_today PICTURE: the yellowish pixels where the calendar, laid out
# for 1024 x 768 and drawn smaller into the saver's window, marks March 4.
yellow_at_today() {
    convert "$1" -crop 24x22+430+78 +repage -fuzz 20% -fill black +opaque yellow -fill white -opaque yellow \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# today_mark PICTURE SIDE: the calendar's today mark is there.
today_mark() {
    [ "$(yellow_at_today "$1")" -gt 20 ]
}

# no_today_mark PICTURE SIDE
no_today_mark() {
    [ "$(yellow_at_today "$1")" = 0 ]
}

# black_pixels PICTURE: the near-black ones; the calendar has few, the
# prompt's background is black.
black_pixels() {
    convert "$1" -colorspace Gray -threshold 8% -format '%[fx:int((1-mean)*w*h+0.5)]' info:
}

# remember_black PICTURE SIDE: BLACK_side is how much black it has.
remember_black() {
    printf -v "BLACK_$2" '%s' "$(black_pixels "$1")"
}

# prompt_above PICTURE SIDE: a prompt's worth of black more than before the
# key, and the calendar's mark around it.
prompt_above() {
    local before="BLACK_$2"
    [ "$(black_pixels "$1")" -gt $((${!before} + 10000)) ] && today_mark "$1"
}

# calendar_on_both SHOT / prompt_on_both SHOT / calendar_gone SHOT
calendar_on_both() {
    screenshot "$1" && on_each_monitor today_mark "$1"
}
prompt_on_both() {
    screenshot "$1" && on_each_monitor prompt_above "$1"
}
calendar_gone() {
    screenshot "$1" && on_each_monitor no_today_mark "$1"
}

# copies: COPIES holds the processes of the installed program.
copies() {
    local pid
    COPIES=()
    for pid in $(pgrep -x orevin); do
        [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$PROGRAM" ] && COPIES+=("$pid")
    done
    PIDS+=("${COPIES[@]}")
}

# two_copies: the host has started one copy per monitor.
two_copies() {
    copies
    [ "${#COPIES[@]}" = 2 ]
}

# descendants PID: every process below PID.
descendants() {
    local child
    for child in $(pgrep -P "$1"); do
        echo "$child"
        descendants "$child"
    done
}

steps() {
    command -v xsecurelock >/dev/null || skip "no xsecurelock"
    install_program
    start_xephyr 640x480 640x480
    plug_monitor right

    clock_on "2026-03-04 12:00:00"
    env "${CLOCK_ON[@]}" XSECURELOCK_SAVER="$(command -v orevin)" xsecurelock >"$WORK/xsecurelock.log" 2>&1 &
    local host=$!
    PIDS+=("$host")
    within 60 two_copies || fail "xsecurelock started ${#COPIES[@]} copies of the program: $(cat "$WORK/xsecurelock.log")"
    within 30 calendar_on_both "$WORK/locked.png" || fail "no calendar on both monitors"
    on_each_monitor remember_black "$WORK/locked.png"

    xdotool key x
    within 30 prompt_on_both "$WORK/prompt.png" || fail "no prompt above the calendar on both monitors"

    local left
    mapfile -t left < <(descendants "$host")
    PIDS+=("${left[@]}")
    kill -TERM "$host"
    within 30 none_running "$host" "${left[@]}" || fail "xsecurelock ended, but its saver or prompt runs on"
    within 30 calendar_gone "$WORK/gone.png" || fail "the calendar stays on the screen after xsecurelock's end"
    copies
    [ "${#COPIES[@]}" = 0 ] || fail "a copy of the program still runs"
}

e2e_main steps
