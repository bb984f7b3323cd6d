#!/usr/bin/env bash
# Builds the Debian package build-deb/orevin_VERSION_amd64.deb from debian/
# (installs the Build-Depends and the checking tools first, as ./run installs
# what it needs) and checks it with lintian. A second run rebuilds only what
# changed.
SETUP_FOR=package
source "$(dirname "$0")/../scripts/setup.sh"

bash "$ROOT/packaging/dpkg-build.sh" "$ROOT/build-deb"
version="$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Version)"
deb="$ROOT/build-deb/orevin_${version}_$(dpkg --print-architecture).deb"
# lintian leaves a file of its own in TMPDIR: the build's folder holds it.
TMPDIR="$(dirname "$deb")" lintian -I --pedantic --fail-on error "$deb"
echo "Package: $deb"
