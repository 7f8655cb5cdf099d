#!/usr/bin/env bash
# Renders the share screen (a position with entries and marks: its code, QR
# code and switch) and the puzzle entry (givens typed in halfway, the live
# count) in English and Japanese into docs/.
#   scripts/travel-screenshots.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
SRC=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
menu=Game/SudokuPanel/NewMenu
# The README's worked example, with a few more digits.
position=P1USjwUsAKggwoAMLgCouAqAkmC4kCCwCICoqAIrgCaDAKAC4LMA
puzzle=530070000600195000098000060800060003400803001700020006060000280000419005000080079

for lang in en ja; do
  {
    echo "wait 4"
    if [ $lang = ja ]; then
      echo "tap $menu/DoubleNumMenu/Buttons/MenuBtn"
      echo "tap $menu/MainMenu/LanguageBtn"
      echo "tap $menu/LanguageMenu/JPBtn"
      echo "wait 1"
      echo "tap $menu/MainMenu/BackBtn"
      echo "wait 1"
    fi
    echo "open $position"
    echo "wait 1"
    echo "tap $menu/DoubleNumMenu/Buttons/MenuBtn"
    echo "tap $menu/MainMenu/ShareBtn"
    echo "tap $menu/ShareMenu/PositionBtn"
    echo "wait 1"
    echo "screenshot $SRC/docs/share-$lang.png"
    echo "tap $menu/ShareMenu/BackBtn"
    echo "tap $menu/MainMenu/NewGameBtn"
    echo "tap $menu/NewGameMenu/TravelBtn"
    echo "wait 1"
    echo "tap $menu/TravelMenu/EnterBtn"
    echo "wait 1"
    n=0
    for i in $(seq 0 80); do
      d=${puzzle:$i:1}
      [ "$d" = 0 ] && continue
      n=$((n + 1))
      [ $n -gt 20 ] && break
      echo "cell $((i / 9)) $((i % 9))"
      echo "tap $menu/DoubleNumMenu/Nums/$d"
    done
    echo "wait 1"
    echo "screenshot $SRC/docs/entry-$lang.png"
  } >"$work/$lang.txt"
  "$BUILD/tessaroo" --headless --script "$work/$lang.txt" 2>/dev/null
done
echo "travel-screenshots: docs/share-{en,ja}.png docs/entry-{en,ja}.png"
