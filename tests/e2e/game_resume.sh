#!/usr/bin/env bash
# Kill and resume: enter digits and pencil marks, let the timer write the
# store, kill the process hard in the middle of play, start again with the
# same data folder: digits, marks and the time (to the last ten seconds) are
# back, and undo and redo go on where they were.
# shellcheck source=lib/common.sh
source "$(dirname "$0")/lib/common.sh"

# A fresh data folder plays Easy 0; its first three empty cells.
easy0=$(sed -n 1p "$SRC/data/bank/easy.txt" | cut -c1-81)
solution=$(echo "$easy0" | "$PUZZLE" solve)
empties=()
for i in $(seq 0 80); do [ "${easy0:$i:1}" = "." ] && empties+=("$i"); done
a=${empties[0]}; b=${empties[1]}; m=${empties[2]}
pad=Game/SudokuPanel/NewMenu/DoubleNumMenu
cellOf() { echo "$(($1 / 9)) $(($1 % 9))"; }

cat >"$work/play.txt" <<SCRIPT
wait 2
cell $(cellOf "$a")
tap $pad/Nums/${solution:$a:1}
cell $(cellOf "$b")
tap $pad/Nums/${solution:$b:1}
cell $(cellOf "$m")
tap $pad/Tags/2
tap $pad/Tags/7
wait 25
print-store Timer
# Play on until the process is killed.
wait 3600
wait 3600
wait 3600
wait 3600
wait 3600
wait 3600
wait 3600
wait 3600
wait 3600
wait 3600
SCRIPT

"$BIN" --data-dir "$work/data" --script "$work/play.txt" >"$work/out.txt" 2>"$work/err.txt" &
pid=$!
# Frames run as fast as they can; wait (on a copy of the folder, read by the
# game itself) until the 25 s of play are stored, however busy the machine is.
printf 'print-store Timer\n' >"$work/peek.txt"
for _ in $(seq 1 240); do
  kill -0 "$pid" 2>/dev/null || { echo "game_resume: the first run ended early"; cat "$work/err.txt"; exit 1; }
  rm -rf "$work/peek"; cp -r "$work/data" "$work/peek" 2>/dev/null || true
  stored=$("$BIN" --data-dir "$work/peek" --script "$work/peek.txt" 2>/dev/null | sed -n 's/^Timer=//p' || true)
  [ "${stored:-0}" -ge 30 ] && break
  sleep 0.5
done
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true

cat >"$work/resume.txt" <<SCRIPT
print-store Timer
expect-cell $(cellOf "$a") number ${solution:$a:1}
expect-cell $(cellOf "$b") number ${solution:$b:1}
wait 0.2
expect-cell $(cellOf "$m") tags 010000100
wait 11
print-store Timer
key ctrl+z
key ctrl+z
key ctrl+z
key ctrl+z
expect-cell $(cellOf "$a") number 0
expect-cell $(cellOf "$b") number 0
expect-cell $(cellOf "$m") tags 000000000
key ctrl+y
key ctrl+y
key ctrl+y
key ctrl+y
expect-cell $(cellOf "$a") number ${solution:$a:1}
expect-cell $(cellOf "$b") number ${solution:$b:1}
expect-cell $(cellOf "$m") tags 010000100
SCRIPT
out=$("$BIN" --data-dir "$work/data" --script "$work/resume.txt" 2>"$work/err2.txt") || {
  echo "game_resume: the resumed game differs"; cat "$work/err2.txt"; exit 1; }
before=$(sed -n 's/^Timer=//p' <<<"$out" | sed -n 1p)
after=$(sed -n 's/^Timer=//p' <<<"$out" | sed -n 2p)
# At least 20 of the first 25 s were stored, and the resumed clock goes on from there.
[ "$before" -ge 20 ] || { echo "game_resume: only $before s were stored before the kill"; exit 1; }
[ "$after" -ge $((before + 10)) ] || { echo "game_resume: time $after after resuming, $before before"; exit 1; }
echo "game_resume: ok (time $before before the kill, $after after 11 s more)"
