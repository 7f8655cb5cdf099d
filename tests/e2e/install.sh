#!/usr/bin/env bash
# cmake --install into a temporary prefix: the programs, the fonts, the
# .desktop file, the AppStream metainfo, the icons and the man pages land where
# GNUInstallDirs puts them and pass their validators; the installed game finds
# its own fonts (and no system ones) from the prefix and draws the screen.
# shellcheck source=lib/common.sh
source "$(dirname "$0")/lib/common.sh"
fail() { echo "install: $*"; exit 1; }

for tool in desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh installs it)"
done

prefix=$work/prefix
cmake --install "$BUILD" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; }

id=$(sed -n 's/^Icon=//p' "$prefix"/share/applications/*.desktop)
[ -n "$id" ] || fail "no .desktop file with an Icon= line in share/applications"
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
expected=(bin/tessaroo bin/tessaroo-puzzle "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
          "share/icons/hicolor/scalable/apps/$id.svg" share/man/man6/tessaroo.6 share/man/man6/tessaroo-puzzle.6)
for size in 16 24 32 48 64 128 256 512; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
# Every face file the game opens, as the character tool names them.
while read -r face _; do expected+=("share/tessaroo/fonts/$face"); done < <("$BUILD/tessaroo-charset")
for f in "${expected[@]}"; do [ -s "$prefix/$f" ] || fail "$f is missing"; done

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" >"$work/as.log" 2>&1 || { cat "$work/as.log"; fail "appstreamcli rejects $metainfo"; }
for page in tessaroo tessaroo-puzzle; do
  warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/$page.6" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page.6: $warnings"
done
png=$(file "$prefix/share/icons/hicolor/48x48/apps/$id.png")
[[ $png == *"48 x 48"* ]] || fail "the 48 px icon is not 48 x 48: $png"

for program in tessaroo tessaroo-puzzle; do
  version=$("$prefix/bin/$program" --version) || fail "$program --version exits $?"
  [ "$version" = "tessaroo 0.2.0" ] || fail "$program --version says '$version'"
done

# The installed game on its own: no font folder of the build, none of the system.
(cd "$work" && env -u TESSAROO_FONT_DIR "$prefix/bin/tessaroo" --headless --screenshot "$work/shot.png") \
  >/dev/null 2>"$work/err.txt" || { cat "$work/err.txt"; fail "the installed game did not run"; }
! grep -q "fonts:" "$work/err.txt" || { cat "$work/err.txt"; fail "the installed game misses fonts"; }
[ -s "$work/shot.png" ] || fail "no screenshot from the installed game"

# A machine without the system's fonts draws the same screen (where a mount
# namespace can be had: root, as in CI).
if unshare -m true 2>/dev/null; then
  printf 'wait 2\n' >"$work/board.txt"  # the board and the pad, after their entrance
  # shellcheck disable=SC2016
  unshare -m bash -c 'mount -t tmpfs none /usr/share/fonts && cd "$1" &&
    "$2/bin/tessaroo" --script "$1/board.txt" --seed 1 --screenshot "$1/bare.png"' _ "$work" "$prefix" \
    >/dev/null 2>"$work/err-bare.txt" || { cat "$work/err-bare.txt"; fail "the game did not run without system fonts"; }
  (cd "$work" && "$prefix/bin/tessaroo" --script "$work/board.txt" --seed 1 --screenshot "$work/fonts.png") \
    >/dev/null 2>&1
  cmp -s "$work/bare.png" "$work/fonts.png" || fail "without the system's fonts the screen differs"
fi
echo "install: ok ($prefix validated, ${#expected[@]} files)"
