#!/usr/bin/env bash
# Renders the input aids in docs/ at 390 x 844: the main menu with digit first
# and digits left switched on, and a board played that way (4 held on the pad,
# entered twice in one row: two conflicts with their corner marks, the pad's
# counts of the digits left).
#   scripts/aids-screenshots.sh BUILD_DIR
set -euo pipefail
BIN=$(cd "${1:-build}" && pwd)/tessaroo
DOCS=$(cd "$(dirname "$0")/.." && pwd)/docs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pad=Game/SudokuPanel/NewMenu/DoubleNumMenu
cat > "$work/aids.txt" <<SCRIPT
load-puzzle 530070000600195000098000060800060003400803001700020006060000280000419005000080079
wait 2
tap $pad/Buttons/MenuBtn
wait 1
tap Game/SudokuPanel/NewMenu/MainMenu/DigitFirstBtn
tap Game/SudokuPanel/NewMenu/MainMenu/DigitsLeftBtn
wait 1
screenshot $DOCS/aids-menu-390x844.png
key escape
wait 1
tap $pad/Nums/4
cell 0 2
wait 0.3
cell 0 3
wait 1
screenshot $DOCS/aids-390x844.png
SCRIPT
"$BIN" --script "$work/aids.txt" --size 390x844
