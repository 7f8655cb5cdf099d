# The start of the end-to-end game scripts, sourced with their arguments
# (BUILD_DIR SOURCE_DIR): strict mode, BUILD and SRC as absolute paths, the
# game (BIN) and the puzzle tool (PUZZLE), and a scratch folder $work that
# goes away on exit. Messages name the script that sourced this.
set -euo pipefail
BUILD=$(cd "$1" && pwd)
SRC=$(cd "$2" && pwd)
BIN=$BUILD/tessaroo
PUZZLE=$BUILD/tessaroo-puzzle
[ -x "$PUZZLE" ] || { echo "$(basename "$0" .sh): $PUZZLE is missing"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
