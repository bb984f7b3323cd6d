#!/usr/bin/env bash
# The real program plays muz/orevin.mid from its installation tree (SDL's disk
# driver writes what would sound into a file), and a key press ends it. With no
# audio device at all the calendar still comes up, silent. With --no-music it
# opens no audio device and takes no music lock, not even on a click on the
# music picture.
source "$(dirname "$0")/lib.sh"

# click_image NAME: a click in the middle of that picture, as the last state dump has it.
click_image() {
    local x y w h
    IFS=, read -r x y w h <<<"$(field "$1" 2)"
    click_at $((x + w / 2)) $((y + h / 2))
}

no_music() {
    local sound="$WORK/no-music.raw" runtime="$WORK/runtime-quiet"
    mkdir -m 700 "$runtime"
    STATE="$WORK/state.txt"
    start_orevin SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" OREVIN_STATE_FILE="$STATE" \
        XDG_RUNTIME_DIR="$runtime" -- --no-music
    wait_window
    sleep 2
    dump_state
    click_image Image1
    sleep 2
    expect_running 0.1 "it ended with --no-music"
    [ ! -e "$sound" ] || fail "--no-music opened the audio device"
    [ ! -e "$runtime/orevin-music.lock" ] || fail "--no-music took the music lock"
    press x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE with --no-music"
}

steps() {
    local sound="$WORK/sound.raw"
    start_orevin SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound"
    wait_window
    sleep 3
    [ -s "$sound" ] || fail "no audio was written"
    [ -e "$XDG_RUNTIME_DIR/orevin-music.lock" ] || fail "the music sounds without its lock"
    nonzero="$(head -c 2000000 "$sound" | tr -d '\000' | wc -c)"
    [ "$nonzero" -gt 1000 ] || fail "the music is silence ($nonzero non-zero bytes)"
    press x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after a key during the music"

    start_orevin SDL_AUDIODRIVER=no-such-driver
    wait_window
    expect_running 1 "it ended without an audio device"
    press x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE without an audio device"

    no_music
}

e2e_main steps
