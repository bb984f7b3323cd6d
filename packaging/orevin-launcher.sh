#!/bin/sh
# The orevin command: starts the program as its shortcut does, in the program
# folder (the background and the music are found from there) with the
# installation's own drive C:, wherever the installation was put. exec keeps
# the process id and the signals the program's own, as screensaver hosts expect.
set -e
self=$(readlink -f -- "$0")
prefix=$(dirname -- "$(dirname -- "$self")")
OREVIN_DRIVE_C="$prefix/lib/orevin/drive_c"
export OREVIN_DRIVE_C
cd "$OREVIN_DRIVE_C/Program Files/Варлон/Оревин"
exec ./orevin "$@"
