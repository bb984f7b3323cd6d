#!/usr/bin/env bash
# The README's recipe for xss-lock, as written with a short timeout: after a
# second without input the X server's screen saver starts, xss-lock starts
# the installed program, and the calendar shows; a key ends it while xss-lock
# runs on and tells the login manager the session is unlocked again.
# xss-lock needs systemd's login manager on the system bus: the test gives it
# a bus of its own with the little of one it asks for.
source "$(dirname "$0")/lib.sh"

# start_login_manager: DBUS_SYSTEM_BUS_ADDRESS is a bus of the test's own on
# which tools/login_manager.py answers; its lines go to $WORK/login.log.
start_login_manager() {
    start_bus
    export DBUS_SYSTEM_BUS_ADDRESS="$BUS"
    /usr/bin/python3 "$(dirname "$0")/tools/login_manager.py" "$DBUS_SYSTEM_BUS_ADDRESS" >"$WORK/login.log" 2>&1 &
    PIDS+=($!)
    wait_line "$WORK/login.log" ready
}

steps() {
    command -v xss-lock >/dev/null || skip "no xss-lock"
    /usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null || skip "no python3-gi for the login manager"
    install_program
    start_login_manager

    clock_on "2026-03-04 12:00:00"
    xset s 1
    env "${CLOCK_ON[@]}" xss-lock -- orevin >"$WORK/xss-lock.log" 2>&1 &
    local host=$!
    PIDS+=("$host")
    within 60 started_by_host || fail "xss-lock did not start the program: $(cat "$WORK/xss-lock.log")"
    wait_window
    within 30 today_seen "$WORK/idle.png" || fail "no calendar on the screen"
    wait_line "$WORK/login.log" "locked true"

    # No second start once the key has ended it, for the end to be seen.
    xset s off
    press x
    within 30 none_running "$ORE_PID" || fail "the calendar did not end on a key"
    any_running "$host" || fail "xss-lock ended with the calendar: $(cat "$WORK/xss-lock.log")"
    wait_line "$WORK/login.log" "locked false"
    started_by_host && fail "a copy of the program still runs"
    return 0
}

e2e_main steps
