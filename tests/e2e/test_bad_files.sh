#!/usr/bin/env bash
# Whatever lies in the installation instead of a file the program reads: for
# each file and each kind of entry, on a copy of the installation tree, the
# window comes up in the usual time, shows what it shows without that file,
# ends with code 0 on a key, and leaves every file of the installation as it was.
SCREEN_SIZE=800x600
source "$(dirname "$0")/lib.sh"

# The names panel shows the line dated 15.12, in the second half of the file,
# so a copy cut in half has no line for the day either.
DAY="2026-12-15 12:00:00"
WINDOW_SECONDS=5

# file                kind         screen: like the file missing ("absent"), or whatever the rest decodes to ("any")
rows=(
    "Data/orevin.jpg  fifo         absent"
    "Data/orevin.jpg  directory    absent"
    "Data/orevin.jpg  zero_device  absent"
    "Data/orevin.jpg  dangling     absent"
    "Data/orevin.jpg  loop         absent"
    "Data/orevin.jpg  empty        absent"
    "Data/orevin.jpg  random       absent"
    "Data/orevin.jpg  truncated    any"
    "Data/orevin.jpg  nul_bytes    absent"
    "Data/orevin.jpg  huge         absent"
    "Data/name.txt    fifo         absent"
    "Data/name.txt    directory    absent"
    "Data/name.txt    zero_device  absent"
    "Data/name.txt    dangling     absent"
    "Data/name.txt    loop         absent"
    "Data/name.txt    empty        absent"
    "Data/name.txt    random       absent"
    "Data/name.txt    truncated    absent"
    "Data/name.txt    nul_bytes    absent"
    "Data/name.txt    huge         absent"
    "muz/orevin.mid   fifo         absent"
    "muz/orevin.mid   directory    absent"
    "muz/orevin.mid   zero_device  absent"
    "muz/orevin.mid   dangling     absent"
    "muz/orevin.mid   loop         absent"
    "muz/orevin.mid   empty        absent"
    "muz/orevin.mid   random       absent"
    "muz/orevin.mid   truncated    absent"
    "muz/orevin.mid   nul_bytes    absent"
    "muz/orevin.mid   huge         absent"
)

# plant KIND PATH ORIGINAL: puts that kind of entry at PATH in place of the file.
plant() {
    local kind="$1" path="$2" original="$3"
    case "$kind" in
        fifo) mkfifo "$path" ;;
        directory) mkdir "$path" ;;
        zero_device) ln -s /dev/zero "$path" ;;
        dangling) ln -s "$path.nowhere/at-all" "$path" ;;
        loop) ln -s "$path.other" "$path" && ln -s "$path" "$path.other" ;;
        empty) : >"$path" ;;
        random) head -c 65536 /dev/urandom >"$path" ;;
        truncated) head -c "$(($(stat -c %s "$original") / 2))" "$original" >"$path" ;;
        nul_bytes) head -c 65536 /dev/zero >"$path" ;;
        # name.txt: one line of 50 MB; the others: a gigabyte of holes.
        huge)
            if [[ "$path" == *name.txt ]]; then
                head -c $((50 * 1024 * 1024)) /dev/zero | tr '\0' 'x' >"$path"
            else
                truncate -s 1G "$path"
            fi
            ;;
        *) fail "no kind $kind" ;;
    esac
}

# Every entry of the tree: type, size, mode, link target, time and content.
manifest() {
    (cd "$1" && find . -printf '%p %y %s %m %l %T@\n' | sort &&
        find . -type f -size -100M -print0 | sort -z | xargs -0 sha256sum)
}

# run_calendar NAME SHOT [NAME=VALUE ...]: one run on the faked day, a day
# without a feast; the screen once the year has filled goes to SHOT.
run_calendar() {
    local name="$1" shot="$2"
    shift 2
    STATE="$WORK/state.txt"
    start_orevin_on "$DAY" OREVIN_STATE_FILE="$STATE" "$@"
    wait_window '^Form1$' "$WINDOW_SECONDS" "$name"
    sleep 1
    screenshot "$shot"
    dump_state
    press x
    wait_exit
    [ "$EXIT_CODE" = 0 ] || fail "$name: exit code $EXIT_CODE"
}

# The widgets of the last dump, less the clock, which moves on between runs,
# and the feast line, empty on the day, which its timer re-centres within 2 s.
widgets_but_clock() {
    awk -F'\t' '$1 != "Label12" && $1 != "Label115"' "$STATE"
}

# Share of pixels that differ: the clock differs by a second or two, nothing else may.
percent_different() {
    { compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 || true; } |
        awk -v total=$((800 * 600)) '{ printf "%.2f\n", $1 * 100 / total }'
}

steps() {
    # A copy of the installation, so the rows change nothing of the build.
    cp -a "$OREVIN_BUILD_DIR/drive_c" "$WORK/drive_c"
    export OREVIN_DRIVE_C="$WORK/drive_c"
    OREVIN_INSTALL_DIR="$OREVIN_DRIVE_C/Program Files/Варлон/Оревин"
    mkdir "$WORK/originals"

    local file kind expected
    local -A absent_shot
    for file in Data/orevin.jpg Data/name.txt muz/orevin.mid; do
        local saved="$WORK/originals/${file//\//_}"
        cp -a "$OREVIN_INSTALL_DIR/$file" "$saved"
        rm "$OREVIN_INSTALL_DIR/$file"
        absent_shot[$file]="$WORK/absent-${file//\//_}.png"
        run_calendar "$file missing" "${absent_shot[$file]}"
        widgets_but_clock >"$WORK/absent-${file//\//_}.state"
        [ "$(field Label113 8)" != "" ] || [ "$file" = Data/name.txt ] || fail "no names on the faked day"
        cp -a "$saved" "$OREVIN_INSTALL_DIR/$file"
    done

    local row name path before after different
    for row in "${rows[@]}"; do
        read -r file kind expected <<<"$row"
        name="$file as $kind"
        path="$OREVIN_INSTALL_DIR/$file"
        rm "$path"
        plant "$kind" "$path" "$WORK/originals/${file//\//_}"
        before="$(manifest "$OREVIN_DRIVE_C")"
        local sound="$WORK/sound.raw"
        rm -f "$sound"
        run_calendar "$name" "$WORK/row.png" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound"

        if [ "$expected" = absent ]; then
            widgets_but_clock | diff -q - "$WORK/absent-${file//\//_}.state" >/dev/null ||
                fail "$name: the widgets differ from those without the file: $(widgets_but_clock |
                    diff - "$WORK/absent-${file//\//_}.state" | head -n 4)"
            different="$(percent_different "$WORK/row.png" "${absent_shot[$file]}")"
            awk -v d="$different" 'BEGIN { exit !(d < 0.5) }' ||
                fail "$name: $different% of the screen differs from the screen without the file"
        fi
        if [ "$file" = Data/name.txt ]; then
            [ "$(field Label113 8)" = "" ] || fail "$name: the names panel shows '$(field Label113 8)'"
        fi
        # Not even a device is opened for music that is no regular file.
        if [ "$file" = muz/orevin.mid ] && [[ " fifo directory zero_device dangling loop " == *" $kind "* ]]; then
            [ ! -e "$sound" ] || fail "$name: an audio device was opened"
        fi
        after="$(manifest "$OREVIN_DRIVE_C")"
        [ "$before" = "$after" ] || fail "$name: the installation changed: $(diff <(echo "$before") <(echo "$after") | head -n 5)"

        rm -rf "$path" "$path.other"
        cp -a "$WORK/originals/${file//\//_}" "$path"
        echo "ok: $name"
    done
}

e2e_main steps
