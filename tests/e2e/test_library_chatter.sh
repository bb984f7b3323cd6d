#!/usr/bin/env bash
# The real program with a damaged muz/orevin.mp3: what the libraries under it
# say reaches stderr as at most one line, and that one ours; and with stderr
# a pipe nobody reads (`orevin 2>&1 | true`) a library that talks there, here
# Qt with its debug output on, never ends the calendar.
source "$(dirname "$0")/lib.sh"

DAY="2026-03-04 12:00:00"

# runs_to_key WHEN: the program started just before shows its window, plays
# (or fails to play) its music a moment later, keeps running and ends on a key.
runs_to_key() {
    wait_window '^Form1$' 15 "$1"
    expect_running 3 "$1: it ended while it ran"
    press x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "$1: exit code $EXIT_CODE"
}

steps() {
    cp -a "$OREVIN_BUILD_DIR/drive_c" "$WORK/drive_c"
    export OREVIN_DRIVE_C="$WORK/drive_c"
    OREVIN_INSTALL_DIR="$OREVIN_DRIVE_C/Program Files/Варлон/Оревин"
    # The first name of muz/orevin.* plays: the MIDI piece goes, the damaged MP3 comes.
    rm "$OREVIN_INSTALL_DIR/muz/orevin.mid"
    head -c 65536 <(yes 'no MPEG frame in here') >"$OREVIN_INSTALL_DIR/muz/orevin.mp3"

    start_orevin_on "$DAY" 2>"$WORK/stderr.txt"
    runs_to_key "stderr to a file"
    local lines
    lines="$(wc -l <"$WORK/stderr.txt")"
    [ "$lines" -le 1 ] || fail "$lines lines on stderr: $(head -n 3 "$WORK/stderr.txt")"
    [ "$lines" = 0 ] || grep -q '^orevin: ' "$WORK/stderr.txt" || fail "not our line: $(cat "$WORK/stderr.txt")"

    # Both outputs into a pipe whose only reader is gone before the program writes.
    mkfifo "$WORK/unread"
    exec 3<>"$WORK/unread"
    start_orevin_on "$DAY" QT_LOGGING_RULES='*.debug=true' >"$WORK/unread" 2>&1 3<&-
    exec 3<&-
    runs_to_key "stderr a pipe nobody reads"
}

e2e_main steps
