#!/usr/bin/env bash
# The installation that `cmake --install` lays out in a fresh prefix: every
# file in its place, entries and manual page that their checkers accept, and
# the orevin command, started from another folder, shows the whole calendar
# (background, music, names) without a warning, as the program itself with the
# program folder as its current directory. The run writes nothing into it.
source "$(dirname "$0")/lib.sh"

PROGRAM_DIR="lib/orevin/drive_c/Program Files/Варлон/Оревин"

# Installed files: path under the prefix, and what it must be.
layout=(
    "bin/orevin                                    executable"
    "$PROGRAM_DIR/orevin                           executable"
    "$PROGRAM_DIR/Data/orevin.jpg                  file"
    "$PROGRAM_DIR/Data/name.txt                    file"
    "$PROGRAM_DIR/muz/orevin.mid                   file"
    "libexec/xscreensaver/orevin                   link"
    "share/xscreensaver/config/orevin.xml          file"
    "share/applications/orevin.desktop             file"
    "share/applications/screensavers/orevin.desktop file"
    "share/man/man1/orevin.1                       file"
    "share/doc/orevin/copyright                    file"
    "share/doc/orevin/changelog                    file"
)

# install_into PREFIX
install_into() {
    cmake --install "$OREVIN_BUILD_DIR" --prefix "$1" >"$WORK/install.log" || fail "cmake --install failed"
}

check_layout() {
    local row path kind
    for row in "${layout[@]}"; do
        kind="${row##* }"
        path="$(sed 's/ *[a-z]*$//' <<<"$row")"
        case "$kind" in
        executable) [ -f "$P/$path" ] && [ -x "$P/$path" ] || fail "$path is not an executable file" ;;
        file) [ -f "$P/$path" ] && [ ! -L "$P/$path" ] || fail "$path is not a file" ;;
        link) [ -L "$P/$path" ] || fail "$path is not a link" ;;
        esac
    done
    # The hack is reached through a relative link, so the prefix can move.
    [ "$(readlink "$P/libexec/xscreensaver/orevin")" = ../../bin/orevin ] ||
        fail "libexec/xscreensaver/orevin links to $(readlink "$P/libexec/xscreensaver/orevin")"
    local size
    for size in 16 32 48 64 128 256; do
        [ "$(identify -format '%m %wx%h' "$P/share/icons/hicolor/${size}x${size}/apps/orevin.png")" = "PNG ${size}x${size}" ] ||
            fail "no ${size}x${size} PNG icon"
    done
}

check_descriptions() {
    desktop-file-validate "$P/share/applications/orevin.desktop" || fail "menu entry rejected"
    desktop-file-validate "$P/share/applications/screensavers/orevin.desktop" || fail "screensaver entry rejected"
    grep -qx 'OnlyShowIn=MATE;XFCE;' "$P/share/applications/screensavers/orevin.desktop" ||
        fail "the screensaver entry names no desktops"
    xmllint --noout "$P/share/xscreensaver/config/orevin.xml" || fail "orevin.xml is not well-formed"
    grep -q '<command arg="--root"/>' "$P/share/xscreensaver/config/orevin.xml" || fail "orevin.xml lacks --root"
    # XScreenSaver's settings show a checkbox that adds the switch when ticked.
    [ "$(xmllint --xpath 'string(//boolean[@arg-set="--no-music"]/@_label)' "$P/share/xscreensaver/config/orevin.xml")" = \
        "Без музыки" ] || fail "orevin.xml has no checkbox for --no-music"
    local warnings
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$P/share/man/man1/orevin.1" 2>&1 >"$WORK/man.txt")"
    [ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
    # Justified lines are padded with spaces: one space between words is what counts.
    tr -s ' ' <"$WORK/man.txt" >"$WORK/man-words.txt"
    for text in "xautolock -time 5 -locker orevin" "xss-lock -- orevin" "xset s 300" "--register-xscreensaver" \
        "swayidle -w timeout 300 orevin" \
        "Wayland sessions of GNOME and KDE" "orevin --unregister-xscreensaver" "--no-music"; do
        grep -qF -- "$text" "$WORK/man-words.txt" || fail "the manual page does not say '$text'"
    done
}

# snapshot: every path under the prefix with its size, mode and time of change.
snapshot() {
    find "$P" -printf '%P\t%s\t%m\t%T@\t%l\n' | sort
}

run_from_elsewhere() {
    local elsewhere="$WORK/elsewhere" sound="$WORK/sound.raw" installed="$P/$PROGRAM_DIR"
    STATE="$WORK/state.txt"
    mkdir -p "$elsewhere"
    # A drive C: of the caller's that does not hold the program: the command sets its own.
    clock_on "2026-01-25 12:00:00"
    (cd "$elsewhere" && exec env OREVIN_DRIVE_C="$WORK/no_drive" OREVIN_STATE_FILE="$STATE" \
        SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" "${CLOCK_ON[@]}" "$P/bin/orevin") &
    ORE_PID=$!
    PIDS+=("$ORE_PID")
    wait_window
    xdotool search --name 'Календарь "Оревин"' >/dev/null 2>&1 && fail "a warning box on a correct installation"

    # The command's process is the program itself, in its folder, on its drive C:.
    [ "$(readlink "/proc/$ORE_PID/exe")" = "$installed/orevin" ] || fail "process $ORE_PID is $(readlink "/proc/$ORE_PID/exe")"
    [ "$(readlink "/proc/$ORE_PID/cwd")" = "$installed" ] || fail "current directory $(readlink "/proc/$ORE_PID/cwd")"
    tr '\0' '\n' <"/proc/$ORE_PID/environ" | grep -qx "OREVIN_DRIVE_C=$P/lib/orevin/drive_c" ||
        fail "the program was not given the installation's drive C:"

    sleep 3
    screenshot "$WORK/shown.png"
    local like unlike
    like="$(percent_unlike "$WORK/shown.png" "$installed/Data/orevin.jpg")"
    unlike="$(percent_unlike "$WORK/shown.png" "$(dirname "$0")/../../resources/pictures/pctfon.jpg")"
    [ "$like" -lt 20 ] && [ "$unlike" -gt 50 ] ||
        fail "the background is not the installed picture ($like% unlike it, $unlike% unlike the built-in one)"

    dump_state
    [ "$(grep -c '^Label' "$STATE")" = 547 ] || fail "not the whole calendar: $(grep -c '^Label' "$STATE") labels"
    local names
    names="$(iconv -f CP1251 -t UTF-8 "$installed/Data/name.txt" | tr -d '\r' | grep '^25\.01 ' | cut -c7-)"
    [ -n "$names" ] && [ "$(field Label113 8)" = "$names" ] || fail "names panel shows '$(field Label113 8)'"

    [ -s "$sound" ] && [ "$(head -c 2000000 "$sound" | tr -d '\000' | wc -c)" -gt 1000 ] || fail "no music"

    press x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after a key"
}

steps() {
    P="$WORK/prefix with space"
    install_into "$P"
    check_layout
    check_descriptions
    snapshot >"$WORK/before.txt"

    run_from_elsewhere
    (cd / && "$P/libexec/xscreensaver/orevin" --version) | grep -q '^orevin (Оревин) ' ||
        fail "the XScreenSaver link does not reach the program"

    snapshot >"$WORK/after.txt"
    diff "$WORK/before.txt" "$WORK/after.txt" >&2 || fail "the run changed the installation"

    # Moved elsewhere, the installation still runs.
    mv "$P" "$WORK/moved"
    P="$WORK/moved"
    (cd / && env -u OREVIN_DRIVE_C SDL_AUDIODRIVER=dummy "$P/bin/orevin") &
    ORE_PID=$!
    PIDS+=("$ORE_PID")
    wait_window
    xdotool search --name 'Календарь "Оревин"' >/dev/null 2>&1 && fail "a warning box after the move"
    kill -TERM "$ORE_PID"
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after SIGTERM"
}

e2e_main steps
