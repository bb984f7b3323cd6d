#!/usr/bin/env bash
# Two builds of the package from the same sources give the same bytes: the
# e2e_package_build fixture's (build/deb/, POSIX locale) and one here, in
# another folder, later, in another locale and time zone. dpkg-buildpackage
# dates every file by the changelog's newest entry (SOURCE_DATE_EPOCH).
# Where they differ, diffoscope shows how.
source "$(dirname "$0")/lib.sh"

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"

steps() {
    local first="$OREVIN_BUILD_DIR/deb" second="$WORK/elsewhere"
    env LC_ALL=C.UTF-8 TZ=Asia/Vladivostok bash "$ROOT/packaging/dpkg-build.sh" "$second" >"$WORK/build.log" 2>&1 ||
        { tail -n 40 "$WORK/build.log" >&2; fail "the second build failed"; }

    local debs=() deb
    for deb in "$first"/*.deb; do debs+=("$(basename "$deb")"); done
    [ "${debs[*]}" = "$(cd "$second" && echo *.deb)" ] || fail "other packages: ${debs[*]} and $(cd "$second" && echo *.deb)"
    for deb in "${debs[@]}"; do
        cmp -s "$first/$deb" "$second/$deb" && continue
        if command -v diffoscope >/dev/null; then
            diffoscope --text - "$first/$deb" "$second/$deb" 2>/dev/null | head -n 100 >&2 || true
        fi
        fail "$deb differs between two builds"
    done
}

e2e_main steps
