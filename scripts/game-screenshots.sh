#!/usr/bin/env bash
# Renders the game screen in docs/: a board in play (Easy 2 with automatic
# marks, entries, a conflict and a selected cell) at every window shape the
# game is checked at (phones, tablets, wide and short windows), and the win
# panel and the first-run tip at the three sizes the README shows them.
#   scripts/game-screenshots.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
SRC=$(cd "$(dirname "$0")/.." && pwd)
BIN=$BUILD/tessaroo
PUZZLE=$BUILD/tessaroo-puzzle
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pad=Game/SudokuPanel/NewMenu/DoubleNumMenu

# Fills bank puzzle LINE of easy.txt on the pad (every empty cell, or the first N).
fill() {
  local puzzle solution n=0 limit=${2:-81}
  puzzle=$(sed -n "$1p" "$SRC/data/bank/easy.txt" | cut -c1-81)
  solution=$(echo "$puzzle" | "$PUZZLE" solve)
  for i in $(seq 0 80); do
    [ "${puzzle:$i:1}" = "." ] || continue
    [ "$n" -lt "$limit" ] || break
    n=$((n + 1))
    echo "cell $((i / 9)) $((i % 9))"
    echo "tap $pad/Nums/${solution:$i:1}"
  done
}

for size in 540x960 720x1600 900x1200 360x640 390x844 844x390 1200x700 2400x1080 540x500 200x300; do
  case $size in 540x960|720x1600|900x1200) all=1;; *) all="";; esac
  {
    echo "wait 4"
    [ -n "$all" ] && echo "screenshot $SRC/docs/tips-$size.png"
    echo "wait 7"
    fill 1
    echo "wait 2"
    [ -n "$all" ] && echo "screenshot $SRC/docs/win-$size.png"
    echo "tap Game/SudokuPanel/NewMenu/WinMenu/NextGameBtn"
    echo "wait 1"
    fill 2
    echo "tap Game/SudokuPanel/NewMenu/WinMenu/NextGameBtn"
    echo "wait 1"
    echo "tap $pad/Buttons/TagAllBtn"
    fill 3 6
    # A conflict: the digit of the cell to its right in row 0 (a given).
    echo "cell 0 0"
    echo "tap $pad/Nums/1"
    echo "cell 4 4"
    echo "wait 7"
    echo "screenshot $SRC/docs/play-$size.png"
  } >"$work/shots-$size.txt"
  "$BIN" --size "$size" --script "$work/shots-$size.txt" >/dev/null 2>"$work/err-$size.txt" || {
    echo "screenshots at $size failed:"; tail -5 "$work/err-$size.txt"; exit 1; }
  echo "docs/play-$size.png${all:+ docs/win-$size.png docs/tips-$size.png}"
done
