#!/usr/bin/env bash
# The real program's lock files, with no runtime folder (as mate-screensaver
# starts its themes), so that they go to ~/.local/share/orevin/: however a
# copy ends (a key, SIGTERM, its window destroyed, XScreenSaver's signal that
# it dies by), it leaves no file behind; one left by a killed copy is taken
# over and removed by the next; a link planted at the lock's path neither
# blocks the start nor is touched.
SCREEN_SIZE=800x600
source "$(dirname "$0")/lib.sh"

DAY="2026-03-04 12:00:00"

# wait_drawn ID: the program has put its own window inside window ID.
wait_drawn() {
    for _ in $(seq 1 150); do
        [ -n "$(child_geometry "$1")" ] && return 0
        kill -0 "$ORE_PID" 2>/dev/null || fail "the program ended before it drew into window $1"
        sleep 0.1
    done
    fail "nothing drawn into window $1"
}

# expect_no_locks WHEN: the lock folder holds no lock file.
expect_no_locks() {
    local left
    left="$(find "$LOCKS" -name '*.lock' -printf '%f ' 2>/dev/null)"
    [ -z "$left" ] || fail "$1: left behind: $left"
}

# expect_ended WHEN CODE
expect_ended() {
    wait_exit
    [ "$EXIT_CODE" = "$2" ] || fail "$1: exit code $EXIT_CODE, expected $2"
    expect_no_locks "$1"
}

hosted_copies() {
    start_window_maker
    local round window
    for round in 1 2 3; do
        # Ended by SIGTERM, as a screensaver daemon ends it.
        host open 640 480
        window="$HOST_ANSWER"
        start_orevin_on "$DAY" -- --window-id "$window"
        wait_drawn "$window"
        [ -n "$(find "$LOCKS" -name 'orevin-window-0x*.lock')" ] || fail "round $round: no window lock while it runs"
        kill -TERM "$ORE_PID"
        expect_ended "round $round, SIGTERM" 0

        # Ended by its window's end.
        start_orevin_on "$DAY" -- --window-id "$window"
        wait_drawn "$window"
        host destroy "$window"
        expect_ended "round $round, window destroyed" 0
    done

    # Started by XScreenSaver: it dies by the signal, and still removes its files.
    host open 640 480
    window="$HOST_ANSWER"
    start_orevin_on "$DAY" XSCREENSAVER_WINDOW="$window" -- --root
    wait_drawn "$window"
    sleep 1.5
    kill -TERM "$ORE_PID"
    expect_ended "XScreenSaver's copy" 143
}

full_screen() {
    # With its music, whose lock is a second file.
    start_orevin_on "$DAY"
    wait_window
    sleep 1.5
    [ -e "$LOCKS/orevin.lock" ] || fail "no lock while it runs"
    [ -e "$LOCKS/orevin-music.lock" ] || fail "no music lock while it plays"
    press x
    expect_ended "full screen, a key" 0

    # Killed, it leaves its file; the next copy takes it over and removes it.
    start_orevin_on "$DAY"
    wait_window
    sleep 1.5
    kill -KILL "$ORE_PID"
    wait_exit
    [ -e "$LOCKS/orevin.lock" ] || fail "a killed copy removed its file"
    start_orevin_on "$DAY"
    wait_window
    sleep 1.5
    press x
    expect_ended "after a killed copy" 0
}

planted_link() {
    echo "keep" >"$WORK/precious"
    ln -s "$WORK/precious" "$LOCKS/orevin.lock"
    start_orevin_on "$DAY"
    wait_window '^Form1$' 15 "a link at the lock's path"
    press x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "a link at the lock's path: exit code $EXIT_CODE"
    [ -L "$LOCKS/orevin.lock" ] && [ "$(cat "$WORK/precious")" = keep ] || fail "the planted link or its file changed"
    rm "$LOCKS/orevin.lock"
}

steps() {
    unset XDG_RUNTIME_DIR XDG_DATA_HOME
    export HOME="$WORK/home"
    LOCKS="$HOME/.local/share/orevin"
    mkdir -p "$HOME"
    hosted_copies
    full_screen
    planted_link
    expect_no_locks "the end"
}

e2e_main steps
