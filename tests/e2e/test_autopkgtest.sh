#!/usr/bin/env bash
# The package's own tests (debian/tests) against the package installed on
# this machine: autopkgtest's null runner installs build/deb/'s .deb and runs
# them; then the package is purged, so the machine is left as it was, passing
# or failing. Root only, and only where orevin is not installed already.
source "$(dirname "$0")/lib.sh"

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
VERSION="$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Version)"
DEB="$OREVIN_BUILD_DIR/deb/orevin_${VERSION}_$(dpkg --print-architecture).deb"
# Written before the package is installed and removed once it is purged: an
# orevin found installed with it present is what a killed run left.
MARK="$OREVIN_BUILD_DIR/deb/installed-by-autopkgtest"

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"
}

purge() {
    local package
    for package in orevin autopkgtest-satdep; do
        if installed "$package"; then
            DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y "$package" \
                >>"$WORK/purge.log" 2>&1 || return 1
        fi
    done
    rm -f "$MARK"
}

steps() {
    [ "$(id -u)" = 0 ] || skip "installing the package needs root"
    command -v autopkgtest >/dev/null || skip "autopkgtest is not installed"
    [ -f "$MARK" ] && purge
    installed orevin && skip "orevin is installed on this machine already"
    [ -f "$DEB" ] || fail "no $(basename "$DEB") in $OREVIN_BUILD_DIR/deb"

    trap 'kill_all; purge || true; e2e_cleanup' EXIT
    trap 'exit 143' TERM INT HUP
    touch "$MARK"
    # The tests need debian/ alone, not the whole tree.
    mkdir "$WORK/source"
    cp -r "$ROOT/debian" "$WORK/source/"
    local code=0
    # Its own temporary folder, which it removes, must be open to apt's
    # unprivileged fetcher: not below WORK.
    TMPDIR=/tmp autopkgtest --output-dir "$WORK/results" "$DEB" "$WORK/source" -- null >"$WORK/autopkgtest.log" 2>&1 || code=$?
    if [ "$code" != 0 ]; then
        sed -n '/@@@@ summary/,$p' "$WORK/autopkgtest.log" >&2
        grep -h . "$WORK"/results/*-stderr 2>/dev/null | head -n 40 >&2 || true
        fail "autopkgtest exited with $code"
    fi
    local test
    for test in command-line calendar xscreensaver-registration; do
        grep -qE "^$test +PASS" "$WORK/autopkgtest.log" || fail "$test did not pass: $(grep -E "^$test " "$WORK/autopkgtest.log")"
    done

    purge || { cat "$WORK/purge.log" >&2; fail "apt-get purge failed"; }
    installed orevin && fail "orevin is still installed"
    [ ! -e /usr/lib/orevin ] && [ ! -e /usr/bin/orevin ] || fail "files of the package are left after the purge"
    trap e2e_cleanup EXIT
}

e2e_main steps
