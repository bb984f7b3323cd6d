#!/usr/bin/env bash
# The real program's options that need no display: --help and --version, the
# XScreenSaver registration, and a clear refusal, exit code 1, when there is no
# display, or no X11 display for what needs one; Qt's offscreen platform still
# starts without one.
source "$(dirname "$0")/lib.sh"

PROGRAM="$OREVIN_INSTALL_DIR/orevin"
VERSION="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$OREVIN_BUILD_DIR/CMakeCache.txt")"

# run_program [NAME=VALUE ...] -- ARGS: runs it with no display; OUT, ERR, CODE.
run_program() {
    local environment=()
    while [ "$1" != "--" ]; do environment+=("$1"); shift; done
    shift
    set +e
    (cd "$OREVIN_INSTALL_DIR" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" ./orevin "$@") \
        >"$WORK/out" 2>"$WORK/err"
    CODE=$?
    set -e
    OUT="$(cat "$WORK/out")"
    ERR="$(cat "$WORK/err")"
}

# A display number where nothing listens.
free_display() {
    local n
    for n in $(seq 150 199); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { echo ":$n"; return; }
    done
    fail "no free display number"
}

help_and_version() {
    run_program -- --help
    [ "$CODE" = 0 ] && [ -z "$ERR" ] || fail "--help: exit code $CODE, stderr '$ERR'"
    local option
    for option in --help --version --root -root --window-id -window-id --register-xscreensaver \
        --unregister-xscreensaver --no-music /s /c /p; do
        grep -qe "  $option\b" <<<"$OUT" || grep -qe ", $option\b" <<<"$OUT" || fail "--help does not list $option"
    done
    grep -q '^Использование: orevin' <<<"$OUT" || fail "--help is not in Russian"

    run_program -- --version
    [ "$CODE" = 0 ] && [ "$OUT" = "orevin (Оревин) $VERSION" ] || fail "--version: exit code $CODE, '$OUT'"
}

# Rows: name, environment (or -), arguments, expected words in the one line on stderr.
no_display_cases=(
    "unset|-|--root|не заданы ни WAYLAND_DISPLAY, ни DISPLAY"
    "nothing_listens|DISPLAY=FREE|--root|FREE"
    "xcb_named|DISPLAY=FREE QT_QPA_PLATFORM=xcb|--root|FREE"
    "xcb_named_under_wayland|WAYLAND_DISPLAY=orevin-none QT_QPA_PLATFORM=xcb|--root|нет дисплея X11"
    "window_id_under_wayland|WAYLAND_DISPLAY=orevin-none|--window-id 0x400001|нет дисплея X11"
    "no_compositor_listens|WAYLAND_DISPLAY=orevin-none|--root|дисплей не открылся"
)

no_display() {
    local row name environment arguments says free
    free="$(free_display)"
    for row in "${no_display_cases[@]}"; do
        IFS='|' read -r name environment arguments says <<<"${row//FREE/$free}"
        [ "$environment" = - ] && environment=""
        # shellcheck disable=SC2086
        run_program $environment -- $arguments
        [ "$CODE" = 1 ] || fail "$name: exit code $CODE, expected 1"
        [ "$(wc -l <"$WORK/err")" = 1 ] || fail "$name: stderr is not one line: '$ERR'"
        grep -qF -- "$says" <<<"$ERR" || fail "$name: stderr does not name $says: '$ERR'"
        [ -z "$OUT" ] || fail "$name: printed '$OUT'"
    done

    # Qt's offscreen platform needs no display: the calendar starts and SIGTERM ends it.
    (cd "$OREVIN_INSTALL_DIR" && exec env -u DISPLAY QT_QPA_PLATFORM=offscreen ./orevin) 2>"$WORK/offscreen.err" &
    ORE_PID=$!
    PIDS+=("$ORE_PID")
    expect_running 2 "offscreen without a display"
    kill -TERM "$ORE_PID"
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "offscreen: exit code $EXIT_CODE after SIGTERM"
}

registration() {
    local home="$WORK/home"
    mkdir -p "$home"
    printf 'lock:\tTrue\nprograms: \\\n  maze --root \\n\\\n\n' >"$home/.xscreensaver"
    cp "$home/.xscreensaver" "$WORK/original"

    run_program HOME="$home" -- --register-xscreensaver
    [ "$CODE" = 0 ] || fail "registration: exit code $CODE, '$ERR'"
    cmp -s "$home/.xscreensaver.bak" "$WORK/original" || fail "no backup of the old file"
    grep -qF '"Оревин"  orevin --root' "$home/.xscreensaver" || fail "the program is not on the list"
    diff <(grep -vF 'orevin --root' "$home/.xscreensaver") "$WORK/original" >&2 || fail "other lines changed"

    cp "$home/.xscreensaver" "$WORK/registered"
    run_program HOME="$home" -- --register-xscreensaver
    [ "$CODE" = 0 ] || fail "second registration: exit code $CODE"
    cmp -s "$home/.xscreensaver" "$WORK/registered" || fail "the second registration changed the file"
}

main() {
    e2e_setup
    help_and_version
    no_display
    registration
    echo "PASS: $(basename "$0")"
}

main
