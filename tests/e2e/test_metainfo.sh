#!/usr/bin/env bash
# What software centres read of the installation (share/metainfo): valid for
# appstreamcli, pedantic and offline; named after its id; launching the menu
# entry the installation holds; its newest release the version and date of
# debian/changelog's newest entry.
source "$(dirname "$0")/lib.sh"

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"

steps() {
    local prefix="$WORK/prefix"
    cmake --install "$OREVIN_BUILD_DIR" --prefix "$prefix" >"$WORK/install.log" || fail "cmake --install failed"
    local files=("$prefix"/share/metainfo/*.metainfo.xml)
    [ ${#files[@]} = 1 ] && [ -f "${files[0]}" ] || fail "not one metainfo file: ${files[*]}"
    local metainfo="${files[0]}"

    appstreamcli validate --no-net --pedantic "$metainfo" >"$WORK/validate.txt" 2>&1 ||
        { cat "$WORK/validate.txt" >&2; fail "appstreamcli rejects $(basename "$metainfo")"; }
    grep -qE '^[IWE]:' "$WORK/validate.txt" && fail "appstreamcli remarks: $(cat "$WORK/validate.txt")"

    value() { xmllint --xpath "string($1)" "$metainfo"; }
    [ "$(basename "$metainfo")" = "$(value /component/id).metainfo.xml" ] || fail "the file is not named after its id"
    local launchable
    launchable="$(value '/component/launchable[@type="desktop-id"]')"
    [ -f "$prefix/share/applications/$launchable" ] || fail "the launchable $launchable is not installed"

    local version date
    version="$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Version)"
    date="$(date -u -d "$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Date)" +%Y-%m-%d)"
    [ "$(value '/component/releases/release[1]/@version')" = "$version" ] ||
        fail "the newest release is $(value '/component/releases/release[1]/@version'), the changelog's $version"
    [ "$(value '/component/releases/release[1]/@date')" = "$date" ] ||
        fail "release $version is dated $(value '/component/releases/release[1]/@date'), in the changelog $date"
}

e2e_main steps
