#!/usr/bin/env bash
# Renders the next-step hint in docs/: a hidden single, a pointing step and a
# mistake in English, the pointing step in Japanese (540 x 960).
#   scripts/hint-screenshots.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
SRC=$(cd "$(dirname "$0")/.." && pwd)
BIN=$BUILD/tessaroo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
menu=Game/SudokuPanel/NewMenu

# Positions from the bank (givens plus correct entries) whose next step is the one named.
hidden=..1...8...8.713.5.9.45.86.3.69.3.54..4.165.2..27.9.36.2.63.17.4.1.976.3...5...1..
pointing=...6.29.7.769..8.59...7....137269548459...7628627..1937.4..6251.....7.8..1.52..79

shot() {  # NAME LANGUAGE-BUTTON SCRIPT-LINES...
  local name=$1 language=$2
  shift 2
  {
    echo "wait 1"
    if [ -n "$language" ]; then
      echo "tap $menu/DoubleNumMenu/Buttons/MenuBtn"
      echo "wait 0.8"
      echo "tap $menu/MainMenu/LanguageBtn"
      echo "wait 0.8"
      echo "tap $menu/LanguageMenu/$language"
      echo "wait 0.8"
    fi
    printf '%s\n' "$@"
    echo "key h"
    echo "wait 0.5"
  } >"$work/$name.txt"
  rm -rf "$work/data"
  "$BIN" --data-dir "$work/data" --script "$work/$name.txt" --screenshot "$SRC/docs/$name.png" >/dev/null
}

shot hint-hidden-single-en "" "load-puzzle $hidden" "wait 2"
shot hint-pointing-en "" "load-puzzle $pointing" "wait 2"
shot hint-mistake-en "" "load-puzzle $hidden" "wait 2" "cell 4 0" "key 7"
shot hint-pointing-ja JPBtn "load-puzzle $pointing" "wait 2"
echo "docs/hint-*.png written"
