#!/usr/bin/env bash
# The real program under faked dates: the names panel shows the day's names
# from the installed name-day file; F10 held shows the prayer to one's patron
# saint, and its release brings the names back at 16 points.
source "$(dirname "$0")/lib.sh"

NAME_FILE="$OREVIN_INSTALL_DIR/Data/name.txt"
PRAYER='Моли Бога о мне, святой угодниче Божий (имя), яко аз\n усердно к тебе прибегаю, скорому помощнику и молитвеннику о душе моей'
START_FONT_PX=19   # 14.25 pt
PRAYER_FONT_PX=19  # 14 pt
NAMES_FONT_PX=21   # 16 pt

# names_on DD.MM: the names of that day as the installed file gives them, from
# the line's seventh character on (the date and its separator are plain ASCII).
names_on() {
    iconv -f CP1251 -t UTF-8 "$NAME_FILE" | tr -d '\r' | grep "^${1/./\\.} " | cut -c7-
}

start_on() {
    STATE="$WORK/state.txt"
    start_orevin_on "$1" OREVIN_STATE_FILE="$STATE"
    wait_window
}

stop() {
    press x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
}

# expect_panel TEXT FONT_PX WHEN: the last dump's names panel.
expect_panel() {
    local text font
    text="$(field Label113 8)"
    font="$(field Label113 5)"
    [ "$text" = "$1" ] || fail "$3: names panel shows '$text', expected '$1'"
    [ "$font" = "$2" ] || fail "$3: names panel font is $font px, expected $2"
    expect_field Label113 3 1
}

# panel_is TEXT FONT_PX: a new dump shows that text at that size.
panel_is() {
    dump_state
    [ "$(field Label113 8)" = "$1" ] && [ "$(field Label113 5)" = "$2" ]
}

# wait_panel TEXT FONT_PX WHEN: until the panel shows it, as a key's event
# reaches the program a moment after the key (5 s on a loaded machine).
wait_panel() {
    within 5 panel_is "$1" "$2" || true
    expect_panel "$@"
}

# The day's names at start-up, for a spread of days: an ordinary one, the
# longest line of the file (it wraps over several lines of the panel), the
# leap day, and the last line of the file.
start_up_days=(
    "tatiana      2026-01-25  25.01"
    "longest_line 2026-03-22  22.03"
    "leap_day     2028-02-29  29.02"
    "year_end     2026-12-31  31.12"
)

names_at_start_up() {
    local row case_name day date expected
    for row in "${start_up_days[@]}"; do
        read -r case_name day date <<<"$row"
        expected="$(names_on "$date")"
        [ -n "$expected" ] || fail "$case_name: no names for $date in $NAME_FILE"
        start_on "$day 12:00:00"
        sleep 0.3
        dump_state
        expect_panel "$expected" "$START_FONT_PX" "$case_name"
        stop
    done
}

# hold_f10 KEYS WHEN: holds the key long enough for it to repeat, checking the
# prayer early and late in the hold, then releases it.
hold_f10() {
    xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
    xdotool keydown "$1"
    wait_panel "$PRAYER" "$PRAYER_FONT_PX" "$2, just pressed"
    # Past the server's delay before a key repeats.
    sleep 0.9
    wait_panel "$PRAYER" "$PRAYER_FONT_PX" "$2, held"
    screenshot "$WORK/prayer.png"
    xdotool keyup "$1"
}

prayer_on_f10() {
    local expected
    expected="$(names_on 22.03)"
    start_on "2026-03-22 12:00:00"
    sleep 0.3

    hold_f10 F10 "F10"
    wait_panel "$expected" "$NAMES_FONT_PX" "F10 released"

    # Ctrl does not change what F10 does.
    hold_f10 ctrl+F10 "Ctrl+F10"
    wait_panel "$expected" "$NAMES_FONT_PX" "Ctrl+F10 released"
    stop
}

steps() {
    names_at_start_up
    prayer_on_f10
}

e2e_main steps
