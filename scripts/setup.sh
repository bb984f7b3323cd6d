# Sourced by ./run, ./test and packaging/build-deb.sh: installs the Debian
# packages that are missing and builds into build/. What is installed and
# built depends on SETUP_FOR, set before sourcing:
#   run      (./run, the default) building and running the program; the
#            headless tools only when there is no display, X11 or Wayland
#   package  (build-deb.sh) that, and the tools that make and check the .deb;
#            the package's build builds the program itself
#   test     (./test) all of it, and the tools the tests use
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
SETUP_FOR="${SETUP_FOR:-run}"

source "$ROOT/scripts/packages.sh"

wanted_packages() {
    PACKAGES=("${RUN_PACKAGES[@]}")
    case "$SETUP_FOR" in
    run) [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || PACKAGES+=("${HEADLESS_PACKAGES[@]}") ;;
    package) PACKAGES+=("${PACKAGE_PACKAGES[@]}") ;;
    test) PACKAGES+=("${HEADLESS_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
    *) echo "setup.sh: SETUP_FOR is run, package or test, not '$SETUP_FOR'" >&2; return 1 ;;
    esac
}

install_missing_packages() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The tests need everything, and take any warning for an error; running needs
# the program alone.
build() {
    case "$SETUP_FOR" in
    test)
        cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOREVIN_WERROR=ON >/dev/null
        cmake --build "$BUILD" -j "$(nproc)"
        ;;
    run)
        cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOREVIN_WERROR=OFF >/dev/null
        cmake --build "$BUILD" -j "$(nproc)" --target orevin
        ;;
    esac
}

wanted_packages
install_missing_packages
build

export OREVIN_DRIVE_C="$BUILD/drive_c"
INSTALL_DIR="$OREVIN_DRIVE_C/Program Files/Варлон/Оревин"
