# Helpers for end-to-end tests of the real program. A test script sources this
# file and then runs its steps inside one Xvfb server:
#
#     source "$(dirname "$0")/lib.sh"
#     e2e_main my_steps            # runs the function my_steps under Xvfb
#
# Inside the steps: start_orevin [env NAME=VALUE ...] [-- args], start_orevin_on
# DATE ..., clock_on DATE, skip REASON, wait_window,
# press KEY, screenshot FILE, wait_exit (sets EXIT_CODE), expect_running, fail,
# child_geometry WINDOW, start_window_maker and host COMMAND; for the desktop
# around the calendar: start_window_manager NAME, start_xephyr SCREEN...,
# geometry_of WINDOW, wait_geometry WINDOW GEOMETRY WHAT, wait_topmost WINDOW
# WHAT, wait_line FILE LINE, percent_unlike SHOT PICTURE, per_window_manager
# NAME..., plug_monitor NAME, unplug_monitor; for a screensaver host that
# starts the program itself: install_program, started_by_host, today_seen SHOT;
# start_bus.
# OREVIN_INSTALL_DIR and OREVIN_BUILD_DIR come from ctest.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/faked_clock.sh"

: "${OREVIN_INSTALL_DIR:?set by ctest}"
: "${OREVIN_BUILD_DIR:?set by ctest}"
SCREEN_SIZE="${SCREEN_SIZE:-1280x1024}"
# XVFB_OPTIONS: more of the server's options.

# fail MESSAGE: ends the test, naming the steps it was in.
fail() {
    local steps
    steps="$(printf '%s < ' "${FUNCNAME[@]:1:${#FUNCNAME[@]}-2}")"
    echo "FAIL: $* (in ${steps% < })" >&2
    exit 1
}

e2e_main() {
    if [ -z "${E2E_INSIDE_XVFB:-}" ]; then
        export E2E_INSIDE_XVFB=1
        # The search for a free display starts at a random number: two runs that
        # start together from the same number may both take it, and one then
        # loses its display when the other's server ends. A server that resets
        # when its last client leaves (xdotool, xprop) refuses the next one for
        # a moment, and the program started just then finds no display: the
        # tests' server never resets.
        exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 ${SCREEN_SIZE}x24 -noreset ${XVFB_OPTIONS:-}" \
            bash "$0" "$@"
    fi
    e2e_setup
    "$1"
    echo "PASS: $(basename "$0")"
}

# e2e_setup: the test's work folder WORK, removed at the end (e2e_cleanup),
# and a runtime folder of its own.
e2e_setup() {
    WORK="$(mktemp -d)"
    touch "$WORK/started"
    trap e2e_cleanup EXIT
    # A lock folder of this test's own, so parallel runs never see each other.
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # The temporary files of every tool the test runs go with it (lintian's
    # would stay in /tmp).
    export TMPDIR="$WORK/tmp"
    mkdir "$TMPDIR"
    export OREVIN_DRIVE_C="$OREVIN_BUILD_DIR/drive_c"
    export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
}

# e2e_cleanup: ends every process in PIDS, removes what their faked clocks
# left and the work folder. A test that has more to undo sets its own EXIT
# trap, which does that once its processes are gone and ends with this.
e2e_cleanup() {
    kill_all
    remove_faked_clock_leftovers "$WORK/started"
    rm -rf "$WORK"
}

# kill_all: ends every process in PIDS: asked first, so that servers take
# their sockets and lock files with them; killed if they linger.
PIDS=()
kill_all() {
    local pid
    for pid in "${PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
    within 3 none_running "${PIDS[@]}" && return 0
    for pid in "${PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    within 1 none_running "${PIDS[@]}" || true
}

# any_running PID...: whether one of them still runs (an ended child that
# was never waited for does not).
any_running() {
    local pid
    for pid in "$@"; do
        case "$(ps -o stat= -p "$pid" 2>/dev/null)" in
        "" | Z*) ;;
        *) return 0 ;;
        esac
    done
    return 1
}

# clock_on DATE: CLOCK_ON becomes the environment that starts a program, and
# every program it starts, with the clock at DATE ("2026-03-05 12:00:00")
# running on from there; timers keep the real monotonic clock.
clock_on() {
    CLOCK_ON=(LD_PRELOAD="$FAKED_CLOCK_LIBRARY"
        FAKETIME="@$1" FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_NO_CACHE=1)
}

# E2E_TODAY, when set ("2027-01-02 12:00:00"), is the day of every start that
# names no day of its own, hosts' starts included (today_clock): a run of the
# tests with it set shows that no check depends on the day it runs.
# today_clock: CLOCK_ON for such a start, empty without E2E_TODAY.
today_clock() {
    CLOCK_ON=()
    if [ -n "${E2E_TODAY:-}" ]; then clock_on "$E2E_TODAY"; fi
}

# start_orevin [NAME=VALUE ...] [-- program arguments]: starts the program from
# its installation folder; ORE_PID holds its process id.
start_orevin() {
    local environment=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do environment+=("$1"); shift; done
    [ "${1:-}" = "--" ] && shift
    if [[ " ${environment[*]} " != *" FAKETIME="* ]]; then
        today_clock
        environment+=("${CLOCK_ON[@]}")
    fi
    (cd "$OREVIN_INSTALL_DIR" && exec env "${environment[@]}" ./orevin "$@") &
    ORE_PID=$!
    PIDS+=("$ORE_PID")
}

# start_orevin_on DATE [NAME=VALUE ...]: the same with the clock faked to DATE.
start_orevin_on() {
    clock_on "$1"
    shift
    start_orevin "${CLOCK_ON[@]}" "$@"
}

# within SECONDS COMMAND...: runs COMMAND every fifth of a second until it
# succeeds, for at most SECONDS of the wall clock, however slow each run is
# on a loaded machine; fails (returns 1) if it never does.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

none_running() {
    ! any_running "$@"
}

# skip REASON: the test cannot run here; ctest reports it as skipped.
skip() {
    echo "SKIP: $*"
    exit 77
}

# wait_window [NAME] [SECONDS] [WHAT]: waits until a window of that name
# (default the calendar's) exists, at most SECONDS (default 15); WINDOW holds
# its id. WHAT, when given, names the case in a failure.
wait_window() {
    local name="${1:-^Form1$}" seconds="${2:-15}" what="${3:+$3: }"
    for _ in $(seq 1 $((seconds * 10))); do
        WINDOW="$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1 || true)"
        [ -n "$WINDOW" ] && return 0
        kill -0 "$ORE_PID" 2>/dev/null || fail "${what}the program ended before its window '$name' showed"
        sleep 0.1
    done
    fail "${what}no window '$name' within $seconds s"
}

# child_geometry ID: WxH+X+Y of the (first) window inside window ID, where
# the program draws when it is given another program's window.
child_geometry() {
    xwininfo -children -id "$1" 2>/dev/null |
        awk '/^ +0x[0-9a-f]+ / { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+[+-]/) { print $i; exit } }'
}

# start_window_maker: the maker of plain X11 windows (tests/e2e/tools/host_window.cpp)
# runs beside the test, for the program to be drawn into what it makes.
start_window_maker() {
    coproc HOST { exec "$OREVIN_BUILD_DIR/tests/host_window"; }
    PIDS+=("$HOST_PID")
}

# host COMMAND...: a command to the window maker; HOST_ANSWER holds its answer.
host() {
    echo "$*" >&"${HOST[1]}"
    read -r HOST_ANSWER <&"${HOST[0]}" || fail "the window maker did not answer '$*'"
}

press() {
    xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
    xdotool key --clearmodifiers "$@"
}

click_at() {
    xdotool mousemove --sync "$1" "$2" click 1
}

screenshot() {
    import -window root "$1"
}

# wait_exit [SECONDS]: waits for the program to end; EXIT_CODE holds its code.
wait_exit() {
    local limit="${1:-10}"
    for _ in $(seq 1 $((limit * 10))); do
        if ! kill -0 "$ORE_PID" 2>/dev/null; then
            set +e
            wait "$ORE_PID"
            EXIT_CODE=$?
            set -e
            return 0
        fi
        sleep 0.1
    done
    fail "the program did not end within $limit s"
}

expect_running() {
    sleep "${1:-0.7}"
    kill -0 "$ORE_PID" 2>/dev/null || fail "the program ended: $2"
}

# count_colour FILE R G B: pixels of exactly that colour in a picture.
count_colour() {
    convert "$1" -fill black +opaque "rgb($2,$3,$4)" -fill white -opaque "rgb($2,$3,$4)" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# percent_unlike SHOT PICTURE: share of SHOT's pixels that differ clearly from
# PICTURE stretched to SHOT's size.
percent_unlike() {
    local size
    size="$(identify -format '%wx%h' "$1")"
    convert "$2" -resize "${size}!" "$WORK/stretched.png"
    { compare -metric AE -fuzz 8% "$1" "$WORK/stretched.png" null: 2>&1 || true; } |
        awk -v total=$((${size%x*} * ${size#*x})) '{ printf "%d\n", $1 * 100 / total }'
}

# dump_state: asks the running program for a snapshot of its widgets (one line
# per label or image: name, x,y,w,h, visible, colour, font px, border, tooltip,
# text; tab-separated) into $STATE. Start the program with OREVIN_STATE_FILE="$STATE".
STATE_READY=""
dump_state() {
    : "${STATE:?start the program with OREVIN_STATE_FILE=\$STATE}"
    rm -f "$STATE"
    kill -USR1 "$ORE_PID"
    for _ in $(seq 1 50); do
        [ -s "$STATE" ] && return 0
        sleep 0.1
    done
    fail "no state dump"
}

# wait_dump_ready: until the program catches SIGUSR1, where no screenshot
# can tell that it shows; a dump asked for before would end it.
wait_dump_ready() {
    local caught
    for _ in $(seq 1 300); do
        kill -0 "$ORE_PID" 2>/dev/null || fail "the program ended before it showed"
        caught="$(awk '/^SigCgt:/ { print $2 }' "/proc/$ORE_PID/status" 2>/dev/null || true)"
        # SIGUSR1 is signal 10, bit 9 of the mask.
        [ -n "$caught" ] && (((0x$caught >> 9) & 1)) && return 0
        sleep 0.1
    done
    fail "the program never became ready for a dump"
}

# field NAME COLUMN: one column of a widget in the last dump: 2 x,y,w,h, 3 visible,
# 4 colour, 5 font px, 6 border, 7 tooltip, 8 text.
field() {
    awk -F'\t' -v name="$1" -v column="$2" '$1 == name { print $column }' "$STATE"
}

# expect_field NAME COLUMN VALUE
expect_field() {
    local actual
    actual="$(field "$1" "$2")"
    [ "$actual" = "$3" ] || fail "$1 column $2 is '$actual', expected '$3'"
}

# start_window_manager NAME: one of the window managers Debian ships on the
# display (xfwm4, xfwm4-compositor, openbox, marco; none starts nothing),
# waited for until it manages the screen. Its settings stay in the test's folder.
start_window_manager() {
    local command
    case "$1" in
    none) return 0 ;;
    xfwm4) command=(xfwm4 --compositor=off) ;;
    xfwm4-compositor) command=(xfwm4 --compositor=on --vblank=off) ;;
    openbox) command=(openbox --sm-disable) ;;
    marco) command=(marco --no-composite --sm-disable) ;;
    mutter) command=(mutter --x11 --replace --sm-disable) ;;
    fluxbox) command=(fluxbox) ;;
    icewm) command=(icewm) ;;
    *) fail "no window manager '$1'" ;;
    esac
    mkdir -p "$WORK/home"
    # xfwm4 reads its settings from xfconfd, which a session bus starts; the
    # bus's socket in the test's folder.
    if [ "${command[0]}" = xfwm4 ]; then
        start_bus
        export DBUS_SESSION_BUS_ADDRESS="$BUS"
    fi
    HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_CACHE_HOME="$WORK/home/.cache" \
        GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 "${command[@]}" >"$WORK/wm.log" 2>&1 &
    local pid=$!
    PIDS+=("$pid")
    # A manager announces itself before it takes windows (openbox leaves one
    # mapped in between unmanaged and unshown): a window shown is the proof.
    for _ in $(seq 1 20); do
        kill -0 "$pid" 2>/dev/null || fail "$1 ended at its start: $(cat "$WORK/wm.log")"
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            timeout 5 "$OREVIN_BUILD_DIR/tests/desktop_window" probe 0 0 0 0 0 8 8 >"$WORK/probe.out" 2>&1 || true
            grep -qx mapped "$WORK/probe.out" && return 0
        else
            sleep 1
        fi
    done
    fail "$1 did not manage windows within a minute or two"
}

# wait_line FILE LINE [SECONDS]: waits until FILE has that line (default 30 s).
wait_line() {
    local seconds="${3:-30}"
    for _ in $(seq 1 $((seconds * 10))); do
        grep -qx "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "no '$2' in $(basename "$1") within $seconds s: $(cat "$1")"
}

# start_xephyr SCREEN...: a nested X server on the test's Xvfb, one screen per
# argument (WxH) joined by Xinerama, becomes the display. An X server that has
# lost its last client starts afresh and forgets RandR monitors, hence -noreset.
start_xephyr() {
    local screens=()
    for size in "$@"; do screens+=(-screen "$size"); done
    Xephyr -displayfd 3 -noreset "${screens[@]}" +xinerama 3>"$WORK/xephyr.display" >"$WORK/xephyr.log" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 1 100); do
        [ -s "$WORK/xephyr.display" ] && break
        sleep 0.1
    done
    [ -s "$WORK/xephyr.display" ] || fail "Xephyr did not start: $(cat "$WORK/xephyr.log")"
    export DISPLAY=":$(cat "$WORK/xephyr.display")"
    unset XAUTHORITY
}

# geometry_of WINDOW: X,Y WxH
geometry_of() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '{ v[$1] = $2 } END { print v["X"] "," v["Y"] " " v["WIDTH"] "x" v["HEIGHT"] }'
}

# wait_geometry WINDOW "X,Y WxH" WHAT: waits until the window is there (30 s).
wait_geometry() {
    for _ in $(seq 1 300); do
        [ "$(geometry_of "$1" 2>/dev/null)" = "$2" ] && return 0
        sleep 0.1
    done
    fail "$3: the window is at $(geometry_of "$1"), expected $2"
}

# per_window_manager NAME...: the whole script once per window manager (see
# start_window_manager), each on an X server of its own, WM_RUN naming it;
# within such a run it returns at once.
per_window_manager() {
    if [ -n "${E2E_INSIDE_XVFB:-}" ] || [ -n "${WM_RUN:-}" ]; then
        return 0
    fi
    local wm
    for wm in "$@"; do
        echo "== $wm"
        WM_RUN="$wm" bash "$0" || exit 1
    done
    exit 0
}

# wait_topmost WINDOW WHAT: until the window is the topmost one shown (30 s);
# a window manager may take a moment to stack what it manages.
wait_topmost() {
    local top
    for _ in $(seq 1 300); do
        top="$("$OREVIN_BUILD_DIR/tests/desktop_window" topmost)"
        [ "$((top))" = "$(($1))" ] && return 0
        sleep 0.1
    done
    fail "$2: window $top is above the calendar"
}

# plug_monitor NAME: on start_xephyr 640x480 640x480, the right screen becomes
# the RandR monitor "right"; *right makes it the primary.
plug_monitor() {
    xrandr --setmonitor "$1" 640/169x480/127+640+0 none >/dev/null 2>&1
    [ "$(xrandr --listmonitors 2>/dev/null | head -n 1)" = "Monitors: 2" ] || fail "not plugged: $(xrandr --listmonitors)"
}

unplug_monitor() {
    xrandr --delmonitor right >/dev/null 2>&1
    [ "$(xrandr --listmonitors 2>/dev/null | head -n 1)" = "Monitors: 1" ] || fail "not unplugged"
}

# start_bus: a D-Bus daemon of the test's own, ended with it; BUS is its
# address.
start_bus() {
    local bus
    bus="$(dbus-daemon --session --fork --address="unix:dir=$WORK" --print-address=1 --print-pid=1)"
    PIDS+=("$(sed -n 2p <<<"$bus")")
    BUS="$(sed -n 1p <<<"$bus")"
}

# install_program [PREFIX]: the program installed from the build into PREFIX
# (default the test's folder), its command first on PATH, as a host started
# from a user's configuration finds it; PROGRAM is the executable the
# command execs.
install_program() {
    local prefix="${1:-$WORK/prefix}"
    cmake --install "$OREVIN_BUILD_DIR" --prefix "$prefix" >/dev/null
    export PATH="$prefix/bin:$PATH"
    PROGRAM="$prefix/lib/orevin/drive_c/Program Files/Варлон/Оревин/orevin"
}

# started_by_host: a host has started the installed program (its command's
# shell has the program's name too until it execs it): ORE_PID is its
# process, ended with the test's. Other tests' copies run elsewhere.
started_by_host() {
    local pid
    for pid in $(pgrep -x orevin); do
        if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$PROGRAM" ]; then
            ORE_PID="$pid"
            PIDS+=("$pid")
            return 0
        fi
    done
    return 1
}

# today_seen SHOT: a screenshot of the root window shows today's yellow mark.
today_seen() {
    screenshot "$1" && [ "$(count_colour "$1" 255 255 0)" -gt 10 ]
}
