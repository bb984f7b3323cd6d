#!/usr/bin/env bash
# The real program with a camera's photo as Data/orevin.jpg: stored on its
# side with an Exif orientation that says so, it is shown upright, as every
# picture viewer shows it; larger than the screen (decoded straight to the
# screen's size) and smaller (stretched from its own size) alike.
SCREEN_SIZE=800x600
source "$(dirname "$0")/lib.sh"

DAY="2026-03-04 12:00:00"

# photo W H FILE: a W x H JPEG, its left half red and its right half blue,
# marked to be turned a quarter to the right (Exif orientation 6): upright,
# its top half is red and its bottom half blue.
photo() {
    local half=$(($1 / 2))
    convert -size "${half}x$2" xc:red -size "${half}x$2" xc:blue +append -quality 95 "$WORK/stored.jpg"
    {
        head -c 2 "$WORK/stored.jpg"
        # APP1 "Exif", a little-endian TIFF header and one tag: 0x0112 = 6.
        printf '\xff\xe1\x00\x22Exif\x00\x00II*\x00\x08\x00\x00\x00'
        printf '\x01\x00\x12\x01\x03\x00\x01\x00\x00\x00\x06\x00\x00\x00\x00\x00\x00\x00'
        tail -c +3 "$WORK/stored.jpg"
    } >"$3"
}

# share SHOT COLOUR HALF: the share of the screen's top or bottom half that is
# near that colour, in percent.
share() {
    local crop
    [ "$3" = top ] && crop=800x300+0+0 || crop=800x300+0+300
    convert "$1" -crop "$crop" +repage -fuzz 25% -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:int(mean*100+0.5)]' info:
}

steps() {
    cp -a "$OREVIN_BUILD_DIR/drive_c" "$WORK/drive_c"
    export OREVIN_DRIVE_C="$WORK/drive_c"
    OREVIN_INSTALL_DIR="$OREVIN_DRIVE_C/Program Files/Варлон/Оревин"
    local size
    for size in "1600 1200" "400 300"; do
        # shellcheck disable=SC2086
        photo $size "$OREVIN_INSTALL_DIR/Data/orevin.jpg"
        start_orevin_on "$DAY"
        wait_window
        sleep 1
        screenshot "$WORK/shot.png"
        press x
        wait_exit
        [ "$EXIT_CODE" = 0 ] || fail "${size/ /x}: exit code $EXIT_CODE"
        local top_red bottom_red top_blue bottom_blue
        top_red="$(share "$WORK/shot.png" red top)"
        bottom_red="$(share "$WORK/shot.png" red bottom)"
        top_blue="$(share "$WORK/shot.png" blue top)"
        bottom_blue="$(share "$WORK/shot.png" blue bottom)"
        [ "$top_red" -gt 40 ] && [ "$bottom_blue" -gt 40 ] && [ "$bottom_red" -lt 10 ] && [ "$top_blue" -lt 10 ] ||
            fail "${size/ /x}: not upright: top $top_red% red, $top_blue% blue; bottom $bottom_red% red, $bottom_blue% blue"
        echo "ok: ${size/ /x}"
    done
}

e2e_main steps
