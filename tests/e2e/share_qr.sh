#!/usr/bin/env bash
# The share screen's QR code, read back by a real decoder (zbarimg on the
# headless screenshot), is what the screen shares: for a puzzle opened from
# its code, then for the position once digits and marks are on it. And
# `--open FILE` opens a puzzle file.
# shellcheck source=lib/common.sh
source "$(dirname "$0")/lib/common.sh"
command -v zbarimg >/dev/null || { echo "share_qr: zbarimg is missing (zbar-tools, scripts/install-deps.sh)"; exit 1; }

menu=Game/SudokuPanel/NewMenu
puzzle=$(sed -n 5p "$SRC/data/bank/hard.txt" | cut -c1-81)
# The same puzzle as an .sdk file with a header.
{ echo "#ATessaroo team"; for r in 0 1 2 3 4 5 6 7 8; do echo "${puzzle:$((r * 9)):9}"; done; } >"$work/hard.sdk"

cat >"$work/share.txt" <<SCRIPT
wait 2
expect-mode custom
tap $menu/DoubleNumMenu/Buttons/MenuBtn
tap $menu/MainMenu/ShareBtn
wait 1
print-share
screenshot $work/puzzle.png
tap $menu/ShareMenu/BackBtn
tap $menu/MainMenu/BackBtn
wait 1
SCRIPT
# Two marks and a digit in the first empty cells.
first=-1
for i in $(seq 0 80); do
  [ "${puzzle:$i:1}" = "." ] || continue
  if [ $first -lt 0 ]; then first=$i; echo "cell $((i / 9)) $((i % 9))"; echo "tap $menu/DoubleNumMenu/Tags/3"; echo "tap $menu/DoubleNumMenu/Tags/8";
  else echo "cell $((i / 9)) $((i % 9))"; echo "tap $menu/DoubleNumMenu/Nums/5"; break; fi
done >>"$work/share.txt"
cat >>"$work/share.txt" <<SCRIPT
tap $menu/DoubleNumMenu/Buttons/MenuBtn
tap $menu/MainMenu/ShareBtn
tap $menu/ShareMenu/PositionBtn
wait 1
print-share position
screenshot $work/position.png
SCRIPT

out=$("$BIN" --headless --open "$work/hard.sdk" --script "$work/share.txt" 2>"$work/err") || {
  echo "share_qr: the script failed:"; cat "$work/err"; exit 1; }
links=$(echo "$out" | sed -n 's/^share code=.* link=//p')
[ "$(echo "$links" | wc -l)" = 2 ] || { echo "share_qr: expected two share lines, got: $out"; exit 1; }
want_puzzle=$(echo "$links" | sed -n 1p)
want_position=$(echo "$links" | sed -n 2p)
[ "$want_puzzle" = "$puzzle" ] || { echo "share_qr: shared $want_puzzle, opened $puzzle"; exit 1; }
case $want_position in P1*) ;; *) echo "share_qr: the position shares '$want_position'"; exit 1;; esac

for shot in puzzle position; do
  got=$(zbarimg --quiet --raw "$work/$shot.png" 2>/dev/null || true)
  want=$want_puzzle
  [ $shot = position ] && want=$want_position
  [ "$got" = "$want" ] || { echo "share_qr: the $shot QR code reads '$got', the screen shares '$want'"; exit 1; }
done
echo "share_qr: both QR codes read back as shared"
