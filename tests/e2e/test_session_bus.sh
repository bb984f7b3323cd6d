#!/usr/bin/env bash
# The session bus. Started as from ~/.xinitrc, with no bus in the session,
# two copies drawn into a window on each of two monitors, as a screen locker
# runs them: both show at once, neither starts a bus (no dbus-launch is run)
# and nothing of theirs is left once their windows are gone. Where the
# session has a bus, by its address or as the user's bus socket, the program
# reaches it, as a screen reader needs.
SCREEN_SIZE=1280x480
source "$(dirname "$0")/lib.sh"

DAY="2026-03-04 12:00:00"

# start_traced NAME [NAME=VALUE ...] [-- program arguments]: the program, its
# clock faked, under strace: what it runs and where it connects go to
# $WORK/NAME.trace. ORE_PID is strace's, which ends with the program's code.
start_traced() {
    local name="$1" environment=()
    shift
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do environment+=("$1"); shift; done
    [ "${1:-}" = "--" ] && shift
    (cd "$OREVIN_INSTALL_DIR" && exec env "${environment[@]}" OREVIN_BUS_TEST="$WORK" \
        strace -f --seccomp-bpf -qq -e trace=execve,connect -o "$WORK/$name.trace" \
        -E LD_PRELOAD="$FAKED_CLOCK_LIBRARY" -E FAKETIME="@$DAY" -E FAKETIME_DONT_FAKE_MONOTONIC=1 \
        -E FAKETIME_NO_CACHE=1 ./orevin "$@") &
    ORE_PID=$!
    PIDS+=("$ORE_PID")
    # The program itself, should strace be killed before it.
    local program=""
    for _ in $(seq 1 50); do
        program="$(pgrep -P "$ORE_PID" || true)"
        [ -n "$program" ] && break
        sleep 0.02
    done
    if [ -n "$program" ]; then PIDS+=("$program"); fi
}

# shows_calendar WINDOW: the window is no longer the black it was made with:
# the calendar's picture fills it.
shows_calendar() {
    host black "$1"
    [ "$HOST_ANSWER" -ge 0 ] && [ "$HOST_ANSWER" -lt 10 ]
}

# left_behind: processes that carry this test's mark, once every copy has ended.
left_behind() {
    grep -lsz "^OREVIN_BUS_TEST=$WORK\$" /proc/[0-9]*/environ | cut -d/ -f3 | tr '\n' ' ' || true
}

expect_no_bus_started() {
    local trace
    for trace in "$@"; do
        ! grep -q 'execve("[^"]*dbus-launch"' "$trace" ||
            fail "$(basename "$trace" .trace) ran dbus-launch: $(grep -m1 dbus-launch "$trace")"
    done
}

two_monitors_no_bus() {
    start_xephyr 640x480 640x480
    start_window_maker
    host open 640 480
    local left="$HOST_ANSWER"
    host open 640 480
    local right="$HOST_ANSWER"
    xdotool windowmove --sync "$right" 640 0

    local started=$EPOCHREALTIME
    start_traced left -u DBUS_SESSION_BUS_ADDRESS XSCREENSAVER_WINDOW="$left" -- --root
    local left_copy=$ORE_PID
    start_traced right -u DBUS_SESSION_BUS_ADDRESS XSCREENSAVER_WINDOW="$right" -- --root
    local right_copy=$ORE_PID
    # Both within two seconds: a copy that waits for a bus to start shows
    # its monitor black for three.
    local shown="" window
    while [ "$shown" != "$left $right " ]; do
        (($(awk -v from="$started" -v now="$EPOCHREALTIME" 'BEGIN { print (now - from < 2) }'))) ||
            fail "no bus: not both monitors show the calendar within 2 s (shown: '$shown')"
        sleep 0.05
        shown=""
        for window in "$left" "$right"; do
            if shows_calendar "$window"; then shown+="$window "; fi
        done
    done

    host destroy "$left"
    host destroy "$right"
    for ORE_PID in "$left_copy" "$right_copy"; do
        wait_exit
        [ "$EXIT_CODE" = 0 ] || fail "no bus: a copy ended with $EXIT_CODE when its window went"
    done
    expect_no_bus_started "$WORK/left.trace" "$WORK/right.trace"
    local leftover
    leftover="$(left_behind)"
    [ -z "$leftover" ] || fail "no bus: processes left behind: $(ps -o pid,args -p "${leftover// /,}" | tail -n +2)"
}

# reaches_bus NAME [NAME=VALUE ...]: the calendar shows, connected to the
# bus at $XDG_RUNTIME_DIR/bus, and ends on a key.
reaches_bus() {
    local name="$1"
    shift
    start_traced "$name" "$@"
    wait_window '^Form1$' 15 "$name"
    press x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "$name: exit code $EXIT_CODE"
    grep -q "connect(.*sun_path=\"$XDG_RUNTIME_DIR/bus\"}, [0-9]*) = 0" "$WORK/$name.trace" ||
        fail "$name: the program never connected to the session's bus"
    expect_no_bus_started "$WORK/$name.trace"
}

session_bus() {
    local bus
    bus="$(dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/bus" --fork --print-pid=1)"
    PIDS+=("$bus")
    reaches_bus "bus by its address" DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    reaches_bus "the user's bus socket" -u DBUS_SESSION_BUS_ADDRESS
    kill "$bus"
}

steps() {
    session_bus
    two_monitors_no_bus
}

e2e_main steps
