#!/usr/bin/env bash
# A slow tap enters nothing: a press held still for 0.6 s on an empty cell and
# released leaves it empty (the picker opened under the finger, and closes);
# a press, a slide onto 3 and a release enters 3.
# shellcheck source=lib/common.sh
source "$(dirname "$0")/lib/common.sh"

# The first empty cell of the first Easy puzzle.
easy0=$(sed -n 1p "$SRC/data/bank/easy.txt" | cut -c1-81)
i=$(awk -v p="$easy0" 'BEGIN { print index(p, ".") - 1 }')
r=$((i / 9)); c=$((i % 9))
picker=Game/SudokuPanel/LPParent/LPGrid

cat >"$work/slow.txt" <<SCRIPT
# the board grows in
wait 2
down-cell $r $c
wait 0.6
up
expect-cell $r $c number 0
print-sounds
wait 0.5
down-cell $r $c
wait 0.5
move $picker/3
up
expect-cell $r $c number 3
print-sounds
wait 0.5
expect-shown Game/SudokuPanel/NewMenu/DoubleNumMenu 1
SCRIPT

out=$("$BIN" --headless --script "$work/slow.txt" 2>"$work/err.txt") || {
  echo "slow_tap: the script failed"; cat "$work/err.txt"; exit 1; }
echo "$out"
# The slow tap opened the picker and entered nothing: no digit or error sound.
first=$(sed -n 1p <<<"$out")
[ "$first" = "sounds: lpInClip" ] || { echo "slow_tap: the slow tap played '$first'"; exit 1; }
echo "slow_tap: ok"
