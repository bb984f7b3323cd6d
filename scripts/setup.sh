# Sourced by ./run and ./test: installs the Debian packages that are missing and
# builds the program, its installation tree and its tests into build/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev libsdl2-mixer-dev libgtest-dev
    fonts-liberation2 timgm6mb-soundfont
    xvfb xauth xdotool x11-utils imagemagick faketime python3
    libxcb1-dev dpkg-dev file lintian desktop-file-utils libxml2-utils man-db xscreensaver
    libxcb-damage0-dev libjpeg-dev
    clang libclang-rt-14-dev libfuzzer-14-dev
    xserver-xephyr x11-xserver-utils
)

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

build_all() {
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOREVIN_WERROR=ON >/dev/null
    cmake --build "$BUILD" -j "$(nproc)"
}

install_missing_packages
build_all

export OREVIN_DRIVE_C="$BUILD/drive_c"
INSTALL_DIR="$OREVIN_DRIVE_C/Program Files/Варлон/Оревин"
