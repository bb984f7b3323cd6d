#!/usr/bin/env bash
# cpack-deb.sh BUILD_DIR [OUTPUT_DIR]: runs `cpack -G DEB` in BUILD_DIR, the
# package landing in OUTPUT_DIR (default BUILD_DIR).
#
# CPack's tar converts file names through the locale's character set: under
# the POSIX locale of a fresh system it cannot even lstat the Cyrillic
# installation folder. It runs under C.UTF-8, which Debian 12's C library
# always provides, whatever the user's locale.
set -euo pipefail

build="${1:?usage: cpack-deb.sh BUILD_DIR [OUTPUT_DIR]}"
output="${2:-$build}"

if ! locale -a 2>/dev/null | grep -qixE 'c\.utf-?8'; then
    echo "cpack-deb.sh: the C.UTF-8 locale is missing; the package's Cyrillic paths need it" >&2
    exit 1
fi
cd "$build"
exec env LC_ALL=C.UTF-8 cpack -G DEB -B "$output"
