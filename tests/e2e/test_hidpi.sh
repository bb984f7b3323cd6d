#!/usr/bin/env bash
# A high-density screen: at QT_SCALE_FACTOR=2 on a 2048 x 1536 screen the
# calendar is laid out in logical pixels exactly as at scale 1 on 1024 x 768,
# and drawn at the full device resolution: text sharp, the background picture
# scaled once to device pixels, not to half and stretched. A window it is
# drawn into is taken in device pixels and laid out in logical ones.

# Each screen needs an Xvfb of its own: the script runs itself once per screen.
if [ -z "${E2E_INSIDE_XVFB:-}" ] && [ -z "${HIDPI_RUN:-}" ]; then
    set -euo pipefail
    HIDPI_OUT="$(mktemp -d)"
    trap 'rm -rf "$HIDPI_OUT"' EXIT
    export HIDPI_OUT
    HIDPI_RUN=scale1 SCREEN_SIZE=1024x768 bash "$0"
    HIDPI_RUN=scale2 SCREEN_SIZE=2048x1536 QT_SCALE_FACTOR=2 bash "$0"
    HIDPI_RUN=compare SCREEN_SIZE=1024x768 bash "$0"
    exit 0
fi

source "$(dirname "$0")/lib.sh"

DAY="2026-03-04 12:00:00"

# Label and image lines of a dump, the clock's text left out: it moves on.
labels_of() {
    awk -F'\t' -v OFS='\t' '$1 ~ /^(window|Label|Image)/ { if ($1 == "Label12") $8 = ""; print }' "$1"
}

# One run: the state and a screenshot once the year has filled and the feast
# line's first tick (on a whole second, at most 2 s after the start) has passed.
shoot() {
    STATE="$WORK/state.txt"
    start_orevin_on "$DAY" OREVIN_STATE_FILE="$STATE"
    wait_window
    sleep 3
    dump_state
    cp "$STATE" "$HIDPI_OUT/$HIDPI_RUN.txt"
    screenshot "$HIDPI_OUT/$HIDPI_RUN.png"
    press x
    wait_exit
}

# The background from a picture of one-pixel stripes, as large as the screen
# in device pixels: scaled once to device pixels it stays stripes; scaled to
# logical pixels and stretched it turns grey.
shoot_stripes() {
    mkdir -p "$WORK/stripes/Data"
    convert -size 2x1 xc:black -fill white -draw 'point 1,0' -write mpr:pair +delete \
        -size 2048x1536 tile:mpr:pair "png:$WORK/stripes/Data/orevin.jpg"
    clock_on "$DAY"
    (cd "$WORK/stripes" && exec env "${CLOCK_ON[@]}" "$OREVIN_INSTALL_DIR/orevin") &
    ORE_PID=$!
    PIDS+=("$ORE_PID")
    wait_window
    sleep 3
    screenshot "$HIDPI_OUT/stripes.png"
    press x
    wait_exit
}

# At scale 2, a 1600 x 1200 window of another program's is an 800 x 600 screen.
hosted_at_scale2() {
    coproc HOST { exec "$OREVIN_BUILD_DIR/tests/host_window"; }
    PIDS+=("$HOST_PID")
    echo "open 1600 1200" >&"${HOST[1]}"
    local window
    read -r window <&"${HOST[0]}"
    start_orevin_on "$DAY" OREVIN_STATE_FILE="$STATE" -- --window-id "$window"
    for _ in $(seq 1 100); do
        [ "$(child_geometry "$window")" = 1600x1200+0+0 ] && break
        sleep 0.1
    done
    [ "$(child_geometry "$window")" = 1600x1200+0+0 ] || fail "the window is not filled at 1600 x 1200"
    dump_state
    expect_field window 2 "0,0,800,600"
    kill -TERM "$ORE_PID"
    wait_exit
}

# bare_mask DUMP SCALE FILE: white where the background is bare, black over
# every visible image and label that shows a text or a frame (and a pixel
# around), at SCALE device pixels to a logical one.
bare_mask() {
    local size
    size="$(awk -F'\t' '$1 == "window" { split($2, r, ","); print r[3] * '"$2"' "x" r[4] * '"$2"' }' "$1")"
    awk -F'\t' -v s="$2" '$1 ~ /^(Label|Image)/ && $3 == 1 && ($8 != "" || $6 == 1 || $1 ~ /^Image/) {
        split($2, r, ",")
        printf "rectangle %d,%d %d,%d\n", (r[1] - 1) * s, (r[2] - 1) * s, (r[1] + r[3] + 1) * s, (r[2] + r[4] + 1) * s
    }' "$1" >"$WORK/mask.mvg"
    convert -size "$size" xc:white -fill black -draw "$(cat "$WORK/mask.mvg")" "$3"
}

# pure_pixels SHOT R G B W H X Y: pixels of exactly that colour in the box.
pure_pixels() {
    convert "$1" -crop "${5}x${6}+${7}+${8}" +repage "$WORK/box.png"
    count_colour "$WORK/box.png" "$2" "$3" "$4"
}

compare_runs() {
    local one="$HIDPI_OUT/scale1" two="$HIDPI_OUT/scale2"
    diff <(labels_of "$one.txt") <(labels_of "$two.txt") >&2 ||
        fail "the layout at scale 2 is not the layout at scale 1 on a screen of half the size"

    # Text: drawn at scale 2, the title's letters have more solid inside than
    # a picture made at scale 1 and enlarged: more than four times the
    # pure-blue pixels, where an enlargement has four times as many at most.
    local box x y w h blue1 blue2
    box="$(awk -F'\t' '$1 == "Label112" { print $2 }' "$one.txt")"
    IFS=, read -r x y w h <<<"$box"
    blue1="$(pure_pixels "$one.png" 0 0 255 "$w" "$h" "$x" "$y")"
    blue2="$(pure_pixels "$two.png" 0 0 255 $((w * 2)) $((h * 2)) $((x * 2)) $((y * 2)))"
    [ "$blue1" -gt 100 ] || fail "no title at scale 1 ($blue1 blue pixels)"
    [ "$blue2" -gt $((blue1 * 43 / 10)) ] ||
        fail "the title at scale 2 is not drawn at full resolution: $blue2 pure-blue pixels, $blue1 at scale 1"

    # The background: the picture scaled once to device pixels, not to logical
    # ones and then stretched. Where no label or image covers it, every device
    # pixel differs from the next: the stripes are one pixel wide, not two,
    # and not grey.
    local striped
    bare_mask "$one.txt" 2 "$WORK/bare.png"
    convert "$HIDPI_OUT/stripes.png" -colorspace gray \( +clone -roll +1+0 \) -compose difference -composite \
        -threshold 50% "$WORK/bare.png" -compose multiply -composite "$WORK/edges.png"
    striped="$(convert "$WORK/edges.png" "$WORK/bare.png" -format '%[fx:mean]\n' info: |
        paste -sd' ' | awk '{ printf "%d\n", $1 * 100 / $2 }')"
    [ "$striped" -gt 90 ] ||
        fail "the background at scale 2 is not drawn at device resolution: only $striped% of its pixels differ from the next"
}

steps() {
    case "$HIDPI_RUN" in
    scale1) shoot ;;
    scale2)
        shoot
        shoot_stripes
        hosted_at_scale2
        ;;
    compare) compare_runs ;;
    esac
}

e2e_main steps
