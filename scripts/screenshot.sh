#!/usr/bin/env bash
# Makes docs/screenshot.png, the README's picture, from a real run: the
# program built as ./test builds it (its tools: Xvfb, libfaketime), on Xvfb at
# 1280 x 1024, on Christmas Day 2027 at noon, without sound, once the year has
# filled.
#     bash scripts/screenshot.sh
SETUP_FOR=test
source "$(dirname "$0")/setup.sh"
source "$ROOT/tests/support/faked_clock.sh"

runtime="$BUILD/screenshot-runtime"
mkdir -p -m 700 "$runtime"
touch "$runtime/started"
trap 'remove_faked_clock_leftovers "$runtime/started"' EXIT
cd "$INSTALL_DIR"
LD_PRELOAD="$FAKED_CLOCK_LIBRARY" FAKETIME="@2027-01-07 12:00:00" \
    FAKETIME_DONT_FAKE_MONOTONIC=1 SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$runtime" \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$ROOT/scripts/headless-run.sh" "$BUILD/screenshot-full.png"
convert "$BUILD/screenshot-full.png" -resize 960x768 -strip "$ROOT/docs/screenshot.png"
echo "Written: $ROOT/docs/screenshot.png"
