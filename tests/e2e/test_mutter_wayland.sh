#!/usr/bin/env bash
# The calendar on mutter, GNOME's compositor, as a Wayland session has it
# (headless, one virtual monitor): full screen on the monitor, laid out for
# it, natively on Wayland, and SIGTERM ends it with code 0. mutter has no
# screenshot protocol a client can use: the state dump tells what shows.
source "$(dirname "$0")/wayland.sh"

start_mutter() {
    local bus
    bus="$(dbus-daemon --session --fork --address="unix:dir=$WORK" --print-address=1 --print-pid=1)"
    PIDS+=("$(sed -n 2p <<<"$bus")")
    export DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p <<<"$bus")"
    local name="mutter-$$"
    HOME="$WORK" XDG_CONFIG_HOME="$WORK/.config" GSETTINGS_BACKEND=memory \
        mutter --headless --wayland --no-x11 --virtual-monitor "$1" --wayland-display="$name" \
        >"$WORK/mutter.log" 2>&1 &
    PIDS+=($!)
    wait_socket "$XDG_RUNTIME_DIR/$name" mutter "$WORK/mutter.log"
    export WAYLAND_DISPLAY="$name"
}

steps() {
    STATE="$WORK/state.txt"
    start_mutter 1024x768
    start_orevin_on "2026-03-04 12:00:00" OREVIN_STATE_FILE="$STATE"
    wait_dump_ready
    for _ in $(seq 1 100); do
        dump_state
        [ "$(field window 2)" = "0,0,1024,768" ] && break
        sleep 0.2
    done
    expect_wayland_window 1024 768 "mutter"
    expect_field Image2 2 "933,697,91,71"

    kill -TERM "$ORE_PID"
    wait_exit 30
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after SIGTERM"
}

wayland_main steps
