#!/usr/bin/env bash
# Renders in docs/ at 360 x 640, in English and Japanese: a hint naming a
# lost pencil mark, the question before what follows, the practice panel and
# the record's chart on the statistics card.
#   scripts/teach-screenshots.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
SRC=$(cd "$(dirname "$0")/.." && pwd)
BIN=$BUILD/tessaroo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
menu=Game/SudokuPanel/NewMenu

# A position from the bank whose next step is pointing; its target is row 0, column 1 (a 4).
pointing=...6.29.7.769..8.59...7....137269548459...7628627..1937.4..6251.....7.8..1.52..79

# NAME LANGUAGE-BUTTON LINES...: the lines after the language is chosen, then NAME.png.
shot() {
  local name=$1 language=$2
  shift 2
  {
    echo "wait 1"
    echo "tap $menu/DoubleNumMenu/Buttons/MenuBtn"
    echo "wait 0.8"
    echo "tap $menu/MainMenu/LanguageBtn"
    echo "wait 0.8"
    echo "tap $menu/LanguageMenu/$language"
    echo "wait 0.8"
    echo "load-puzzle $pointing"
    echo "wait 7"
    printf '%s\n' "$@"
    echo "screenshot $SRC/docs/$name.png"
  } >"$work/$name.txt"
  rm -rf "$work/data"
  "$BIN" --size 360x640 --data-dir "$work/data" --script "$work/$name.txt" >/dev/null
}

for lang in en:ENBtn ja:JPBtn; do
  code=${lang%%:*} button=${lang#*:}
  # Every candidate filled in, then the 4 struck from its own cell.
  shot "teach-lost-$code" "$button" "tap $menu/DoubleNumMenu/Buttons/TagAllBtn" "wait 0.5" "cell 0 1" "wait 0.6" \
    "tap $menu/DoubleNumMenu/Tags/4" "wait 0.5" "key h" "wait 0.5" "key h" "wait 0.5" "print-hint-rung"
  shot "teach-ask-$code" "$button" "key h" "wait 0.5" "key h" "wait 0.5" "key h" "wait 0.5" "print-hint-rung"
  shot "teach-practice-$code" "$button" "tap $menu/DoubleNumMenu/Buttons/MenuBtn" "wait 0.8" \
    "tap $menu/MainMenu/NewGameBtn" "wait 0.8" "tap $menu/NewGameMenu/TravelBtn" "wait 0.8" \
    "tap $menu/TravelMenu/PracticeBtn" "wait 0.8" "tap $menu/PracticeMenu/NextBtn" "wait 0.3" \
    "tap $menu/PracticeMenu/NextBtn" "wait 0.3" "tap $menu/PracticeMenu/NextBtn" "wait 0.5"
  # A record: the hint climbed through a few ladders (taught), then digits placed by hand (found).
  climb=()
  for i in $(seq 1 14); do climb+=("key h" "wait 0.3"); done
  shot "teach-record-$code" "$button" "${climb[@]}" "cell 7 0" "wait 0.6" "key 2" "wait 0.6" "cell 7 1" "wait 0.6" \
    "key 9" "wait 0.6" "cell 8 0" "wait 0.6" "key 6" "wait 0.6" "cell 7 2" "wait 0.6" "key 5" "wait 0.6" \
    "cell 6 1" "wait 0.6" "key 8" "wait 0.6" "print-techniques" \
    "tap $menu/DoubleNumMenu/Buttons/MenuBtn" "wait 0.8" "tap $menu/MainMenu/StatisticBtn" "wait 0.5" \
    "tap $menu/MainMenu/StatisticField/ChartBtn" "wait 0.5"
done
echo "docs/teach-*.png written"
