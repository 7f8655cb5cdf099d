#!/usr/bin/env bash
# The two renderers of the window draw the same picture: the demo scene on a
# virtual X display with --renderer gpu (SDL's GL renderer, Mesa's llvmpipe
# here) and with --renderer software (SDL's software renderer, framebuffer
# acceleration off), an F12 screenshot of each, compared pixel by pixel. They
# may differ at edges (GL filters scaled sprites), not in what is drawn. With
# --renderer auto on this display (llvmpipe) the game takes the software one
# and says so.
set -euo pipefail
BUILD=$(cd "$1" && pwd)
BIN=$BUILD/tessaroo

for tool in Xvfb xdotool python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "e2e renderer: $tool is not installed (scripts/install-deps.sh installs it); skipped"
    exit 0
  fi
done

work=$(mktemp -d)
app_pid=""
# shellcheck source=lib/xvfb.sh
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb "e2e renderer" 291 390

# shot RENDERER: the demo scene's screenshot as $work/RENDERER.png, the log as $work/RENDERER.log.
shot() {
  local data=$work/data-$1
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy \
    "$BIN" --scene Demo --seed 7 --size 540x960 --renderer "$1" --verbose --data-dir "$data" >"$work/$1.log" 2>&1 &
  app_pid=$!
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n1) || {
    echo "e2e renderer: no window with --renderer $1"; cat "$work/$1.log"; exit 1; }
  sleep 1.5  # the scene settles
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key F12
  for _ in $(seq 1 50); do
    [ -s "$data/tessaroo-screenshot-1.png" ] && break
    sleep 0.1
  done
  sleep 0.2
  kill -TERM "$app_pid"
  wait "$app_pid" || true
  app_pid=""
  [ -s "$data/tessaroo-screenshot-1.png" ] || { echo "e2e renderer: no screenshot with --renderer $1"; cat "$work/$1.log"; exit 1; }
  cp "$data/tessaroo-screenshot-1.png" "$work/$1.png"
}

shot gpu
shot software
shot auto
grep -q "SDL's software renderer instead" "$work/auto.log" || {
  echo "e2e renderer: --renderer auto on llvmpipe did not take the software renderer"; cat "$work/auto.log"; exit 1; }

# Mean difference and the share of pixels that differ clearly, over every channel.
python3 - "$(dirname "$0")/lib" "$work/gpu.png" "$work/software.png" "$work/auto.png" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from png import read_png


def read_joined(path):
    w, h, rows = read_png(path)
    return w, h, b"".join(rows)

gpu = read_joined(sys.argv[2])
for other in sys.argv[3:]:
    pic = read_joined(other)
    assert pic[:2] == gpu[:2], f'{other} is {pic[:2]}, the GL picture {gpu[:2]}'
    diffs = [abs(x - y) for x, y in zip(gpu[2], pic[2])]
    mean = sum(diffs) / len(diffs)
    clear = sum(1 for d in diffs if d > 48) / len(diffs)
    print(f'{other.rsplit("/", 1)[-1]} against gpu.png: mean difference {mean:.2f}, {100 * clear:.2f} % of values differ by more than 48')
    if mean > 1.0 or clear > 0.005:
        sys.exit(f'e2e renderer: {other} is not the same picture as the GL one')
PY
echo "e2e renderer: ok"
