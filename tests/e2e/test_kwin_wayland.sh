#!/usr/bin/env bash
# The README's recipe for KDE Plasma on Wayland: the command of its autostart
# entry, swayidle with a second for the five minutes, on KDE's compositor (kwin_wayland on a virtual output,
# seen through its screenshot interface on the session bus) starts the
# installed program after a second without input, and the calendar covers
# the output; the compositor ended (the session's end), the calendar and
# swayidle end with it and nothing is left. KWin takes no keys from a
# virtual keyboard, so no key is typed here.
source "$(dirname "$0")/wayland.sh"

# kwin_shot FILE: what KWin shows, as a picture.
kwin_shot() {
    timeout 30 /usr/bin/python3 "$(dirname "$0")/tools/kwin_screenshot.py" "$1"
}

# start_kwin: kwin_wayland with one 1024 x 768 virtual output, a session bus
# and a home of the test's own; WAYLAND_DISPLAY is its socket. A container
# may refuse the file capability the packaged executable carries, so it runs
# from a copy, which has none.
start_kwin() {
    local kwin
    kwin="$(command -v kwin_wayland)"
    if ! "$kwin" --version >/dev/null 2>&1; then
        cp "$kwin" "$WORK/kwin_wayland"
        kwin="$WORK/kwin_wayland"
    fi
    start_bus
    export DBUS_SESSION_BUS_ADDRESS="$BUS"
    export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_CACHE_HOME="$WORK/home/.cache"
    mkdir -p "$HOME"
    local name="kwin-$$"
    KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 "$kwin" --virtual --width 1024 --height 768 --socket "$name" \
        >"$WORK/kwin.log" 2>&1 &
    KWIN=$!
    PIDS+=("$KWIN")
    wait_socket "$XDG_RUNTIME_DIR/$name" kwin_wayland "$WORK/kwin.log"
    export WAYLAND_DISPLAY="$name"
    within 60 kwin_shot "$WORK/desktop.ppm" 2>/dev/null ||
        fail "KWin's screenshots do not answer: $(tail -n 5 "$WORK/kwin.log")"
}

steps() {
    command -v kwin_wayland >/dev/null || skip "no kwin_wayland"
    command -v swayidle >/dev/null || skip "no swayidle"
    /usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null || skip "no python3-gi for KWin's screenshots"
    install_program
    start_kwin
    [ "$(count_colour "$WORK/desktop.ppm" 255 255 0)" = 0 ] || fail "the desktop already has the calendar's yellow"

    clock_on "2026-03-04 12:00:00"
    env "${CLOCK_ON[@]}" swayidle -w timeout 1 orevin >"$WORK/swayidle.log" 2>&1 &
    local idle=$!
    PIDS+=("$idle")
    within 60 started_by_host || fail "swayidle did not start the program: $(cat "$WORK/swayidle.log")"
    wait_calendar kwin_shot "$WORK/idle.ppm" "started by swayidle on KWin"
    [ "$(identify -format '%wx%h' "$WORK/idle.ppm")" = 1024x768 ] || fail "KWin's output is not 1024x768"

    kill -TERM "$KWIN"
    within 30 none_running "$ORE_PID" || fail "the calendar runs on after KWin's end"
    within 30 none_running "$idle" || fail "swayidle runs on after KWin's end"
    started_by_host && fail "a copy of the program is left"
    return 0
}

wayland_main steps
