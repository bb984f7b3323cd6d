#!/usr/bin/env bash
# `orevin --unregister-xscreensaver` gives back a user's ~/.xscreensaver as it
# was before `--register-xscreensaver`, byte for byte, once the calendar had
# been chosen there, keeps the file it changed as the backup, and a second
# run changes nothing. (test_xscreensaver_daemon.sh runs the file it writes
# in the real daemon.)
source "$(dirname "$0")/lib.sh"

# A file as xscreensaver-settings writes it, qix (entry 1) the one shown.
SETTINGS_FILE='# XScreenSaver Preferences File
timeout:	0:10:00
lock:		False

mode:		one
selected:	1

programs:								      \
				maze --root				    \n\
  "Qix (solid)" 	qix -root -solid -segments 100		    \n\

pointerHysteresis:	10
'

# orevin_for HOME ARGUMENT: the program's answer for a user with that home.
orevin_for() {
    (cd "$OREVIN_INSTALL_DIR" && env -u XDG_DATA_HOME HOME="$1" ./orevin "$2")
}

unregistration() {
    local home="$WORK/anna" file="$WORK/anna/.xscreensaver" out
    mkdir "$home"
    printf '%s' "$SETTINGS_FILE" >"$file"
    cp "$file" "$WORK/before"
    orevin_for "$home" --register-xscreensaver >/dev/null || fail "registration failed"
    # Anna picks the calendar, entry 2, in xscreensaver-settings.
    sed -i 's/^selected:\t1$/selected:\t2/' "$file"
    grep -q '^selected:	2$' "$file" || fail "the test could not choose the calendar"
    cp "$file" "$WORK/chosen"

    out="$(orevin_for "$home" --unregister-xscreensaver)" || fail "unregistration failed: $out"
    grep -qF "Оревин убран из списка заставок XScreenSaver: $file" <<<"$out" || fail "unregistration said: $out"
    cmp -s "$file" "$WORK/before" || fail "not the file from before the registration: $(diff "$WORK/before" "$file")"
    cmp -s "$file.bak" "$WORK/chosen" || fail "the backup is not the file as it was"
    [ ! -e "$home/.local/share/orevin/xscreensaver-selection" ] || fail "the kept selection is left behind"

    out="$(orevin_for "$home" --unregister-xscreensaver)" || fail "a second unregistration failed: $out"
    grep -qF "Оревина нет в списке заставок XScreenSaver" <<<"$out" || fail "a second unregistration said: $out"
    cmp -s "$file" "$WORK/before" && cmp -s "$file.bak" "$WORK/chosen" || fail "a second unregistration changed files"
}

e2e_main unregistration
