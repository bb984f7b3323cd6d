#!/usr/bin/env bash
# The real program in hostile surroundings: no display, no HOME, no runtime folder, one it
# cannot write to, a link planted where its lock goes, no audio driver; and
# termination signals at every moment of its start. Each time the calendar
# either comes up and ends with code 0 on a key, or ends with code 0 on the
# signal with its lock released, so the next start is not refused.
source "$(dirname "$0")/lib.sh"

LOCK=orevin.lock

# calendar_comes_up NAME [NAME=VALUE ...]: the window shows, a key ends it with 0.
calendar_comes_up() {
    local name="$1"
    shift
    start_orevin "$@"
    wait_window
    expect_running 0.5 "$name: it ended by itself"
    press x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "$name: exit code $EXIT_CODE"
}

# second_copy_refused NAME [NAME=VALUE ...]: with a first copy up, a second ends at once.
# RUNNING_LOCKS lists the lock files there were meanwhile ("PATH MODE" a line);
# once the first copy has ended, none is left.
second_copy_refused() {
    local name="$1" first
    shift
    start_orevin "$@"
    wait_window
    first=$ORE_PID
    start_orevin "$@"
    wait_exit 5
    [ "$EXIT_CODE" = 0 ] || fail "$name: the second copy ended with $EXIT_CODE"
    RUNNING_LOCKS="$(find "$WORK" -name "$LOCK" -type f -printf '%p %m\n')"
    ORE_PID=$first
    press x
    wait_exit
    [ -z "$(find "$WORK" -name "$LOCK" -type f)" ] || fail "$name: the lock's file was left behind"
}

mode_of() {
    stat -c %a "$1"
}

lock_folders() {
    local home="$WORK/home"
    mkdir -p "$home"

    calendar_comes_up "no HOME" -u HOME
    second_copy_refused "no HOME" -u HOME
    grep -qx "$XDG_RUNTIME_DIR/$LOCK 600" <<<"$RUNNING_LOCKS" ||
        fail "no HOME: no lock private to the user in the runtime folder: $RUNNING_LOCKS"

    # Without a runtime folder the lock lies in a private folder in the home.
    second_copy_refused "no XDG_RUNTIME_DIR" -u XDG_RUNTIME_DIR HOME="$home"
    grep -qx "$home/.local/share/orevin/$LOCK 600" <<<"$RUNNING_LOCKS" ||
        fail "no XDG_RUNTIME_DIR: no lock in the home: $RUNNING_LOCKS"
    [ "$(mode_of "$home/.local/share/orevin")" = 700 ] || fail "the home lock folder is not private"

    # A runtime folder that takes no file: /proc refuses even root.
    rm -rf "$home/.local"
    mkdir -m 500 "$WORK/read-only"
    local seen=""
    for runtime in "$WORK/read-only" /proc "$WORK/missing"; do
        second_copy_refused "runtime folder $runtime" XDG_RUNTIME_DIR="$runtime" HOME="$home"
        seen+="$RUNNING_LOCKS"$'\n'
    done
    grep -qx "$home/.local/share/orevin/$LOCK 600" <<<"$seen" || fail "an unwritable runtime folder did not lead to the home"

    # Nowhere to lock: the calendar runs all the same.
    calendar_comes_up "no HOME, no XDG_RUNTIME_DIR" -u HOME -u XDG_RUNTIME_DIR
}

planted_links() {
    local runtime="$WORK/planted" home="$WORK/home-planted"
    mkdir -m 700 "$runtime"
    mkdir -p "$home"
    echo keep >"$WORK/precious"
    local before
    before="$(stat -c '%s %Y %a' "$WORK/precious")"
    for target in "$WORK/precious" "$WORK/not-there"; do
        rm -f "$runtime/$LOCK"
        ln -s "$target" "$runtime/$LOCK"
        second_copy_refused "link to $target at the lock" XDG_RUNTIME_DIR="$runtime" HOME="$home"
        [ -L "$runtime/$LOCK" ] || fail "the planted link was replaced"
    done
    [ ! -e "$WORK/not-there" ] || fail "the lock followed the planted link and made its target"
    [ "$(stat -c '%s %Y %a' "$WORK/precious")" = "$before" ] || fail "the lock followed the planted link"
    [ "$(cat "$WORK/precious")" = keep ] || fail "the file behind the planted link changed"
}

no_audio_driver() {
    calendar_comes_up "SDL_AUDIODRIVER naming nothing" SDL_AUDIODRIVER=no-such-driver
}

# Waits until the program catches SIGTERM: its first line. Before it only the
# system's loader runs, and no program can catch a signal there.
wait_signals_caught() {
    local caught
    for _ in $(seq 1 500); do
        caught="$(awk '/^SigCgt:/ { print $2 }' "/proc/$ORE_PID/status" 2>/dev/null || true)"
        [ -n "$caught" ] && (((16#$caught >> 14) & 1)) && return 0
        sleep 0.01
    done
    fail "the program never caught SIGTERM"
}

# Signals from the first instant the program can catch them, at moments spread
# over the start-up and the music's opening a moment after the first picture:
# code 0 each time, and the lock is free for the next start.
early_signals() {
    local signal delay
    local -A delays=([TERM]="0 0.02 0.05 0.1 0.15 0.2 0.3 0.5 0.6" [INT]="0 0.15" [HUP]="0 0.15")
    for signal in TERM INT HUP; do
        for delay in ${delays[$signal]}; do
            start_orevin
            wait_signals_caught
            sleep "$delay"
            kill -s "$signal" "$ORE_PID"
            wait_exit 5
            [ "$EXIT_CODE" = 0 ] || fail "SIG$signal after $delay s: exit code $EXIT_CODE"
        done
        calendar_comes_up "a start after SIG$signal"
    done

    # Once up, a signal ends it as well.
    start_orevin
    wait_window
    kill -TERM "$ORE_PID"
    wait_exit 5
    [ "$EXIT_CODE" = 0 ] || fail "SIGTERM to the shown calendar: exit code $EXIT_CODE"

    # While the warning box of a missing installation waits for its OK.
    start_orevin OREVIN_DRIVE_C="$WORK/empty_drive"
    wait_window 'Календарь "Оревин"'
    kill -TERM "$ORE_PID"
    wait_exit 5
    [ "$EXIT_CODE" = 0 ] || fail "SIGTERM during the warning box: exit code $EXIT_CODE"
}

# No display at all, one nobody answers at, or one that refuses the
# connection (a wrong cookie on a server that checks them): one line on
# stderr, the program's own, and code 1, no abort.
no_display() {
    local name variable errors="$WORK/stderr-display"
    xauth -q -f "$WORK/wrong-cookie" add "$DISPLAY" . 0123456789abcdef0123456789abcdef 2>/dev/null
    while IFS='|' read -r name variable; do
        (cd "$OREVIN_INSTALL_DIR" && exec env "${variable/@WORK@/$WORK}" ./orevin) 2>"$errors" &
        ORE_PID=$!
        PIDS+=("$ORE_PID")
        wait_exit 10
        [ "$EXIT_CODE" = 1 ] || fail "$name: exit code $EXIT_CODE"
        [ "$(wc -l <"$errors")" = 1 ] || fail "$name: stderr is not one line: $(cat "$errors")"
        grep -q '^orevin: ' "$errors" || fail "$name: $(cat "$errors")"
    done <<'CASES'
no DISPLAY|-uDISPLAY
nobody at the display|DISPLAY=:987
a wrong cookie|XAUTHORITY=@WORK@/wrong-cookie
CASES
    calendar_comes_up "a start after one without a display"
}

# A small open-file limit (`ulimit -n` sets the hard one too): the calendar
# comes up and ends on a key, with no line of a library on stderr; where too
# few descriptors are left it ends with one line of its own and code 1. A
# small soft limit alone is raised.
open_file_limits() {
    local name flag count outcome errors="$WORK/stderr-limit"
    while IFS='|' read -r name flag count outcome; do
        # Started as from a terminal: no descriptor but the three standard
        # ones, whatever the test's runner left open. The clock stays real:
        # the faked one holds descriptors of its own.
        (
            cd "$OREVIN_INSTALL_DIR" || exit
            for fd in "/proc/$BASHPID/fd/"*; do [ "${fd##*/}" -le 2 ] || eval "exec ${fd##*/}>&-"; done
            ulimit "$flag" "$count"
            exec ./orevin
        ) 2>"$errors" &
        ORE_PID=$!
        PIDS+=("$ORE_PID")
        if [ "$outcome" = up ]; then
            wait_window '^Form1$' 15 "$name"
            expect_running 0.5 "$name: it ended by itself"
            press x
            wait_exit
            [ "$EXIT_CODE" = 0 ] || fail "$name: exit code $EXIT_CODE"
            ! grep -qv '^orevin: ' "$errors" || fail "$name: a library's lines on stderr: $(cat "$errors")"
        else
            wait_exit 10
            [ "$EXIT_CODE" = 1 ] || fail "$name: exit code $EXIT_CODE"
            [ "$(wc -l <"$errors")" = 1 ] || fail "$name: stderr is not one line: $(cat "$errors")"
            grep -q '^orevin: ' "$errors" || fail "$name: $(cat "$errors")"
        fi
    done <<'CASES'
16 descriptors|-n|16|up
16 descriptors, a higher hard limit|-Sn|16|up
8 descriptors|-n|8|one line
CASES
}

# A display that takes the connection and never says a word: the program
# gives up with one line and code 1 instead of waiting for ever.
silent_display() {
    local errors="$WORK/stderr-silent" number=$((1000 + RANDOM % 5000)) listener
    mkdir -p /tmp/.X11-unix
    python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(4)
held = [s.accept()[0] for _ in range(4)]; time.sleep(3600)' "/tmp/.X11-unix/X$number" &
    listener=$!
    PIDS+=("$listener")
    sleep 0.5
    (cd "$OREVIN_INSTALL_DIR" && exec env DISPLAY=":$number" ./orevin) 2>"$errors" &
    ORE_PID=$!
    PIDS+=("$ORE_PID")
    wait_exit 40
    kill "$listener" 2>/dev/null || true
    rm -f "/tmp/.X11-unix/X$number"
    [ "$EXIT_CODE" = 1 ] || fail "silent display: exit code $EXIT_CODE"
    [ "$(wc -l <"$errors")" = 1 ] || fail "silent display: stderr is not one line: $(cat "$errors")"
    grep -q '^orevin: ' "$errors" || fail "silent display: $(cat "$errors")"
}

steps() {
    no_display
    open_file_limits
    silent_display
    lock_folders
    planted_links
    no_audio_driver
    early_signals
}

e2e_main steps
