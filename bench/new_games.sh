#!/usr/bin/env bash
# Ten 26-givens games started through the new-game menu, with the frame
# figures: `--frame-stats` prints, at exit, the frames of the whole run and
# `print-frame-stats` those since the start-up (its first frames open the
# fonts). Headless, then in the real window under Xvfb when `xvfb-run` is there.
#   bench/new_games.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
BIN=$BUILD/tessaroo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
menu=Game/SudokuPanel/NewMenu

# A store with 50 finished standard puzzles: the generate buttons are open.
python3 - "$work/tessaroo.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)")
db.executemany("INSERT INTO preferences VALUES (?, 0, ?)",
               [("FirstGame", 1), ("MaxBankIndex1", 50), ("CurrentBankIndex1", 50)])
db.commit()
PY

{
  echo "wait 2"
  echo "print-frame-stats"
  for _ in $(seq 1 10); do
    echo "tap $menu/DoubleNumMenu/Buttons/MenuBtn"
    echo "wait 0.6"
    echo "tap $menu/MainMenu/NewGameBtn"
    echo "wait 0.6"
    echo "tap $menu/NewGameMenu/GenerateSelect/Generate26Btn"
    echo "wait 1.5"
  done
  echo "print-store Mode"
  echo "print-store GenerateLevel"
  echo "print-frame-stats"
} >"$work/play.txt"

echo "== headless"
cp "$work/tessaroo.db" "$work/headless.db"
mkdir -p "$work/h" && mv "$work/headless.db" "$work/h/tessaroo.db"
"$BIN" --headless --frame-stats --data-dir "$work/h" --script "$work/play.txt"
