#!/usr/bin/env bash
# The program's Cyrillic window titles read right in any locale it is started
# in, the POSIX locale of a fresh system above all: WM_NAME as COMPOUND_TEXT,
# _NET_WM_NAME as UTF-8, and xdotool, itself without a locale, finds the
# window by its title. The warning box of a missing installation has the
# longest Cyrillic title.
source "$(dirname "$0")/lib.sh"

TITLE='Календарь "Оревин"'
# As xprop prints UTF8_STRING text: quotes escaped (Qt adds " — Оревин").
TITLE_ESCAPED='Календарь \"Оревин\"'

# name|environment of the program (the test itself runs with no locale)
cases=(
    "no locale|"
    "LANG=C|LANG=C"
    "LC_ALL=POSIX|LC_ALL=POSIX"
    "a locale the system lacks|LC_ALL=ru_RU.KOI8-R"
    "C.UTF-8|LANG=C.UTF-8"
)

# property WINDOW NAME: the property as xprop prints it in a UTF-8 locale.
property() {
    LC_ALL=C.UTF-8 xprop -id "$1" "$2"
}

title_case() {
    local name="$1" environment=()
    [ -n "$2" ] && environment=("$2")
    start_orevin OREVIN_DRIVE_C="$WORK/empty_drive" "${environment[@]}"
    wait_window "^$TITLE\$" 15 "$name"
    local wm_name net_wm_name
    wm_name="$(property "$WINDOW" WM_NAME)"
    [ "$wm_name" = "WM_NAME(COMPOUND_TEXT) = \"$TITLE\"" ] || fail "$name: $wm_name"
    net_wm_name="$(property "$WINDOW" _NET_WM_NAME)"
    [[ "$net_wm_name" == "_NET_WM_NAME(UTF8_STRING) = \"$TITLE_ESCAPED"* ]] || fail "$name: $net_wm_name"
    press Return
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "$name: exit code $EXIT_CODE after the warning"
}

steps() {
    unset LANG LC_ALL LC_CTYPE LC_MESSAGES
    export LANGUAGE=
    local row
    for row in "${cases[@]}"; do
        title_case "${row%%|*}" "${row#*|}"
    done
}

e2e_main steps
