# Runs the program on the display xvfb-run gives, saves a screenshot once the
# year has filled, then presses a character key, which ends it.
set -euo pipefail
screenshot="$1"
shift
./orevin "$@" &
pid=$!
for _ in $(seq 1 100); do
    xdotool search --name '^Form1$' >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 2
import -window root "$screenshot"
echo "Screenshot: $screenshot"
window="$(xdotool search --name '^Form1$' | head -n 1)"
xdotool windowfocus --sync "$window" key --clearmodifiers x || xdotool key x
wait "$pid"
