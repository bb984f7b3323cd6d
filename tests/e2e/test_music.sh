#!/usr/bin/env bash
# The real program plays muz/orevin.mid from its installation tree (SDL's disk
# driver writes what would sound into a file), and a key press ends it. With no
# audio device at all the calendar still comes up, silent.
source "$(dirname "$0")/lib.sh"

steps() {
    local sound="$WORK/sound.raw"
    start_orevin SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound"
    wait_window
    sleep 3
    [ -s "$sound" ] || fail "no audio was written"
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
}

e2e_main steps
