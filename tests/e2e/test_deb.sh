#!/usr/bin/env bash
# The Debian package that dpkg-buildpackage builds from debian/ (the
# e2e_package_build fixture, in the POSIX locale): its control fields and file
# list, strict permissions, a stripped and hardened program without compiler
# notes, compressed documents, a machine-readable copyright, and from lintian,
# even pedantic, only the two notes its layout brings (below). As
# root, where orevin is not installed yet, it is installed with apt-get, runs
# for an unprivileged user, and apt-get purge takes every file away again.
source "$(dirname "$0")/lib.sh"

VERSION="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$OREVIN_BUILD_DIR/CMakeCache.txt")"
PROGRAM_DIR="usr/lib/orevin/drive_c/Program Files/Варлон/Оревин"

packaged_files=(
    "usr/bin/orevin"
    "$PROGRAM_DIR/orevin"
    "$PROGRAM_DIR/Data/orevin.jpg"
    "$PROGRAM_DIR/Data/name.txt"
    "$PROGRAM_DIR/muz/orevin.mid"
    "usr/libexec/xscreensaver/orevin"
    "usr/share/xscreensaver/config/orevin.xml"
    "usr/share/applications/orevin.desktop"
    "usr/share/applications/screensavers/orevin.desktop"
    "usr/share/icons/hicolor/16x16/apps/orevin.png"
    "usr/share/icons/hicolor/256x256/apps/orevin.png"
    "usr/share/man/man1/orevin.1.gz"
    "usr/share/metainfo/org.example.orevin.metainfo.xml"
    "usr/share/doc/orevin/copyright"
    "usr/share/doc/orevin/changelog.gz"
)

required_depends=(libc6 libqt6widgets6 libqt6gui6 libsdl2-mixer-2.0-0 qt6-wayland timgm6mb-soundfont fonts-liberation2)

find_package() {
    DEB="$OREVIN_BUILD_DIR/deb/orevin_${VERSION}_amd64.deb"
    [ -f "$DEB" ] || fail "no $(basename "$DEB") in $OREVIN_BUILD_DIR/deb"
}

check_control() {
    local field expected actual
    for field in "Package orevin" "Version $VERSION" "Architecture amd64"; do
        expected="${field#* }"
        actual="$(dpkg-deb -f "$DEB" "${field%% *}")"
        [ "$actual" = "$expected" ] || fail "${field%% *} is '$actual', expected '$expected'"
    done
    [ "$(dpkg-deb -f "$DEB" Maintainer)" = "The Оревин developers <orevin@example.org>" ] ||
        fail "the maintainer is not the project: $(dpkg-deb -f "$DEB" Maintainer)"
    local depends package
    depends="$(dpkg-deb -f "$DEB" Depends)"
    for package in "${required_depends[@]}"; do
        grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
    done
}

check_files() {
    # tar lists names in the locale's character set; the POSIX locale would show octal escapes.
    LC_ALL=C.UTF-8 dpkg-deb -c "$DEB" >"$WORK/contents.txt"
    local path
    for path in "${packaged_files[@]}"; do
        grep -qF " ./$path" "$WORK/contents.txt" || fail "the package lacks $path"
    done
    # Owned by root, written by root alone.
    awk '$2 != "root/root" || ($1 !~ /^l/ && (substr($1, 6, 1) == "w" || substr($1, 9, 1) == "w"))' "$WORK/contents.txt" >"$WORK/loose.txt"
    [ ! -s "$WORK/loose.txt" ] || fail "loose ownership or permissions: $(cat "$WORK/loose.txt")"
    grep -qF -- "./usr/libexec/xscreensaver/orevin -> ../../bin/orevin" "$WORK/contents.txt" ||
        fail "the XScreenSaver link is not relative"

    dpkg-deb -x "$DEB" "$WORK/unpacked"
    file "$WORK/unpacked/$PROGRAM_DIR/orevin" | grep -q ', stripped' || fail "the program is not stripped"
    gzip -t "$WORK/unpacked/usr/share/man/man1/orevin.1.gz" || fail "the manual page is not gzip"
}

# Debian's hardening (fortified calls, stack protector, RELRO, BIND_NOW) and
# no .comment section.
check_hardening() {
    local program="$WORK/unpacked/$PROGRAM_DIR/orevin"
    readelf -lW "$program" | grep -q GNU_RELRO || fail "no RELRO"
    readelf -dW "$program" | grep -q 'BIND_NOW' || fail "no BIND_NOW"
    readelf --dyn-syms -W "$program" >"$WORK/symbols.txt"
    grep -q ' __stack_chk_fail' "$WORK/symbols.txt" || fail "no stack protector"
    grep -qE ' __[a-z]+_chk' "$WORK/symbols.txt" || fail "no fortified functions"
    readelf -SW "$program" | grep -qF '.comment' && fail "the program keeps its .comment section"
    return 0
}

# Machine-readable (copyright format 1.0), MIT (Expat) for every part.
check_copyright() {
    local copyright="$WORK/unpacked/usr/share/doc/orevin/copyright" part
    head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not machine-readable"
    for part in '*' 'resources/pictures/*' 'resources/muz/orevin.mid' 'resources/Data/name.txt'; do
        awk -v part="$part" '/^Files:/ { inside = ($2 == part) } inside && /^License: Expat$/ { found = 1 }
            END { exit !found }' "$copyright" || fail "the copyright file names no licence for $part"
    done
    grep -q '^License: Expat$' "$copyright" && grep -q 'Permission is hereby granted, free of charge' "$copyright" ||
        fail "the copyright file lacks the licence's text"
}

# The notes lintian may give: the program keeps its data beside it, as the
# Windows installation did, in /usr/lib/orevin: the name-day file (a .txt,
# taken for documentation) and the background picture.
expected_lintian_tags=(
    "package-contains-documentation-outside-usr-share-doc"
    "image-file-in-usr-lib"
)

check_lintian() {
    LC_ALL=C.UTF-8 lintian -I --pedantic --fail-on error "$DEB" >"$WORK/lintian.txt" 2>"$WORK/lintian.err" ||
        { cat "$WORK/lintian.txt" "$WORK/lintian.err" >&2; fail "lintian errors"; }
    local line tag
    while read -r line; do
        tag="$(awk '{ print $3 }' <<<"$line")"
        [[ " ${expected_lintian_tags[*]} " == *" $tag "* ]] || fail "lintian: $line"
    done <"$WORK/lintian.txt"
}

# As root only, and only where the package is not installed already: the
# machine is left as it was.
install_run_purge() {
    if [ "$(id -u)" != 0 ]; then
        skip "installing needs root"
    fi
    if dpkg-query -W -f='${Status}' orevin 2>/dev/null | grep -q "ok installed"; then
        skip "orevin is installed on this machine already"
    fi
    trap 'kill_all; purge >/dev/null 2>&1 || true; e2e_cleanup' EXIT
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "$DEB" \
        >"$WORK/apt.log" 2>&1 || { cat "$WORK/apt.log" >&2; fail "apt-get install failed"; }
    [ "$(command -v orevin)" = /usr/bin/orevin ] || fail "no orevin command"

    # Any user: nobody, with no home, its own runtime folder and a copy of the display's key.
    chmod o+x "$WORK"
    mkdir -m 700 "$WORK/runtime-nobody"
    cp "$XAUTHORITY" "$WORK/xauthority-nobody"
    chown nobody "$WORK/runtime-nobody" "$WORK/xauthority-nobody"
    today_clock
    (cd / && exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env HOME=/nonexistent XDG_RUNTIME_DIR="$WORK/runtime-nobody" XAUTHORITY="$WORK/xauthority-nobody" \
        SDL_AUDIODRIVER=dummy "${CLOCK_ON[@]}" orevin) &
    ORE_PID=$!
    PIDS+=("$ORE_PID")
    wait_window
    xdotool search --name 'Календарь "Оревин"' >/dev/null 2>&1 && fail "a warning box in the installed package"
    [ "$(stat -c %U "/proc/$ORE_PID")" = nobody ] || fail "the program does not run as nobody"
    kill -TERM "$ORE_PID"
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after SIGTERM"

    purge || fail "apt-get purge failed"
    dpkg-query -W -f='${Status}' orevin 2>/dev/null | grep -q "ok installed" && fail "still installed"
    local path
    for path in "${packaged_files[@]}" "usr/lib/orevin" "usr/share/doc/orevin"; do
        [ ! -e "/$path" ] && [ ! -L "/$path" ] || fail "/$path is left after the purge"
    done
    trap e2e_cleanup EXIT
}

purge() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y orevin >"$WORK/purge.log" 2>&1
}

steps() {
    find_package
    check_control
    check_files
    check_hardening
    check_copyright
    check_lintian
    install_run_purge
}

e2e_main steps
