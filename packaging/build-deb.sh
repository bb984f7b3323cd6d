#!/usr/bin/env bash
# Builds the Debian package build/orevin_VERSION_amd64.deb (installs what is
# missing and builds the program first, as ./run does) and checks it with lintian.
SETUP_FOR=package
source "$(dirname "$0")/../scripts/setup.sh"

bash "$ROOT/packaging/cpack-deb.sh" "$BUILD"
deb="$(ls -t "$BUILD"/orevin_*_amd64.deb | head -n 1)"
lintian -I --pedantic --fail-on error "$deb"
echo "Package: $deb"
