#!/usr/bin/env bash
# The screen layout of the real program at two screen sizes: the window covers
# the screen, the calendar is centred, the background picture is stretched over
# it, the pictures sit in the corners and at the top centre; the ship can be
# dragged onto the bare background, not onto a label; without a readable
# Data/orevin.jpg the built-in background is stretched instead.

# Each size needs a screen of its own: run this script once per size.
if [ -z "${E2E_INSIDE_XVFB:-}" ] && [ -z "${LAYOUT_SIZE_RUN:-}" ]; then
    for size in 1280x1024 800x600; do
        echo "== screen ${size}"
        LAYOUT_SIZE_RUN=1 SCREEN_SIZE="$size" bash "$0" || exit 1
    done
    exit 0
fi

source "$(dirname "$0")/lib.sh"

PICTURES="$(cd "$(dirname "$0")/../../resources/pictures" && pwd)"
W="${SCREEN_SIZE%x*}"
H="${SCREEN_SIZE#*x}"
# The design canvas is 1024 x 768 pixels; the labels move by half the difference.
DX=$(((W - 1024) / 2))
DY=$(((H - 768) / 2))

# expect_background SHOT EXPECTED OTHER: EXPECTED stretched is the background, OTHER is not.
expect_background() {
    local like unlike
    like="$(percent_unlike "$1" "$2")"
    unlike="$(percent_unlike "$1" "$3")"
    [ "$like" -lt 20 ] || fail "$1: $like% of the screen differs from $(basename "$2") stretched"
    [ "$unlike" -gt 50 ] || fail "$1: only $unlike% differs from $(basename "$3"); the wrong picture?"
}

# expect_picture_at SHOT PICTURE X Y: PICTURE is drawn with its corner at (X, Y):
# laid over that part of the screen it changes (next to) nothing.
expect_picture_at() {
    local size changed
    size="$(identify -format '%wx%h' "$2")"
    convert "$1" -crop "${size}+$3+$4" +repage "$WORK/part.png"
    convert "$WORK/part.png" "$2" -composite "$WORK/laid.png"
    changed="$({ compare -metric AE -fuzz 6% "$WORK/part.png" "$WORK/laid.png" null: 2>&1 || true; } |
        awk '{ printf "%d\n", $1 }')"
    [ "$changed" -le 20 ] || fail "$(basename "$2") is not at $3,$4 ($changed pixels differ)"
}

# colour_box SHOT R G B: "left top right bottom" of the pixels of exactly that colour.
colour_box() {
    convert "$1" -fill black +opaque "rgb($2,$3,$4)" -fill white -opaque "rgb($2,$3,$4)" -format '%@' info: |
        awk -F'[x+]' '{ print $3, $4, $3 + $1, $4 + $2 }'
}

# expect_box_within NAME "l t r b" LEFT TOP RIGHT BOTTOM SLACK: the box lies inside
# the rectangle and reaches within SLACK pixels of each of its edges.
expect_box_within() {
    local name="$1" l t r b
    read -r l t r b <<<"$2"
    shift 2
    local left=$1 top=$2 right=$3 bottom=$4 slack=$5
    [ "$l" -ge "$left" ] && [ "$l" -le $((left + slack)) ] && [ "$t" -ge "$top" ] && [ "$t" -le $((top + slack)) ] &&
        [ "$r" -le "$right" ] && [ "$r" -ge $((right - slack)) ] && [ "$b" -le "$bottom" ] &&
        [ "$b" -ge $((bottom - slack)) ] ||
        fail "$name drawn at $l,$t-$r,$b, expected $left,$top-$right,$bottom"
}

# inside the rectangle only (text narrower than its label)
expect_box_inside() {
    local name="$1" l t r b
    read -r l t r b <<<"$2"
    [ "$l" -ge "$3" ] && [ "$t" -ge "$4" ] && [ "$r" -le "$5" ] && [ "$b" -le "$6" ] ||
        fail "$name drawn at $l,$t-$r,$b, outside $3,$4-$5,$6"
}

min() { [ "$1" -lt "$2" ] && echo "$1" || echo "$2"; }
max() { [ "$1" -gt "$2" ] && echo "$1" || echo "$2"; }

# bare_point X Y: no visible label or image of the last dump covers the point.
bare_point() {
    awk -F'\t' -v x="$1" -v y="$2" '
        $1 != "window" && $1 !~ /^#/ && $3 == 1 {
            split($2, r, ",")
            if (x >= r[1] && x < r[1] + r[3] && y >= r[2] && y < r[2] + r[4]) covered = covered " " $1
        }
        END { if (covered != "") { print "covered by" covered; exit 1 } }' "$STATE"
}

# drag_ship FROM_X FROM_Y TO_X TO_Y: a hand's drag: press, carry in steps, let go.
# (No --sync: it would wait for ever for a move onto the point the pointer is already at.)
drag_ship() {
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.2
    for step in 1 2 3 4 5; do
        xdotool mousemove $(($1 + ($3 - $1) * step / 5)) $(($2 + ($4 - $2) * step / 5))
        sleep 0.05
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 0.4
}

# start_in FOLDER [NAME=VALUE ...]: the installed program with FOLDER as its current directory.
start_in() {
    local folder="$1"
    shift
    (cd "$folder" && exec env "$@" "$OREVIN_INSTALL_DIR/orevin") &
    ORE_PID=$!
    PIDS+=("$ORE_PID")
}

# LAYOUT_SHOTS=FOLDER keeps the screenshots for a look.
keep_shot() {
    if [ -n "${LAYOUT_SHOTS:-}" ]; then cp "$1" "$LAYOUT_SHOTS/${SCREEN_SIZE}-$(basename "$1")"; fi
}

check_layout() {
    local shot="$WORK/layout.png"
    screenshot "$shot"
    keep_shot "$shot"
    dump_state
    expect_field window 2 "0,0,$W,$H"

    expect_background "$shot" "$OREVIN_INSTALL_DIR/Data/orevin.jpg" "$PICTURES/pctfon.jpg"

    # Corners and top centre; Image4's picture lies inside its two-pixel frame. On a
    # screen wider than the canvas it stands level with the February title.
    local iconTop=$((H / 10))
    if [ "$W" -gt 1024 ]; then iconTop=$((80 + DY)); fi
    expect_picture_at "$shot" "$PICTURES/image1.gif" 0 0
    expect_picture_at "$shot" "$PICTURES/image2.gif" $((W - 91)) $((H - 71))
    expect_picture_at "$shot" "$PICTURES/image3.gif" $((W - 61)) 0
    expect_picture_at "$shot" "$PICTURES/image4.jpg" $((W / 2 - 51 + 2)) $((iconTop + 2))

    # The weekday headers (brown) of the twelve blocks span the header columns at
    # 24, 216, 656 and 864 and the rows from 104 to 693 of the canvas, moved by
    # DX, DY; what falls off the screen is cut.
    local left=-1 column
    for column in 24 216 656 864; do
        [ $((column + DX)) -ge 0 ] && [ "$left" -lt 0 ] && left=$((column + DX))
    done
    expect_box_within "the weekday headers" "$(colour_box "$shot" 128 64 0)" \
        "$left" "$(max 0 $((104 + DY)))" $((864 + DX + 16)) "$(min "$H" $((693 + DY)))" 4

    # The clock (cyan) is centred across, on the row of September's Tuesday; the
    # date line (green) centred on the row of its Friday; the title (blue) centred.
    expect_box_inside "the clock" "$(colour_box "$shot" 0 255 255)" $((W / 2 - 67)) $((600 + DY)) $((W / 2 + 67)) $((636 + DY))
    expect_box_inside "the date line" "$(colour_box "$shot" 0 255 0)" $((W / 2 - 86)) $((648 + DY)) $((W / 2 + 86)) $((691 + DY))
    convert "$shot" -crop "274x43+$((W / 2 - 137))+$((256 + DY))" +repage "$WORK/title.png"
    [ "$(count_colour "$WORK/title.png" 0 0 255)" -gt 200 ] || fail "no program title at the top centre"
}

check_clock_keeps_its_box() {
    local box text
    box="$(field Label12 2)"
    text="$(field Label12 8)"
    [[ "$text" =~ ^([01]?[0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$ ]] || fail "clock shows '$text'"
    sleep 1.2
    dump_state
    [ "$(field Label12 8)" != "$text" ] || fail "the clock stood still at $text"
    expect_field Label12 2 "$box"
}

check_drag() {
    local grabX=$((W - 91 + 30)) grabY=$((H - 71 + 21))
    local toX=$((W / 2 + 200)) toY=$((H / 2 + 100))
    bare_point "$toX" "$toY" || fail "$toX,$toY is not bare background"

    drag_ship "$grabX" "$grabY" "$toX" "$toY"
    dump_state
    expect_field Image2 2 "$((toX - 30)),$((toY - 21)),91,71"
    local shot="$WORK/dragged.png"
    screenshot "$shot"
    keep_shot "$shot"
    expect_picture_at "$shot" "$PICTURES/image2.gif" $((toX - 30)) $((toY - 21))

    # Let go over the program title: the ship stays where it was.
    read -r titleX titleY < <(field Label112 2 | awk -F, '{ print int($1 + $3 / 2), int($2 + $4 / 2) }')
    drag_ship "$toX" "$toY" "$titleX" "$titleY"
    dump_state
    expect_field Image2 2 "$((toX - 30)),$((toY - 21)),91,71"
    expect_running 0.2 "a drag ended the program"
}

steps() {
    STATE="$WORK/state.txt"
    start_orevin_on "2026-03-04 12:00:00" OREVIN_STATE_FILE="$STATE"
    wait_window
    sleep 2
    check_layout
    check_clock_keeps_its_box
    check_drag
    press x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"

    # An unreadable Data\orevin.jpg in the current directory: the built-in picture, stretched.
    mkdir -p "$WORK/elsewhere/Data"
    echo "not a picture" >"$WORK/elsewhere/Data/orevin.jpg"
    start_in "$WORK/elsewhere" OREVIN_STATE_FILE="$STATE"
    wait_window
    sleep 1
    screenshot "$WORK/builtin.png"
    keep_shot "$WORK/builtin.png"
    dump_state
    expect_field window 2 "0,0,$W,$H"
    expect_background "$WORK/builtin.png" "$PICTURES/pctfon.jpg" "$OREVIN_INSTALL_DIR/Data/orevin.jpg"
    press x
    wait_exit
}

e2e_main steps
