#!/usr/bin/env bash
# The README's recipe for xautolock, as written: told to lock now (its
# shortest idle time is a minute), xautolock starts the installed program and
# the calendar shows; a key ends it while xautolock runs on, and no copy of
# the program is left.
source "$(dirname "$0")/lib.sh"

# locked_now: the program runs, started by xautolock; if not within a few
# seconds, xautolock is told to lock once more.
locked_now() {
    within 3 started_by_host || { xautolock -locknow 2>/dev/null; return 1; }
}

steps() {
    command -v xautolock >/dev/null || skip "no xautolock"
    install_program

    clock_on "2026-03-04 12:00:00"
    env "${CLOCK_ON[@]}" xautolock -time 5 -locker orevin &
    local host=$!
    PIDS+=("$host")
    # It answers once it has put its mark on the root window, yet a message
    # that comes while it is still starting is lost: it is told again until
    # the program runs (told while the program runs, it does nothing).
    within 30 xautolock -locknow 2>/dev/null || fail "xautolock does not answer"
    within 60 locked_now || fail "xautolock did not start the program"
    wait_window
    within 30 today_seen "$WORK/locked.png" || fail "no calendar on the screen"

    press x
    within 30 none_running "$ORE_PID" || fail "the calendar did not end on a key"
    any_running "$host" || fail "xautolock ended with the calendar"
    started_by_host && fail "a copy of the program still runs"
    return 0
}

e2e_main steps
