#!/usr/bin/env bash
# The real window with SDL's software renderer keeps its picture and draws
# each frame only where it changed: after play (a cell chosen, digits typed,
# the menu opened and closed) and after a resize, its picture equals the one
# the game draws whole once the window is exposed again. The status line's
# clock may tick between the two, so its row is left out of the comparison.
set -euo pipefail
BUILD=$(cd "$1" && pwd)
BIN=$BUILD/tessaroo

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "e2e kept_picture: $tool is not installed (scripts/install-deps.sh installs it); skipped"
    exit 0
  fi
done

work=$(mktemp -d)
app_pid=""
# shellcheck source=lib/xvfb.sh
source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb "e2e kept_picture" 391 490

# A saved game, so the window opens on the board; where its centre cell and
# its status line are.
: >"$work/empty.txt"
"$BIN" --headless --data-dir "$work/data" --script "$work/empty.txt" >/dev/null 2>&1
printf 'wait 3\nrect Game/SudokuPanel/SudokuGrid/Zone4/base/Cell44\nrect Game/SudokuPanel/StatusLine\n' >"$work/rect.txt"
read -r cx cy sy sh < <("$BIN" --headless --size 540x960 --data-dir "$work/data" --script "$work/rect.txt" |
  awk '/Cell44/ {for (i = 1; i <= NF; i++) {split($i, kv, "="); v[kv[1]] = kv[2]}; cx = v["x"] + v["w"] / 2; cy = v["y"] + v["h"] / 2}
       /StatusLine/ {for (i = 1; i <= NF; i++) {split($i, kv, "="); v[kv[1]] = kv[2]}; sy = v["y"]; sh = v["h"]}
       END {printf "%d %d %d %d\n", cx, cy, sy, sh}')

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy \
  "$BIN" --data-dir "$work/data" --size 540x960 --renderer software >"$work/app.log" 2>&1 &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessaroo$' | head -n1) || {
  echo "e2e kept_picture: the window did not appear"; cat "$work/app.log"; exit 1; }
sleep 3  # the opening animation
xdotool windowfocus --sync "$wid" 2>/dev/null || true

shots=0
shot=""
# F12, then waits for the screenshot, into $shot.
shoot() {
  shots=$((shots + 1))
  shot=$work/data/tessaroo-screenshot-$shots.png
  xdotool key F12
  for _ in $(seq 1 50); do [ -s "$shot" ] && break; sleep 0.1; done
  [ -s "$shot" ] || { echo "e2e kept_picture: F12 wrote no screenshot"; cat "$work/app.log"; exit 1; }
  sleep 0.2  # written whole
}
# The picture as kept, then as drawn whole after the window was unmapped and
# mapped again (an expose draws everything).
kept_and_whole() {
  sleep 1.5  # what was started settles
  shoot
  kept=$shot
  xdotool windowunmap --sync "$wid"
  xdotool windowmap --sync "$wid"
  sleep 0.5
  shoot
  whole=$shot
}

xdotool mousemove --window "$wid" "$cx" "$cy" click 1
sleep 0.3
xdotool key --delay 200 1 Right 2 Right 3 Down 4 Escape
sleep 1
xdotool key Escape
kept_and_whole
pairs=("$kept" "$whole")

xdotool windowsize --sync "$wid" 500 900
sleep 1
xdotool mousemove --window "$wid" 250 450 click 1
xdotool key --delay 200 Left 5
kept_and_whole
pairs+=("$kept" "$whole")

kill -TERM "$app_pid"
wait "$app_pid" || true
app_pid=""

python3 - "$(dirname "$0")/lib" "$sy" "$sh" "${pairs[@]}" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from png import read_png

top, height = int(sys.argv[2]), int(sys.argv[3])
files = sys.argv[4:]
for kept_path, whole_path in zip(files[::2], files[1::2]):
    kw, kh, kept = read_png(kept_path)
    ww, wh, whole = read_png(whole_path)
    assert (kw, kh) == (ww, wh), f'{kept_path} is {kw} x {kh}, {whole_path} {ww} x {wh}'
    # The status line's row (scaled to this window's height, with a margin) may show another second.
    skip = range(int(top * kh / 960) - 4, int((top + height) * kh / 960) + 8)
    bad = [y for y in range(kh) if y not in skip and kept[y] != whole[y]]
    name = kept_path.rsplit('/', 1)[-1]
    print(f'{name} ({kw} x {kh}) against a whole draw: {len(bad)} rows differ')
    if bad:
        sys.exit(f'e2e kept_picture: the kept picture differs from a whole draw in rows {bad[0]}..{bad[-1]}')
PY
echo "e2e kept_picture: ok"
