#!/usr/bin/env bash
# The real program with name-day files that two editors wrote: each line reads
# in its own encoding (a Windows-1251 file with a line added in UTF-8, a UTF-8
# file with one Windows-1251 line, a UTF-8 BOM ahead of Windows-1251 text), and
# a NUL byte between two names shows as a blank, not as a box.
SCREEN_SIZE=800x600
source "$(dirname "$0")/lib.sh"

cp1251() {
    printf '%b' "$1" | iconv -f UTF-8 -t CP1251
}

# name_file NAME: the bytes of that file.
name_file() {
    case "$1" in
        cp1251_with_a_utf8_line) cp1251 '14.12 Спиридон\r\n15.12 Павел\r\n' && printf '16.12 Добавленный\r\n' ;;
        utf8_with_a_cp1251_line) printf '14.12 Спиридон\r\n' && cp1251 '15.12 Павел\r\n' && printf '16.12 Савва\r\n' ;;
        bom_then_cp1251) printf '\xEF\xBB\xBF' && cp1251 '01.01 Первый\r\n02.01 Второй\r\n' ;;
        nul_between_names) cp1251 '15.12 Андрей' && printf '\0' && cp1251 'Борис\r\n' ;;
        *) fail "no file $1" ;;
    esac
}

# file                      day         the names panel
rows=(
    "cp1251_with_a_utf8_line  2026-12-15  Павел"
    "cp1251_with_a_utf8_line  2026-12-16  Добавленный"
    "utf8_with_a_cp1251_line  2026-12-14  Спиридон"
    "utf8_with_a_cp1251_line  2026-12-15  Павел"
    "bom_then_cp1251          2026-01-01  Первый"
    "nul_between_names        2026-12-15  Андрей Борис"
)

steps() {
    cp -a "$OREVIN_BUILD_DIR/drive_c" "$WORK/drive_c"
    export OREVIN_DRIVE_C="$WORK/drive_c"
    OREVIN_INSTALL_DIR="$OREVIN_DRIVE_C/Program Files/Варлон/Оревин"
    STATE="$WORK/state.txt"
    local row file day expected shown
    for row in "${rows[@]}"; do
        read -r file day expected <<<"$row"
        name_file "$file" >"$OREVIN_INSTALL_DIR/Data/name.txt"
        start_orevin_on "$day 12:00:00" OREVIN_STATE_FILE="$STATE"
        wait_window '^Form1$' 15 "$file on $day"
        dump_state
        shown="$(field Label113 8)"
        [ "$shown" = "$expected" ] || fail "$file on $day: the names panel shows '$shown', expected '$expected'"
        press x
        wait_exit
        [ "$EXIT_CODE" = 0 ] || fail "$file on $day: exit code $EXIT_CODE"
        echo "ok: $file on $day"
    done
}

e2e_main steps
