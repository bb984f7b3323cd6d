#!/usr/bin/env bash
# The real program drawn into windows that another program made, as
# XScreenSaver does (--window-id here): the calendar fills the window as a
# screen of that size shows it, follows its resizes, shows a small preview
# whole and scaled down, takes no click or key as a reason to end, and ends
# with code 0 on SIGTERM or when the window is destroyed. One copy runs per
# window, and of several copies only one sounds the music.
SCREEN_SIZE=1024x768
source "$(dirname "$0")/lib.sh"

DAY="2026-03-04 12:00:00"

# wait_child ID WxH: the program's window inside ID has that size, at its corner.
wait_child() {
    for _ in $(seq 1 100); do
        [ "$(child_geometry "$1")" = "$2+0+0" ] && return 0
        kill -0 "$ORE_PID" 2>/dev/null || fail "the program ended before it filled window $1"
        sleep 0.1
    done
    fail "window $1 holds '$(child_geometry "$1")', expected $2+0+0"
}

# start_in_window ID SOUND_FILE: the program drawn into window ID, its music
# written to SOUND_FILE; WINDOW is its own window inside ID.
start_in_window() {
    start_orevin_on "$DAY" OREVIN_STATE_FILE="$STATE" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$2" \
        -- --window-id "$1"
    local size
    size="$(xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')"
    wait_child "$1" "$size"
    WINDOW="$(xwininfo -children -id "$1" | awk '/^ +0x[0-9a-f]+ / { print $1; exit }')"
}

# Label lines of a dump with the clock's text left out: it moves on.
labels_of() {
    awk -F'\t' -v OFS='\t' '$1 ~ /^(Label|Image)/ { if ($1 == "Label12") $8 = ""; print }' "$1"
}

# expect_layout_moved REFERENCE DX DY W H: the last dump is REFERENCE's layout
# on a screen of W x H: every label moved by DX, DY, the corner pictures in the
# new corners, and everything else the same. Places are reckoned in twips and
# rounded to pixels, so a place may be a pixel off.
expect_layout_moved() {
    expect_field window 2 "0,0,$4,$5"
    local wrong
    wrong="$(awk -F'\t' -v dx="$2" -v dy="$3" -v W="$4" -v H="$5" '
        function off(a, b) { return a - b > 1 || b - a > 1 }
        NR == FNR { if ($1 ~ /^(Label|Image)/) { box[$1] = $2; rest[$1] = $3 FS $4 FS $5 FS $6 FS $7 } next }
        $1 ~ /^(Label|Image)/ {
            split(box[$1], r, ","); split($2, n, ",")
            ex = r[1] + dx; ey = r[2] + dy
            if ($1 == "Image1") { ex = 0; ey = 0 }
            if ($1 == "Image2") { ex = W - r[3]; ey = H - r[4] }
            if ($1 == "Image3") { ex = W - r[3]; ey = 0 }
            if ($1 == "Image4") { ex = int(W / 2 - r[3] / 2); ey = W > 1024 ? "" : int(H / 10) }
            if (off(n[1], ex) || (ey != "" && off(n[2], ey)) || n[3] != r[3] || n[4] != r[4] ||
                $3 FS $4 FS $5 FS $6 FS $7 != rest[$1])
                print $1 " at " $2 ", expected " ex "," ey "," r[3] "," r[4]
        }' "$1" "$STATE" | head -n 5)"
    [ -z "$wrong" ] || fail "not the layout of a start at ${4}x$5: $wrong"
}

# difference A B: how far two pictures of one size are apart, in percent of full scale.
difference() {
    { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | awk -F'[()]' '{ printf "%d\n", $2 * 100 + 0.5 }'
}

# nonzero_bytes FILE: how much of the audio written so far is not silence.
nonzero_bytes() {
    if [ -e "$1" ]; then head -c 4000000 "$1" | tr -d '\000' | wc -c; else echo 0; fi
}

steps() {
    STATE="$WORK/state.txt"
    start_window_maker

    # What the full-screen mode shows on a screen of 1024 x 768, once the year
    # has filled and the feast line's first tick (on a whole second, at most
    # 2 s after the start) has centred it.
    start_orevin_on "$DAY" OREVIN_STATE_FILE="$STATE"
    wait_window
    sleep 3
    dump_state
    cp "$STATE" "$WORK/fullscreen.txt"
    screenshot "$WORK/fullscreen.png"
    press x
    wait_exit

    # The same inside a 1024 x 768 window, and no window of its own anywhere.
    host open 1024 768
    local first_window="$HOST_ANSWER"
    start_in_window "$first_window" "$WORK/first.raw"
    local first=$ORE_PID
    sleep 3
    dump_state
    [ "$(grep -c '^Label' "$STATE")" = 547 ] || fail "not 547 labels"
    expect_field window 2 "0,0,1024,768"
    diff <(labels_of "$WORK/fullscreen.txt") <(labels_of "$STATE") >&2 ||
        fail "the window does not show what the full screen shows"
    xdotool search --onlyvisible --name '^Form1' >/dev/null 2>&1 && fail "a window of its own is shown"
    screenshot "$WORK/window.png"
    [ "$(count_colour "$WORK/window.png" 255 255 0)" -gt 10 ] || fail "no yellow today mark in the window"

    # Clicks and keys that reach the window leave it running.
    click_at 512 760
    press x Return
    expect_running 0.7 "a click or a key in the window ended it"

    # Resized: laid out as a start at the new size would lay it out.
    host resize "$first_window" 800 600
    wait_child "$first_window" 800x600
    sleep 0.3
    dump_state
    expect_layout_moved "$WORK/fullscreen.txt" -112 -84 800 600

    # A preview: the whole calendar as a 1024 x 768 screen shows it, drawn
    # into 400 x 300 (not a corner of it), its clock ticking there.
    host resize "$first_window" 400 300
    wait_child "$first_window" 400x300
    sleep 0.3
    dump_state
    expect_layout_moved "$WORK/fullscreen.txt" 0 0 1024 768
    import -window root -crop 400x300+0+0 +repage "$WORK/preview1.png"
    local whole corner
    convert "$WORK/fullscreen.png" -resize '400x300!' "$WORK/whole.png"
    convert "$WORK/fullscreen.png" -crop 400x300+0+0 +repage "$WORK/corner.png"
    whole="$(difference "$WORK/preview1.png" "$WORK/whole.png")"
    corner="$(difference "$WORK/preview1.png" "$WORK/corner.png")"
    [ "$whole" -lt 8 ] && [ "$corner" -gt $((whole * 2)) ] ||
        fail "the preview is not the full screen made smaller: $whole% from it, $corner% from its corner"
    sleep 1.1
    import -window root -crop 400x300+0+0 +repage "$WORK/preview2.png"
    local changed clock
    changed="$(compare -metric AE "$WORK/preview1.png" "$WORK/preview2.png" null: 2>&1 || true)"
    [ "${changed%% *}" -gt 0 ] || fail "the preview's clock stood still"
    # Only the clock changed: its box, scaled by 400 / 1024; the scaled
    # background around a repainted box may differ by a shade a few pixels out.
    clock="$(field Label12 2)"
    convert "$WORK/preview1.png" "$WORK/preview2.png" -compose difference -composite -threshold 0 \
        -format '%@' info: >"$WORK/ticked.txt"
    awk -F'[x+,]' -v clock="$clock" '
        { w = $1; h = $2; x = $3; y = $4 }
        END {
            split(clock, c, ","); s = 400 / 1024
            if (x < c[1] * s - 4 || y < c[2] * s - 4 || x + w > (c[1] + c[3]) * s + 4 || y + h > (c[2] + c[4]) * s + 4) {
                print "changed " w "x" h "+" x "+" y " outside the clock at " clock; exit 1 }
        }' "$WORK/ticked.txt" >&2 || fail "more than the clock changed in the preview"

    [ "$(nonzero_bytes "$WORK/first.raw")" -gt 1000 ] || fail "the first copy sounds no music"

    # A second copy in a second window runs, silent: the first has the music.
    host open 640 480
    local second_window="$HOST_ANSWER"
    start_in_window "$second_window" "$WORK/second.raw"
    local second=$ORE_PID
    expect_running 1.5 "a copy in a second window ended"
    [ "$(nonzero_bytes "$WORK/second.raw")" = 0 ] || fail "two copies sound the music"

    # One copy per window: another for the second window ends by itself.
    start_orevin_on "$DAY" -- --window-id "$second_window"
    wait_exit 8
    [ "$EXIT_CODE" = 0 ] || fail "a second copy for one window ended with $EXIT_CODE"
    ORE_PID=$second
    expect_running 0.1 "the copy in the second window ended with the other"

    # SIGTERM ends the first with code 0, its music stopped with it.
    ORE_PID=$first
    kill -TERM "$first"
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after SIGTERM"
    local written
    written="$(stat -c %s "$WORK/first.raw")"
    sleep 0.5
    [ "$(stat -c %s "$WORK/first.raw")" = "$written" ] || fail "music still sounds after SIGTERM"

    # The window destroyed: the second copy ends with code 0.
    ORE_PID=$second
    host destroy "$second_window"
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after its window was destroyed"

    # Both gone: the next copy in the first window has the music.
    start_in_window "$first_window" "$WORK/third.raw"
    sleep 1.5
    [ "$(nonzero_bytes "$WORK/third.raw")" -gt 1000 ] || fail "the music lock outlived its copy"
    host destroy "$first_window"
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after the first window was destroyed"
}

e2e_main steps
