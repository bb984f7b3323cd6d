#!/usr/bin/env bash
# Prints the sizes ARCHITECTURE.md gives, as a table: the .deb that
# packaging/build-deb.sh built, what it installs, and the installation tree
# of `cmake --install` with and without --strip. Run it after build-deb.sh.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
deb="$(ls -t "$ROOT"/build-deb/orevin_*_amd64.deb 2>/dev/null | head -n 1 || true)"
[ -n "$deb" ] || { echo "sizes.sh: no .deb in $ROOT/build-deb; run packaging/build-deb.sh first" >&2; exit 1; }

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
cmake --install "$BUILD" --prefix "$tree/stripped" --strip >/dev/null
cmake --install "$BUILD" --prefix "$tree/plain" >/dev/null

bytes() { du -sb "$1" | cut -f1; }
files() { find "$1" -type f | wc -l; }
kib() { echo $((($1 + 1023) / 1024)); }

deb_bytes="$(stat -c %s "$deb")"
echo "Measured $(date -u +%Y-%m-%d) on $(. /etc/os-release && echo "$PRETTY_NAME") ($(dpkg --print-architecture)):"
echo
echo "| what | size |"
echo "|---|---|"
echo "| \`$(basename "$deb")\` | $deb_bytes bytes ($(kib "$deb_bytes") KiB) |"
echo "| installed from the .deb (\`Installed-Size\`) | $(dpkg-deb -f "$deb" Installed-Size) KiB |"
echo "| \`cmake --install build --prefix P --strip\` | $(bytes "$tree/stripped") bytes in $(files "$tree/stripped") files |"
echo "| \`cmake --install build --prefix P\` | $(bytes "$tree/plain") bytes in $(files "$tree/plain") files |"
