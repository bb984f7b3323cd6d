# Helpers for end-to-end tests on Wayland compositors, on top of lib.sh:
#
#     source "$(dirname "$0")/wayland.sh"
#     wayland_main my_steps        # runs my_steps with no display at all
#
# Inside the steps: start_weston W H (WAYLAND_DISPLAY is its socket),
# weston_screenshot FILE, weston_panel_pixels FILE; start_sway [CONFIG LINE ...] with one output
# HEADLESS-1, sway COMMAND... (swaymsg), grim_screenshot FILE, type_keys
# KEY...; wait_calendar, expect_wayland_window.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

wayland_main() {
    unset DISPLAY XAUTHORITY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE XDG_CURRENT_DESKTOP
    e2e_setup
    "$1"
    echo "PASS: $(basename "$0")"
}

# wait_socket PATH WHAT LOG: waits until the compositor's socket exists.
wait_socket() {
    for _ in $(seq 1 300); do
        [ -S "$1" ] && return 0
        sleep 0.1
    done
    fail "$2 did not start: $(tail -n 5 "$3")"
}

# start_weston W H: weston with its desktop shell (a panel at the top) and
# one headless output of W x H. Without pixman the headless backend draws
# nothing; without --debug no screenshots.
start_weston() {
    local name="weston-$$"
    weston --backend=headless-backend.so --width="$1" --height="$2" --use-pixman --debug --idle-time=0 \
        --socket="$name" >"$WORK/weston.log" 2>&1 &
    PIDS+=($!)
    wait_socket "$XDG_RUNTIME_DIR/$name" weston "$WORK/weston.log"
    export WAYLAND_DISPLAY="$name"
    # The panel is drawn by the shell's own client a moment later.
    for _ in $(seq 1 100); do
        weston_screenshot "$WORK/desktop.png" 2>/dev/null && [ "$(weston_panel_pixels "$WORK/desktop.png")" -gt 1000 ] &&
            return 0
        sleep 0.2
    done
    fail "weston's panel did not show"
}

# weston_panel_pixels SHOT: pixels of the panel's dark grey in the top rows.
weston_panel_pixels() {
    convert "$1" -crop "$(identify -format '%w' "$1")x20+0+0" +repage "$WORK/top.png"
    count_colour "$WORK/top.png" 46 44 43
}

weston_screenshot() {
    local folder="$WORK/shots"
    rm -rf "$folder"
    mkdir -p "$folder"
    (cd "$folder" && timeout 30 weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$folder"/wayland-screenshot-*.png "$1"
}

# start_sway [CONFIG LINE ...]: sway on the headless backend with one output,
# HEADLESS-1, and no XWayland (SWAY_XWAYLAND=force: with it, see
# use_xwayland). sway refuses to run as root, so a root test
# runs it as nobody in a runtime folder of its own and reaches its sockets
# by their full paths.
start_sway() {
    local folder="$XDG_RUNTIME_DIR" as=()
    if [ "$(id -u)" = 0 ]; then
        # Not below WORK, which nobody may not enter.
        folder="$(mktemp -d -p /tmp)"
        trap 'kill_all; rm -rf "'"$folder"'"; e2e_cleanup' EXIT
        chown nobody:nogroup "$folder"
        as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    SWAY_FOLDER="$folder"
    { echo "xwayland ${SWAY_XWAYLAND:-disable}"; printf '%s\n' "$@"; } >"$folder/config"
    chmod 644 "$folder/config"
    # -Dnoscanout: sway hands a full-screen window's buffer straight to its
    # headless output, and a screenshot of that output then shows what it
    # last composed, for up to a minute; composed, every frame is the screen's.
    env XDG_RUNTIME_DIR="$folder" HOME="$folder" WLR_BACKENDS=headless WLR_RENDERER=pixman \
        WLR_LIBINPUT_NO_DEVICES=1 "${as[@]}" sway -Dnoscanout -c "$folder/config" >"$WORK/sway.log" 2>&1 &
    PIDS+=($!)
    wait_socket "$folder/wayland-1" sway "$WORK/sway.log"
    export WAYLAND_DISPLAY="$folder/wayland-1"
    for _ in $(seq 1 100); do
        export SWAYSOCK="$(ls "$folder"/sway-ipc.*.sock 2>/dev/null | head -n 1)"
        [ -n "$SWAYSOCK" ] && swaymsg -t get_outputs >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "sway's IPC did not answer: $(tail -n 5 "$WORK/sway.log")"
}

# use_xwayland: DISPLAY is sway's XWayland, open to this test's user. Only
# sway's own clients know its display, so one of them writes it down.
use_xwayland() {
    local asked="$SWAY_FOLDER/xwayland.sh" answer="$SWAY_FOLDER/xwayland.display"
    cat >"$asked" <<SCRIPT
xhost +si:localuser:$(id -un) >/dev/null
echo "\$DISPLAY" >"$answer.part"
mv "$answer.part" "$answer"
SCRIPT
    chmod 644 "$asked"
    swaymsg exec "sh $asked" >/dev/null
    for _ in $(seq 1 100); do
        [ -s "$answer" ] && break
        sleep 0.1
    done
    [ -s "$answer" ] || fail "sway's XWayland did not answer: $(tail -n 5 "$WORK/sway.log")"
    export DISPLAY="$(cat "$answer")"
}

grim_screenshot() {
    grim "$1"
}

# type_keys KEY...: wtype's virtual keyboard is the seat's only one, there
# only while wtype runs: it waits for clients to take the new keyboard and
# its focus before it types.
type_keys() {
    local keys=() key
    for key in "$@"; do keys+=(-k "$key"); done
    wtype -s 1500 "${keys[@]}"
}

# wait_calendar SHOOTER FILE WHAT: takes screenshots with SHOOTER
# (weston_screenshot or grim_screenshot) into FILE until the calendar's
# yellow today mark shows; the program's signal handlers are set by then.
wait_calendar() {
    for _ in $(seq 1 150); do
        kill -0 "$ORE_PID" 2>/dev/null || fail "$3: the program ended before the calendar showed"
        "$1" "$2" 2>/dev/null && [ "$(count_colour "$2" 255 255 0)" -gt 10 ] && return 0
        sleep 0.2
    done
    fail "$3: no calendar on the screen"
}

# wait_output GEOMETRY covered|uncovered WHAT: screenshots (grim) until the
# output at GEOMETRY (WxH+X+Y) shows the background picture, or clearly does
# not; the last one whole in $WORK/two.png. A compositor shows a window, or
# takes one away, a few frames after the client asked.
wait_output() {
    within 60 output_is "$1" "$2" || fail "$3: the output at $1 is not $2 ($UNLIKE% unlike the background)"
}

# output_is GEOMETRY covered|uncovered: one screenshot of wait_output's; UNLIKE
# holds how much of the output is unlike the background picture.
output_is() {
    grim_screenshot "$WORK/two.png" || return 1
    convert "$WORK/two.png" -crop "$1" +repage "$WORK/output.png"
    UNLIKE="$(percent_unlike "$WORK/output.png" "$OREVIN_INSTALL_DIR/Data/orevin.jpg")"
    case "$2" in
    covered) [ "$UNLIKE" -lt 5 ] ;;
    uncovered) [ "$UNLIKE" -gt 50 ] ;;
    esac
}

# expect_wayland_window W H WHAT: the state dump says the calendar's window
# is W x H and the program runs on Wayland itself, not XWayland.
expect_wayland_window() {
    dump_state
    [ "$(field platform 2)" = wayland ] || fail "$3: the program runs on '$(field platform 2)'"
    [ "$(field window 2)" = "0,0,$1,$2" ] || fail "$3: the window is $(field window 2), expected ${1}x$2"
}
