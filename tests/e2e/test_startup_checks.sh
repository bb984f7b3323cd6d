#!/usr/bin/env bash
# Start-up checks of the real program: the installation folder, one copy per
# user, and the screensaver switches.
source "$(dirname "$0")/lib.sh"

steps() {
    # No installation folder: the warning box, and after OK no calendar at all.
    start_orevin OREVIN_DRIVE_C="$WORK/empty_drive"
    wait_window 'Календарь "Оревин"'
    xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1 && fail "calendar shown before OK"
    press Return
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after the warning"

    # A second copy ends at once and silently; a lock left by a killed copy does not count.
    start_orevin
    wait_window
    first=$ORE_PID
    start_orevin
    wait_exit 5
    [ "$EXIT_CODE" = 0 ] || fail "second copy ended with $EXIT_CODE"
    kill -9 "$first"
    sleep 0.3
    start_orevin
    wait_window
    press x
    wait_exit

    # "/p" ends at once; "/c" shows its message and ends after OK.
    start_orevin -- /p 1234
    wait_exit 5
    [ "$EXIT_CODE" = 0 ] || fail "/p ended with $EXIT_CODE"
    start_orevin -- /C
    wait_window 'Оревин'
    press Return
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "/c ended with $EXIT_CODE"
}

e2e_main steps
