#!/usr/bin/env bash
# The real window on a virtual X display: two clicks on a cell of the demo
# scene with xdotool, a screenshot with F12, a close by SIGTERM (SDL turns it
# into a quit), then a headless run checks that both taps reached the store
# file. The screenshot is kept as BUILD_DIR/e2e-window.png.
set -euo pipefail
BUILD=$(cd "$1" && pwd)
BIN=$BUILD/tessaroo

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "e2e window: $tool is not installed (scripts/install-deps.sh installs it); skipped"
    exit 0
  fi
done

work=$(mktemp -d)
app_pid=""
# shellcheck source=lib/xvfb.sh
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb "e2e window" 91 190

# Under the sanitizers the X11, GL and D-Bus libraries that a real window
# loads keep allocations we cannot free; leaks of our own code are caught by
# the headless runs and the unit tests.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy \
  "$BIN" --scene Demo --data-dir "$work/data" >"$work/app.log" 2>&1 &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessaroo$' | head -n1) || {
  echo "e2e window: the window did not appear"; cat "$work/app.log"; exit 1; }
sleep 0.5  # a few frames so the scene is drawn

# The window carries the game's icon, drawn by code.
if command -v xprop >/dev/null; then
  # The icon is set just after the window is mapped: give a busy machine a moment.
  for _ in $(seq 1 50); do
    icon=$(xprop -id "$wid" _NET_WM_ICON | head -n 1 || true)
    [[ $icon == *"Icon (128 x 128)"* ]] && break
    sleep 0.1
  done
  [[ $icon == *"Icon (128 x 128)"* ]] || { echo "e2e window: the window has no 128 x 128 icon: $icon"; exit 1; }
fi

# The top-right cell (row 0, column 8) of the 540 x 960 demo, in window pixels.
xdotool mousemove --window "$wid" 477 337 click 1
sleep 0.3
xdotool mousemove --window "$wid" 477 337 click 1
sleep 0.3
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key F12
for _ in $(seq 1 50); do
  [ -e "$work/data/tessaroo-screenshot-1.png" ] && break
  sleep 0.1
done

kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
if [ "$status" -ne 0 ]; then
  echo "e2e window: the app exited with $status"; cat "$work/app.log"; exit 1
fi

shot=$work/data/tessaroo-screenshot-1.png
if [ ! -s "$shot" ]; then
  echo "e2e window: F12 wrote no screenshot"; cat "$work/app.log"; exit 1
fi
# Width and height from the PNG header.
size=$(od -An -tu1 -j16 -N8 "$shot" | awk '{printf "%d x %d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
if [ "$size" != "540 x 960" ]; then
  echo "e2e window: the screenshot is $size, not 540 x 960"; exit 1
fi
cp "$shot" "$BUILD/e2e-window.png"

printf 'expect-store DemoTaps 2\nexpect-store DemoLastCell 0 8 2\n' >"$work/check.txt"
if ! "$BIN" --scene Demo --data-dir "$work/data" --script "$work/check.txt"; then
  echo "e2e window: the clicks did not reach the store"; cat "$work/app.log"; exit 1
fi
sed "s/^/  app: /" "$work/app.log"
echo "e2e window: ok (screenshot in $BUILD/e2e-window.png)"
