#!/usr/bin/env bash
# Checks the C++ sources against .clang-format and .clang-tidy, and the
# spelling of code, comments and docs against .codespellrc; any file out of
# format, any finding or any misspelling fails the run.
#     bash scripts/lint.sh             # every source, and the whole tree's spelling
#     bash scripts/lint.sh FILE...     # only these (paths from the tree's root)
# clang-tidy reads the compile commands of a clang build of its own in
# build-lint/ (configured, never built: the fuzz targets are in it too, and
# the tree has no generated header a source needs).
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
LINT_BUILD="$ROOT/build-lint"
# The project's own folders; build trees and third-party headers stay out.
FOLDERS="platform|calendar|feasts|namedays|form|handlers|launch|qt|tests|bench|fuzz"

PACKAGES=(clang clang-format clang-tidy codespell cmake qt6-base-dev libsdl2-mixer-dev libgtest-dev libxcb1-dev
    libxcb-render0-dev libxcb-xinput-dev libxcb-damage0-dev libjpeg-dev libfontconfig-dev libfuzzer-14-dev pkg-config)
missing=()
for package in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cd "$ROOT"
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h' | grep -E "^($FOLDERS)/")
fi
sources=()
for file in "${files[@]}"; do
    [[ "$file" == *.cpp ]] && sources+=("$file")
done

status=0
echo "clang-format: ${#files[@]} files"
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$(nproc)" clang-format --dry-run --Werror; then
    echo "clang-format: files out of format; clang-format -i FILE... puts them right"
    status=1
fi

# With no files given, codespell walks the tree itself, leaving out what
# .codespellrc skips.
echo "codespell: ${*:-the whole tree}"
if ! codespell "$@"; then
    echo "codespell: misspellings above; a word it mistakes goes into .codespellrc's ignore-words-list"
    status=1
fi

# Compile commands from clang, the compiler clang-tidy is; with the fuzz
# targets so that fuzz/ is checked too.
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$LINT_BUILD" -DOREVIN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null

echo "clang-tidy: ${#sources[@]} files"
# One file per run, $(nproc) at a time; a run's findings are printed together,
# without clang-tidy's count of the warnings it did not show.
tidy_one() {
    local out rc=0
    out="$(clang-tidy -p "$LINT_BUILD" --quiet "$1" 2>&1)" || rc=$?
    out="$(grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' <<<"$out" || true)"
    [ -n "$out" ] && printf '%s\n' "$out"
    return $rc
}
export -f tidy_one
export LINT_BUILD
if [ ${#sources[@]} -gt 0 ] &&
    ! printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c 'tidy_one "$1"' _; then
    echo "clang-tidy: findings above"
    status=1
fi

[ $status -eq 0 ] && echo "lint: clean"
exit $status
