#!/usr/bin/env bash
# The file that `orevin --register-xscreensaver` writes for a new user is one
# the real XScreenSaver daemon reads: asked to blank the screen, it starts the
# installed program, and ends it when asked to unblank. XScreenSaver starts no
# screensavers for root, so the test makes an account of its own (as root,
# which CI is) and removes it again; elsewhere it is skipped.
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

steps() {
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

    as_account xscreensaver-command -deactivate >/dev/null || fail "xscreensaver-command -deactivate failed"
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program still runs after -deactivate"
    return 0
}

e2e_main steps
