#!/usr/bin/env bash
# dpkg-build.sh OUTPUT_DIR: builds the Debian package from this source tree
# with dpkg-buildpackage, on all processors unless DEB_BUILD_OPTIONS holds
# parallel=N; the .deb, its debug symbols, .buildinfo and .changes land in
# OUTPUT_DIR. The Build-Depends must be installed (packaging/build-deb.sh
# installs them).
#
# dpkg-buildpackage writes beside the source folder, so the tree is copied to
# OUTPUT_DIR/orevin first, times kept. The copy keeps its build folder between
# runs and the build starts without cleaning: a second run rebuilds only what
# changed.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
output="${1:?usage: dpkg-build.sh OUTPUT_DIR}"
mkdir -p "$output"
output="$(cd "$output" && pwd)"
source="$output/orevin"
# Packages of an earlier version are not this build's.
rm -f "$output"/*.deb "$output"/*.buildinfo "$output"/*.changes

# Only the sources are copied. What debhelper left in the copy goes, so each
# run starts from the sources and leaves the same package; the build folder stays.
rsync -a --delete --filter='- /obj-*/' \
    --filter='H /.git' --filter='H /build*/' --filter='H /debian/orevin/' --filter='H /debian/.debhelper/' \
    --filter='H /debian/tmp/' --filter='H /debian/files' --filter='H /debian/*.substvars' \
    --filter='H /debian/*debhelper*' \
    "$root/" "$source/"
cd "$source"
jobs=(-jauto)
[[ " ${DEB_BUILD_OPTIONS:-} " == *" parallel="* ]] && jobs=()
dpkg-buildpackage -us -uc -b --no-pre-clean "${jobs[@]}"
