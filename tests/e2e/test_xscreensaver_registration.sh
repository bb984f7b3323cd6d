#!/usr/bin/env bash
# `orevin --unregister-xscreensaver` gives back a user's ~/.xscreensaver as it
# was before `--register-xscreensaver`, byte for byte, once the calendar had
# been chosen there, keeps the file it changed as the backup, and a second
# run changes nothing.
#
# The file that `orevin --register-xscreensaver` writes for a new user is one
# the real XScreenSaver daemon reads: asked to blank the screen, it starts the
# installed program, which draws the calendar inside the saver's window; asked
# to unblank, it ends it, and logs no crash. Unregistered, the daemon no longer
# starts it. XScreenSaver starts no screensavers for root, so that part makes
# an account of its own (as root, which CI is) and removes it again; elsewhere
# it is skipped.
source "$(dirname "$0")/lib.sh"

ACCOUNT="orevin-e2e-$$"

as_account() {
    setpriv --reuid="$ACCOUNT" --regid="$ACCOUNT" --clear-groups \
        env HOME="$HOME_DIR" XAUTHORITY="$WORK/xauthority" PATH="$P/bin:/usr/bin:/bin" "$@"
}

make_account() {
    HOME_DIR="$WORK/home"
    useradd --no-create-home --home-dir "$HOME_DIR" --shell /bin/sh --user-group "$ACCOUNT"
    trap 'kill_all; pkill -u "$ACCOUNT" || true; sleep 0.5; userdel "$ACCOUNT" 2>/dev/null || true; rm -rf "$WORK"' EXIT
    mkdir -p "$HOME_DIR"
    chown "$ACCOUNT:" "$HOME_DIR"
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

# A file as xscreensaver-settings writes it, qix (entry 1) the one shown.
SETTINGS_FILE='# XScreenSaver Preferences File
timeout:	0:10:00
lock:		False

mode:		one
selected:	1

programs:								      \
				maze --root				    \n\
  "Qix (solid)" 	qix -root -solid -segments 100		    \n\

pointerHysteresis:	10
'

# orevin_for HOME ARGUMENT: the program's answer for a user with that home.
orevin_for() {
    (cd "$OREVIN_INSTALL_DIR" && env -u XDG_DATA_HOME HOME="$1" ./orevin "$2")
}

unregistration() {
    local home="$WORK/anna" file="$WORK/anna/.xscreensaver" out
    mkdir "$home"
    printf '%s' "$SETTINGS_FILE" >"$file"
    cp "$file" "$WORK/before"
    orevin_for "$home" --register-xscreensaver >/dev/null || fail "registration failed"
    # Anna picks the calendar, entry 2, in xscreensaver-settings.
    sed -i 's/^selected:\t1$/selected:\t2/' "$file"
    grep -q '^selected:	2$' "$file" || fail "the test could not choose the calendar"
    cp "$file" "$WORK/chosen"

    out="$(orevin_for "$home" --unregister-xscreensaver)" || fail "unregistration failed: $out"
    grep -qF "Оревин убран из списка заставок XScreenSaver: $file" <<<"$out" || fail "unregistration said: $out"
    cmp -s "$file" "$WORK/before" || fail "not the file from before the registration: $(diff "$WORK/before" "$file")"
    cmp -s "$file.bak" "$WORK/chosen" || fail "the backup is not the file as it was"
    [ ! -e "$home/.local/share/orevin/xscreensaver-selection" ] || fail "the kept selection is left behind"

    out="$(orevin_for "$home" --unregister-xscreensaver)" || fail "a second unregistration failed: $out"
    grep -qF "Оревина нет в списке заставок XScreenSaver" <<<"$out" || fail "a second unregistration said: $out"
    cmp -s "$file" "$WORK/before" && cmp -s "$file.bak" "$WORK/chosen" || fail "a second unregistration changed files"
}

steps() {
    unregistration
    if [ "$(id -u)" != 0 ]; then
        echo "SKIP: the test account needs root"
        return 0
    fi
    P="$WORK/prefix"
    cmake --install "$OREVIN_BUILD_DIR" --prefix "$P" >/dev/null
    make_account

    as_account orevin --register-xscreensaver >"$WORK/register.out" || fail "registration failed"
    grep -qF '"Оревин"  orevin --root' "$HOME_DIR/.xscreensaver" || fail "the program is not on the new list"

    as_account xscreensaver --no-splash --verbose >"$WORK/xscreensaver.log" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 1 50); do
        as_account xscreensaver-command -version >/dev/null 2>&1 && break
        sleep 0.2
    done
    as_account xscreensaver-command -activate >/dev/null || fail "xscreensaver-command -activate failed"
    wait_for_log 'forked "orevin --root"' 20

    # The command's shell has the program's name too until it execs the program.
    local program="$P/lib/orevin/drive_c/Program Files/Варлон/Оревин/orevin" pid="" candidate
    for _ in $(seq 1 50); do
        for candidate in $(pgrep -u "$ACCOUNT" -x orevin); do
            [ "$(readlink "/proc/$candidate/exe")" = "$program" ] && pid="$candidate"
        done
        [ -n "$pid" ] && break
        sleep 0.1
    done
    [ -n "$pid" ] || fail "the installed program is not running"
    expect_in_saver_window "$pid"

    as_account xscreensaver-command -deactivate >/dev/null || fail "xscreensaver-command -deactivate failed"
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program still runs after -deactivate"
    # XScreenSaver's word for the end it asked for; any exit of the program's
    # own it calls a crash.
    wait_for_log "child pid $pid (orevin) exited normally with SIGTERM" 5
    if grep -E "child pid $pid .*(abnormally|unexpectedly)" "$WORK/xscreensaver.log" >&2; then
        fail "XScreenSaver took the end for a crash"
    fi
    unregistered_not_started
}

# Unregistered, the daemon, which rereads the changed file, shows another
# screensaver: it starts no copy of the program.
unregistered_not_started() {
    as_account orevin --unregister-xscreensaver >/dev/null || fail "unregistration failed"
    grep -q 'orevin --root' "$HOME_DIR/.xscreensaver" && fail "the program is still on the list: $(cat "$HOME_DIR/.xscreensaver")"
    as_account xscreensaver-command -activate >/dev/null || fail "xscreensaver-command -activate after unregistering failed"
    sleep 3
    pgrep -u "$ACCOUNT" -x orevin >/dev/null && fail "XScreenSaver still starts the program after unregistering"
    as_account xscreensaver-command -deactivate >/dev/null || true
    return 0
}

# expect_in_saver_window PID: the program draws the calendar, screen-sized,
# inside the window XScreenSaver gave it, with no window of its own.
expect_in_saver_window() {
    local saver child="" shot="$WORK/saver.png"
    saver="$(tr '\0' '\n' <"/proc/$1/environ" | sed -n 's/^XSCREENSAVER_WINDOW=//p')"
    [ -n "$saver" ] || fail "XScreenSaver gave the program no window"
    local want="${SCREEN_SIZE}+0+0"
    for _ in $(seq 1 100); do
        child="$(child_geometry "$saver")"
        [ "$child" = "$want" ] && break
        sleep 0.1
    done
    [ "$child" = "$want" ] || fail "the saver's window $saver holds '$child', not the calendar at $want"
    xdotool search --onlyvisible --name '^Form1' >/dev/null 2>&1 && fail "a window of its own is shown"
    # Seen on the screen once XScreenSaver has faded in: today's yellow mark.
    for _ in $(seq 1 20); do
        screenshot "$shot"
        [ "$(count_colour "$shot" 255 255 0)" -gt 10 ] && return 0
        sleep 0.5
    done
    fail "the calendar is not seen in the saver's window"
}

e2e_main steps
