#!/usr/bin/env bash
# Nothing the music waits for holds the calendar: with an audio device that
# blocks on open, a soundfont that is a named pipe, or a sound server stopped
# before the start or while the piece sounds, the calendar shows, and a key or
# SIGTERM ends the program at once with code 0, its locks released. A WAV file
# whose header no sound has is no music: no crash, no mountain of memory.
source "$(dirname "$0")/lib.sh"

DAY="2026-03-05 12:00:00"

# music_thread: the id of the thread the program plays its music on, once it has one.
music_thread() {
    grep -lx orevin-music /proc/"$ORE_PID"/task/*/comm 2>/dev/null | head -n 1 | cut -d/ -f5
}

# wait_music_sent WHAT: until the program has sent its play (a moment after the first picture).
wait_music_sent() {
    for _ in $(seq 1 200); do
        [ -n "$(music_thread)" ] && return 0
        kill -0 "$ORE_PID" 2>/dev/null || fail "$1: the program ended before its music started"
        sleep 0.1
    done
    fail "$1: the music was never started"
}

# wait_syscall WHAT NUMBER...: until the music thread waits in one of these system calls.
wait_syscall() {
    local what="$1" call
    shift
    for _ in $(seq 1 200); do
        call="$(cut -d' ' -f1 "/proc/$ORE_PID/task/$(music_thread)/syscall" 2>/dev/null || true)"
        for wanted in "$@"; do [ "$call" = "$wanted" ] && return 0; done
        sleep 0.1
    done
    fail "$what: the music thread is in system call '$call', not in $*"
}

# wait_thread_named WHAT PATTERN: until a thread of the program has a name like PATTERN.
wait_thread_named() {
    for _ in $(seq 1 200); do
        grep -qx "$2" /proc/"$ORE_PID"/task/*/comm 2>/dev/null && return 0
        sleep 0.1
    done
    fail "$1: no thread named like '$2'"
}

# ends_at_once WHAT key|term: the program ends with 0 within a second, its locks gone.
ends_at_once() {
    if [ "$2" = key ]; then
        press x
    else
        kill -TERM "$ORE_PID"
    fi
    wait_exit 1 || true
    [ "$EXIT_CODE" = 0 ] || fail "$1: exit code $EXIT_CODE after a $2"
    local left
    left="$(find "$XDG_RUNTIME_DIR" -name 'orevin*' | head -n 3)"
    [ -z "$left" ] || fail "$1: left behind after a $2: $left"
}

# each_ending WHAT SETUP [NAME=VALUE ...]: for a key and for SIGTERM, starts the
# program with that environment, runs SETUP (a function) once its calendar
# shows, and expects it to end at once.
each_ending() {
    local what="$1" setup="$2" ending
    shift 2
    for ending in key term; do
        start_orevin_on "$DAY" "$@"
        wait_window "^Form1$" 15 "$what"
        wait_music_sent "$what"
        "$setup" "$what"
        ends_at_once "$what" "$ending"
        echo "ok: $what, $ending"
    done
}

in_open() { wait_syscall "$1" 2 257; }
nothing_more() { :; }

blocking_device() {
    mkfifo "$WORK/device.fifo"
    cat >"$WORK/asound.conf" <<EOF
pcm.!default {
    type file
    slave.pcm { type null }
    file "$WORK/device.fifo"
    format "raw"
}
EOF
    each_ending "a device that blocks on open" in_open \
        SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$WORK/asound.conf"
    rm "$WORK/device.fifo"
}

fifo_soundfont() {
    mkfifo "$WORK/soundfont.sf2"
    each_ending "a soundfont that is a named pipe" nothing_more OREVIN_SOUNDFONT="$WORK/soundfont.sf2"
    rm "$WORK/soundfont.sf2"
}

# A sound server of the test's own, stopped before the program starts or
# once the piece sounds through it.
start_sound_server() {
    mkdir -p "$WORK/pulse"
    HOME="$WORK/pulse" XDG_RUNTIME_DIR="$WORK/pulse" PULSE_RUNTIME_PATH="$WORK/pulse" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --log-target=stderr \
        -L "module-native-protocol-unix socket=$WORK/pulse/native auth-anonymous=1" \
        -L module-null-sink >"$WORK/pulse.log" 2>&1 &
    SERVER_PID=$!
    PIDS+=("$SERVER_PID")
    for _ in $(seq 1 100); do
        [ -S "$WORK/pulse/native" ] && return 0
        kill -0 "$SERVER_PID" 2>/dev/null || fail "the sound server did not start: $(cat "$WORK/pulse.log")"
        sleep 0.1
    done
    fail "the sound server made no socket"
}

stop_server() { kill -STOP "$SERVER_PID"; }
stop_server_once_sounding() {
    wait_thread_named "$1" 'SDLAudioP.*'
    stop_server
}

stopped_server() {
    if ! command -v pulseaudio >/dev/null; then
        echo "skipped: no sound server to stop"
        return 0
    fi
    start_sound_server
    local server=(SDL_AUDIODRIVER=pulseaudio PULSE_SERVER="unix:$WORK/pulse/native" HOME="$WORK/pulse")
    stop_server
    each_ending "a sound server stopped before the start" nothing_more "${server[@]}"
    kill -KILL "$SERVER_PID"
    wait "$SERVER_PID" 2>/dev/null || true
    rm -rf "$WORK/pulse"
    for ending in key term; do
        start_sound_server
        server=(SDL_AUDIODRIVER=pulseaudio PULSE_SERVER="unix:$WORK/pulse/native" HOME="$WORK/pulse")
        start_orevin_on "$DAY" "${server[@]}"
        wait_window "^Form1$" 15 "stopped mid-piece"
        wait_music_sent "stopped mid-piece"
        stop_server_once_sounding "stopped mid-piece"
        ends_at_once "a sound server stopped while the piece sounds" "$ending"
        echo "ok: a sound server stopped while the piece sounds, $ending"
        kill -KILL "$SERVER_PID"
        wait "$SERVER_PID" 2>/dev/null || true
        rm -rf "$WORK/pulse"
    done
}

# write_wave FILE CHANNELS RATE: a 16-bit PCM WAV header with those numbers
# and a second of silence as 44.1 kHz mono would have it.
write_wave() {
    python3 - "$@" <<'EOF'
import struct, sys
path, channels, rate = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
data = bytes(88200)
frame = max(channels, 1) * 2
header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, channels, rate, rate * frame, frame, 16)
open(path, "wb").write(header + b"data" + struct.pack("<I", len(data)) + data)
EOF
}

# peak_kib: the most memory the program has held so far.
peak_kib() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$ORE_PID/status"
}

# wait_refused WHAT: until the music thread has done the play and waits for
# more without the audio libraries loaded.
wait_refused() {
    wait_music_sent "$1"
    wait_syscall "$1" 202
    grep -q libSDL2 "/proc/$ORE_PID/maps" && fail "$1: the audio libraries were loaded"
    return 0
}

bad_waves() {
    cp -a "$OREVIN_BUILD_DIR/drive_c" "$WORK/drive_c"
    export OREVIN_DRIVE_C="$WORK/drive_c"
    OREVIN_INSTALL_DIR="$OREVIN_DRIVE_C/Program Files/Варлон/Оревин"
    rm "$OREVIN_INSTALL_DIR/muz/orevin.mid"

    start_orevin_on "$DAY" -- --no-music
    wait_window "^Form1$" 15 "without music"
    local silent_peak
    silent_peak="$(peak_kib)"
    press x
    wait_exit

    local rows=(
        "no_channel 0 44100"
        "one_hertz 1 1"
        "nine_channels 9 44100"
        "too_fast 2 400000"
    )
    local row name channels rate peak
    for row in "${rows[@]}"; do
        read -r name channels rate <<<"$row"
        write_wave "$OREVIN_INSTALL_DIR/muz/orevin.wav" "$channels" "$rate"
        start_orevin_on "$DAY" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/$name.raw"
        wait_window "^Form1$" 15 "$name"
        wait_refused "$name"
        peak="$(peak_kib)"
        # A run with music that sounds holds some 15 MiB more than one without.
        [ "$peak" -lt $((silent_peak + 20 * 1024)) ] ||
            fail "$name: peak memory $peak KiB against $silent_peak KiB without music"
        [ ! -e "$WORK/$name.raw" ] || fail "$name: an audio device was opened"
        press x
        wait_exit
        [ "$EXIT_CODE" = 0 ] || fail "$name: exit code $EXIT_CODE"
        echo "ok: $name"
    done
}

steps() {
    blocking_device
    fifo_soundfont
    stopped_server
    bad_waves
}

e2e_main steps
