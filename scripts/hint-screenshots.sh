#!/usr/bin/env bash
# Renders the next-step hint's ladder in docs/ at 390 x 844: every rung of a
# pointing step, an XY-wing and a skyscraper in English, Japanese and Korean,
# a dynamic forcing chain and the offer after a wrong entry in English.
#   scripts/hint-screenshots.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
SRC=$(cd "$(dirname "$0")/.." && pwd)
BIN=$BUILD/tessaroo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
menu=Game/SudokuPanel/NewMenu

# Positions from the bank (givens plus correct entries) whose next step is the one named.
pointing=...6.29.7.769..8.59...7....137269548459...7628627..1937.4..6251.....7.8..1.52..79
xywing=784926...29534186731675892447159238662918374585367421914.....9.96....4..5324.9.78
skyscraper=.57...9.39.273.8.53.6..9712.69..7431.7394.628..43..579731...294498273156625194387
hidden=..1...8...8.713.5.9.45.86.3.69.3.54..4.165.2..27.9.36.2.63.17.4.1.976.3...5...1..
forcing=2.....59...92.6.7..1...928......36.91..96.4.5.96.4.7.84...2.9..9..7.4....3..9184.

# NAME LANGUAGE-BUTTON PUZZLE RUNGS [LINES...]: one screenshot per rung, NAME-1.png ...
ladder() {
  local name=$1 language=$2 puzzle=$3 rungs=$4
  shift 4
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
    # A new game: the menu closes, the language stays.
    echo "load-puzzle $puzzle"
    echo "wait 2"
    printf '%s\n' "$@"
    for i in $(seq 1 "$rungs"); do
      echo "key h"
      echo "wait 0.5"
      echo "print-hint-rung"
      echo "screenshot $SRC/docs/$name-$i.png"
    done
  } >"$work/$name.txt"
  rm -rf "$work/data"
  "$BIN" --size 390x844 --data-dir "$work/data" --script "$work/$name.txt" >/dev/null
}

for lang in en:ENBtn ja:JPBtn ko:KRBtn; do
  code=${lang%%:*} button=${lang#*:}
  ladder "hint-pointing-$code" "$button" "$pointing" 3
  ladder "hint-xy-wing-$code" "$button" "$xywing" 3
  ladder "hint-skyscraper-$code" "$button" "$skyscraper" 3
done
ladder hint-forcing-en ENBtn "$forcing" 3
ladder hint-mistake-en ENBtn "$hidden" 3 "cell 4 0" "key 7"
echo "docs/hint-*.png written"
