#!/usr/bin/env bash
# The real program under faked dates: holidays mark their day cells with a
# colour and a tooltip, and the feast line names the day's feast and sits in
# the middle of the screen once Timer14 has ticked.
source "$(dirname "$0")/lib.sh"

SCREEN_WIDTH="${SCREEN_SIZE%x*}"

# run_on DATE CHECK_AT_LOAD CHECK_LATER [SECONDS]: starts the program on DATE,
# runs the first check as soon as the window shows (the feast line as the load
# event left it, before Timer14's first tick on a whole second 1 to 2 s later)
# and the second SECONDS later (the year filled and Timer14 ticked), then ends
# it with a character key.
run_on() {
    STATE="$WORK/state.txt"
    SHOT="$WORK/screen.png"
    start_orevin_on "$1" OREVIN_STATE_FILE="$STATE"
    wait_window
    dump_state
    "$2"
    sleep "${4:-2.6}"
    dump_state
    screenshot "$SHOT"
    "$3"
    press x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "$1: exit code $EXIT_CODE"
}

nothing() { :; }

# expect_cell CELL COLOUR BORDER TOOLTIP DAY
expect_cell() {
    expect_field "$1" 4 "$2"
    expect_field "$1" 6 "$3"
    expect_field "$1" 7 "$4"
    expect_field "$1" 8 "$5"
}

# expect_feast_line TEXT FONT_PX: the caption and font, and the line centred
# across the screen to within a pixel (compared doubled to stay in integers).
expect_feast_line() {
    expect_field Label115 8 "$1"
    expect_field Label115 5 "$2"
    local box x w offset
    box="$(field Label115 2)"
    IFS=, read -r x _ w _ <<<"$box"
    offset=$((2 * x + w - SCREEN_WIDTH))
    [ "${offset#-}" -le 2 ] || fail "feast line at $box is not centred on a screen $SCREEN_WIDTH pixels wide"
}

# expect_feast_line_on_screen: the line's red text is really drawn in its box,
# not hidden behind another control.
expect_feast_line_on_screen() {
    local box x y w h red
    box="$(field Label115 2)"
    IFS=, read -r x y w h <<<"$box"
    convert "$SHOT" -crop "${w}x${h}+${x}+${y}" +repage "$WORK/line.png"
    red="$(count_colour "$WORK/line.png" 255 0 0)"
    [ "$red" -ge 200 ] || fail "feast line box $box shows only $red red pixels (screenshot $SHOT)"
}

# 9 May 2026, a Saturday, is an ordinary day for the feast line but a holiday
# on the grid: today's cell takes the holiday's red and tooltip over the
# today mark and keeps the mark's border. Other May marks stay as they are.
victory_day_at_load() {
    expect_field Label115 8 ''
}
victory_day() {
    expect_cell 'Label48(12)' '#ff0000' 1 'День Победы' 9
    expect_cell 'Label48(16)' '#0000ff' 0 'День Черноморского флота' 13
    expect_cell 'Label48(8)' '#0000ff' 0 'День водолаза' 5
    expect_cell 'Label48(11)' '#000000' 0 '' 8
    expect_feast_line '' 37
}

# 7 January 2026: a fixed feast that is also a holiday of the grid; the blue
# engineers' day falls on a Saturday and ends red with its tooltip.
nativity() {
    expect_cell 'Label10(9)' '#ff0000' 1 'Рождество Христово' 7
    expect_cell 'Label10(3)' '#ff0000' 0 'День тельняшки; Новый год' 1
    expect_cell 'Label10(12)' '#ff0000' 0 'День инженер-механика' 10
    expect_feast_line 'Рождество Христово' 37
    expect_feast_line_on_screen
}

# 12 July 2026, the second Sunday of July: the longest feast text, which alone
# shrinks the line to 20 points; the cell is the Fishermen's Day.
peter_and_paul_at_load() {
    expect_field Label115 8 ''
    expect_field Label115 5 37
}
peter_and_paul() {
    expect_cell 'Label66(13)' '#ff0000' 1 'День рыбака' 12
    expect_cell 'Label66(18)' '#0000ff' 0 'День авиации ВМФ' 17
    expect_feast_line 'Святых первоверховных апостолов Петра и Павла' 27
    expect_feast_line_on_screen
}

# 12 April 2026: Easter, written at load and only centred by the timer. It is
# also April's second Sunday, whose herring-day tooltip replaces today's.
easter_at_load() {
    expect_field Label115 8 'Пасха'
}
easter() {
    expect_cell 'Label39(13)' '#ff0000' 1 'День селёдки' 12
    expect_feast_line 'Пасха' 37
    expect_feast_line_on_screen
}

# 15 February 2010: Lent begins on the Meeting of the Lord; the moveable feast
# shows from the load, the fixed one from the first tick on.
lent_and_meeting_at_load() {
    expect_field Label115 8 'Начало Великого Поста'
}
lent_and_meeting() {
    expect_cell 'Label20(14)' '#ffff00' 1 'Сегодня 15.02.2010' 15
    expect_feast_line 'Сретение Господне' 37
    expect_feast_line_on_screen
}

# A run started late on 18 January 2026 (a Sunday, so today's cell ends red)
# shows the new day from the first clock tick after midnight: the today mark
# moves to the 19th, the date line follows, and the feast line names the
# Baptism of the Lord.
before_midnight() {
    expect_field Label115 8 ''
}
baptism_after_midnight() {
    expect_cell 'Label10(20)' '#ff0000' 0 '' 18
    expect_cell 'Label10(21)' '#ffff00' 1 'Сегодня 19.01.2026' 19
    expect_field Label114 8 '19.01.2026'
    expect_feast_line 'Крещение Господне' 37
    expect_feast_line_on_screen
}

steps() {
    run_on "2026-05-09 12:00:00" victory_day_at_load victory_day
    run_on "2026-01-07 12:00:00" nothing nativity
    run_on "2026-07-12 12:00:00" peter_and_paul_at_load peter_and_paul
    run_on "2026-04-12 12:00:00" easter_at_load easter
    run_on "2010-02-15 12:00:00" lent_and_meeting_at_load lent_and_meeting
    run_on "2026-01-18 23:59:57" before_midnight baptism_after_midnight 4.2
}

e2e_main steps
