#!/usr/bin/env bash
# The next-step hint through the headless runner: a Hard puzzle started with
# load-puzzle shows its first rung on H, then is won by pressing Shift+H once
# per empty cell (straight to the entry); print-hint speaks the script form,
# print-hint-steps ends in the placement, print-hint-rung names the rung; and
# load-puzzle refuses a line that is not a puzzle with exactly one solution
# (exit 2).
# shellcheck source=lib/common.sh
source "$(dirname "$0")/lib/common.sh"

hard=$(sed -n 1p "$SRC/data/bank/hard.txt" | cut -c1-81)
empties=$(tr -cd . <<<"$hard" | wc -c)

{
  echo "load-puzzle $hard"
  echo "wait 2"
  echo "print-hint"
  echo "print-hint-steps"
  echo "key h"
  echo "print-hint-rung"
  for _ in $(seq 1 "$empties"); do
    echo "key shift+h"
  done
  echo "print-hint"
  echo "print-store DrawSudoku"
  echo "print-game"
} >"$work/hints.txt"

out=$("$BIN" --verbose --data-dir "$work/data" --script "$work/hints.txt" 2>"$work/err.txt") || {
  echo "game_hints: the script failed"; cat "$work/err.txt"; echo "$out"; exit 1; }
echo "$out"
first=$(sed -n 1p <<<"$out")
grep -Eqx 'hint (full-house|naked-single|hidden-single|pointing|claiming|naked-pair|hidden-pair|naked-triple|hidden-triple|naked-quad|hidden-quad|x-wing|swordfish|jellyfish|xy-wing|xyz-wing|x-chain|xy-chain|trial) place [0-8] [0-8] [1-9]' <<<"$first" ||
  { echo "game_hints: print-hint said '$first'"; exit 1; }
grep -Eqx 'place [a-z-]+ [0-8] [0-8] [1-9]' <<<"$out" || { echo "game_hints: print-hint-steps ends in no placement"; exit 1; }
grep -Eq '^rung 1 of [0-9]+: .+' <<<"$out" || { echo "game_hints: print-hint-rung named no first rung"; exit 1; }
grep -qx "hint none" <<<"$out" || { echo "game_hints: the board is not full after following every hint"; exit 1; }
grep -qx "DrawSudoku missing" <<<"$out" || { echo "game_hints: following the hints did not win"; exit 1; }
grep -q "^game won=1 " <<<"$out" || { echo "game_hints: the game is not won"; exit 1; }

for bad in "12345" "$(printf '.%.0s' $(seq 1 81))" "11${hard:2}"; do
  echo "load-puzzle $bad" >"$work/bad.txt"
  code=0
  "$BIN" --script "$work/bad.txt" >/dev/null 2>"$work/bad-err.txt" || code=$?
  [ "$code" = 2 ] || { echo "game_hints: load-puzzle '$bad' exited $code, not 2"; cat "$work/bad-err.txt"; exit 1; }
done
echo "game_hints: ok"
