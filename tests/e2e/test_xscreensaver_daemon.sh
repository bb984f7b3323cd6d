#!/usr/bin/env bash
# The file that `orevin --register-xscreensaver` writes for a new user is one
# the real XScreenSaver daemon reads: asked to blank the screen, it starts the
# installed program, which draws the calendar inside the saver's window; asked
# to unblank, it ends it, and logs no crash. Unregistered, the daemon no longer
# starts it. XScreenSaver starts no screensavers for root, so the test makes an
# account of its own, which needs root, and removes it again.
source "$(dirname "$0")/lib.sh"

ACCOUNT_PREFIX="orevin-e2e-"
ACCOUNT="$ACCOUNT_PREFIX$$"

# as_account COMMAND...: runs it as the account, with a home and a runtime
# folder of its own in the test's folder.
as_account() {
    setpriv --reuid="$ACCOUNT" --regid="$ACCOUNT" --clear-groups \
        env HOME="$HOME_DIR" XDG_RUNTIME_DIR="$WORK/runtime-account" XAUTHORITY="$WORK/xauthority" \
        PATH="$P/bin:/usr/bin:/bin" "$@"
}

# remove_account NAME: ends every process of the account, the session bus's
# children too, and removes the account once none is left.
remove_account() {
    for _ in $(seq 1 100); do
        pkill -KILL -u "$1" 2>/dev/null || break
        sleep 0.1
    done
    userdel "$1" || echo "the test account $1 could not be removed" >&2
}

# An account whose test run is gone was left by a run that was killed.
remove_stale_accounts() {
    local name
    for name in $(getent passwd | cut -d: -f1 | grep "^$ACCOUNT_PREFIX[0-9]*$" || true); do
        kill -0 "${name#"$ACCOUNT_PREFIX"}" 2>/dev/null || remove_account "$name"
    done
}

make_account() {
    HOME_DIR="$WORK/home"
    remove_stale_accounts
    useradd --no-create-home --home-dir "$HOME_DIR" --shell /bin/sh --user-group "$ACCOUNT"
    trap 'kill_all; remove_account "$ACCOUNT"; e2e_cleanup' EXIT
    mkdir -p "$HOME_DIR"
    mkdir -m 700 "$WORK/runtime-account"
    chown "$ACCOUNT:" "$HOME_DIR" "$WORK/runtime-account"
    chmod o+x "$WORK"
    cp "$XAUTHORITY" "$WORK/xauthority"
    chown "$ACCOUNT" "$WORK/xauthority"
}

# wait_for_log TEXT SECONDS
wait_for_log() {
    for _ in $(seq 1 $(($2 * 10))); do
        grep -qF -- "$1" "$WORK/xscreensaver.log" && return 0
        sleep 0.1
    done
    cat "$WORK/xscreensaver.log" >&2
    fail "XScreenSaver did not log '$1'"
}

steps() {
    [ "$(id -u)" = 0 ] || skip "the test account needs root"
    P="$WORK/prefix"
    cmake --install "$OREVIN_BUILD_DIR" --prefix "$P" >/dev/null
    make_account

    as_account orevin --register-xscreensaver >"$WORK/register.out" || fail "registration failed"
    grep -qF '"Оревин"  orevin --root' "$HOME_DIR/.xscreensaver" || fail "the program is not on the new list"

    # The daemon cannot be told what day to give the program it starts, so
    # its own clock is faked, and the program inherits it: today's mark is
    # yellow on a working day.
    clock_on "2026-03-04 12:00:00"
    as_account env "${CLOCK_ON[@]}" xscreensaver --no-splash --verbose >"$WORK/xscreensaver.log" 2>&1 &
    PIDS+=($!)
    within 30 as_account xscreensaver-command -version >/dev/null 2>&1 || fail "XScreenSaver does not answer"
    as_account xscreensaver-command -activate >/dev/null || fail "xscreensaver-command -activate failed"
    wait_for_log 'forked "orevin --root"' 20

    within 30 installed_program_runs ||
        fail "the installed program is not running: $(tail -n 5 "$WORK/xscreensaver.log");" \
            "the account runs $(for p in $(pgrep -u "$ACCOUNT"); do echo "$p $(readlink "/proc/$p/exe")"; done)"
    expect_in_saver_window "$PROGRAM_PID"
    local pid="$PROGRAM_PID"

    as_account xscreensaver-command -deactivate >/dev/null || fail "xscreensaver-command -deactivate failed"
    within 30 none_running "$pid" || fail "the program still runs after -deactivate"
    # XScreenSaver's word for the end it asked for; any exit of the program's
    # own it calls a crash.
    wait_for_log "child pid $pid (orevin) exited normally with SIGTERM" 5
    if grep -E "child pid $pid .*(abnormally|unexpectedly)" "$WORK/xscreensaver.log" >&2; then
        fail "XScreenSaver took the end for a crash"
    fi
    unregistered_not_started
}

# installed_program_runs: the account runs the installed program itself
# (PROGRAM_PID); the command's shell has the program's name too until it
# execs the program.
installed_program_runs() {
    local program="$P/lib/orevin/drive_c/Program Files/Варлон/Оревин/orevin" candidate
    for candidate in $(pgrep -u "$ACCOUNT" -x orevin); do
        if [ "$(readlink "/proc/$candidate/exe")" = "$program" ]; then
            PROGRAM_PID="$candidate"
            return 0
        fi
    done
    return 1
}

# Unregistered, the daemon, which rereads the changed file, shows another
# screensaver: it starts no copy of the program.
unregistered_not_started() {
    as_account orevin --unregister-xscreensaver >/dev/null || fail "unregistration failed"
    grep -q 'orevin --root' "$HOME_DIR/.xscreensaver" && fail "the program is still on the list: $(cat "$HOME_DIR/.xscreensaver")"
    FORKS_BEFORE="$(hacks_started)"
    as_account xscreensaver-command -activate >/dev/null || fail "xscreensaver-command -activate after unregistering failed"
    # It reads the changed file afresh and starts another screensaver.
    within 60 another_hack_started ||
        fail "XScreenSaver started nothing after unregistering: $(tail -n 5 "$WORK/xscreensaver.log")"
    grep 'forked "' "$WORK/xscreensaver.log" | grep -v 'xscreensaver-gl-visual' | tail -n 1 | grep -q 'orevin' &&
        fail "XScreenSaver still starts the program after unregistering"
    pgrep -u "$ACCOUNT" -x orevin >/dev/null && fail "XScreenSaver still starts the program after unregistering"
    as_account xscreensaver-command -deactivate >/dev/null || true
    return 0
}

# hacks_started: how many screensavers the daemon has started so far.
hacks_started() {
    grep 'forked "' "$WORK/xscreensaver.log" | grep -vc 'xscreensaver-gl-visual' || true
}

another_hack_started() {
    [ "$(hacks_started)" -gt "$FORKS_BEFORE" ]
}

# expect_in_saver_window PID: the program draws the calendar, screen-sized,
# inside the window XScreenSaver gave it, with no window of its own.
expect_in_saver_window() {
    local saver shot="$WORK/saver.png"
    saver="$(tr '\0' '\n' <"/proc/$1/environ" | sed -n 's/^XSCREENSAVER_WINDOW=//p')"
    [ -n "$saver" ] || fail "XScreenSaver gave the program no window"
    within 30 holds_calendar "$saver" ||
        fail "the saver's window $saver holds '$(child_geometry "$saver")', not the calendar at ${SCREEN_SIZE}+0+0"
    xdotool search --onlyvisible --name '^Form1' >/dev/null 2>&1 && fail "a window of its own is shown"
    # Seen on the screen once XScreenSaver has faded in: today's yellow mark.
    within 30 today_seen "$shot" || fail "the calendar is not seen in the saver's window"
}

# holds_calendar WINDOW: the window holds one screen-sized.
holds_calendar() {
    [ "$(child_geometry "$1")" = "${SCREEN_SIZE}+0+0" ]
}

e2e_main steps
