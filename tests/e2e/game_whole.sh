#!/usr/bin/env bash
# A whole game through the headless runner, from a fresh data folder: fill
# Easy 0 on the pad to the win, check the store (progress, statistics, no
# game in progress), then the win menu's next game loads Easy 1.
# shellcheck source=lib/common.sh
source "$(dirname "$0")/lib/common.sh"

easy0=$(sed -n 1p "$SRC/data/bank/easy.txt" | cut -c1-81)
easy1=$(sed -n 2p "$SRC/data/bank/easy.txt" | cut -c1-81 | tr . 0)
solution=$(echo "$easy0" | "$PUZZLE" solve)
pad=Game/SudokuPanel/NewMenu/DoubleNumMenu/Nums

{
  echo "# the first board fades and grows in"
  echo "wait 2"
  for i in $(seq 0 80); do
    if [ "${easy0:$i:1}" = "." ]; then
      r=$((i / 9)); c=$((i % 9))
      echo "cell $r $c"
      echo "tap $pad/${solution:$i:1}"
      echo "expect-cell $r $c number ${solution:$i:1}"
    fi
  done
  echo "print-store DrawSudoku"
  echo "print-game"
  echo "expect-store MaxBankIndex1 1"
  echo "expect-store CurrentBankIndex1 1"
  echo "expect-store CompletedCount1 1"
  echo "expect-store CompletedCount 1"
  echo "print-text Game/SudokuPanel/NewMenu/WinMenu/WinImg/TimerTxt"
  echo "tap Game/SudokuPanel/NewMenu/WinMenu/NextGameBtn"
  echo "wait 0.5"
  echo "expect-store Sudoku $easy1"
  echo "expect-store DrawSudoku $easy1"
  echo "expect-text GameDataTxt Standard · 1 star · Level 2"
} >"$work/game.txt"

out=$("$BIN" --verbose --data-dir "$work/data" --script "$work/game.txt" 2>"$work/err.txt") || {
  echo "game_whole: the script failed"; cat "$work/err.txt"; echo "$out"; exit 1; }
echo "$out"
grep -qx "DrawSudoku missing" <<<"$out" || { echo "game_whole: a game is still in progress after the win"; exit 1; }
grep -q "^game won=1 " <<<"$out" || { echo "game_whole: the game is not won"; exit 1; }

# The progress is on disk: a new process starts Easy 1 where the last one left.
printf 'expect-store Sudoku %s\nexpect-store MaxBankIndex1 1\nexpect-store CompletedCount1 1\n' "$easy1" >"$work/again.txt"
"$BIN" --data-dir "$work/data" --script "$work/again.txt" 2>"$work/err2.txt" || {
  echo "game_whole: the progress did not survive the process"; cat "$work/err2.txt"; exit 1; }
echo "game_whole: ok"
