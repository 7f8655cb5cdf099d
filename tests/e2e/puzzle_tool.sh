#!/usr/bin/env bash
# tessaroo-puzzle from the outside: exit statuses, messages, seeds, and
# `check` against qqwing --count-solutions on unique, multiple and
# impossible puzzles.
set -u
BUILD_DIR=${1:?build dir}
TOOL="$BUILD_DIR/tessaroo-puzzle"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ -x "$TOOL" ] || { echo "FAIL: $TOOL not built" >&2; exit 1; }

# --- usage and exit statuses --------------------------------------------------
"$TOOL" --help > "$WORK/help" || fail "--help exit status"
grep -q "generate --level" "$WORK/help" || fail "--help lacks generate"
for bad in "frobnicate" "--frob" "generate --level 5" "generate" "generate --level 2 --count x" "solve --fast" "daily" "daily 2026-02-30" "daily 2026-12-21 --rule 9"; do
    # shellcheck disable=SC2086
    "$TOOL" $bad > /dev/null 2> "$WORK/err"
    status=$?
    [ "$status" -eq 2 ] || fail "'$bad' exited $status, want 2"
    [ "$(wc -l < "$WORK/err")" -eq 1 ] || fail "'$bad' printed $(wc -l < "$WORK/err") lines, want 1"
done

# --- generate: seeded runs repeat, puzzles have the level's givens -------------
"$TOOL" generate --level 3 --count 4 --seed 9 > "$WORK/a" || fail "generate exit status"
"$TOOL" generate --level 3 --count 4 --seed 9 > "$WORK/b"
cmp -s "$WORK/a" "$WORK/b" || fail "the same seed gave different puzzles"
[ "$(wc -l < "$WORK/a")" -eq 4 ] || fail "--count 4 printed $(wc -l < "$WORK/a") lines"
while read -r p; do
    givens=$(printf '%s' "$p" | tr -cd '1-9' | wc -c)
    [ "$givens" -eq 30 ] || fail "level 3 puzzle with $givens givens: $p"
done < "$WORK/a"
"$TOOL" generate --level 1 --count 3 --seed 4 --solution > "$WORK/pairs"
cut -d' ' -f1 "$WORK/pairs" | "$TOOL" solve > "$WORK/solved" || fail "solve of generated puzzles"
cut -d' ' -f2 "$WORK/pairs" | cmp -s - "$WORK/solved" || fail "--solution differs from solve"

# --- solve: failures are named, status 1, good lines still solved --------------
{
    head -n 1 "$WORK/a"
    echo "not a puzzle"
    printf '%.0s.' $(seq 81); echo
    echo "11$(printf '%.0s.' $(seq 79))"
} > "$WORK/mixed"
"$TOOL" solve < "$WORK/mixed" > "$WORK/out" 2> "$WORK/err"
[ $? -eq 1 ] || fail "solve with bad lines must exit 1"
[ "$(wc -l < "$WORK/out")" -eq 1 ] || fail "solve printed $(wc -l < "$WORK/out") solutions, want 1"
grep -q "^line 2: " "$WORK/err" || fail "line 2 (not a puzzle) not named"
grep -q "^line 3: several" "$WORK/err" || fail "line 3 (empty grid) not named"
grep -q "^line 4: no solution" "$WORK/err" || fail "line 4 (clash) not named"

# --- check against qqwing -----------------------------------------------------
if command -v qqwing > /dev/null; then
    qqwing --generate 15 --one-line > "$WORK/q"
    : > "$WORK/cases"
    while read -r p; do
        echo "$p" >> "$WORK/cases"
        # Two givens fewer: unique or not, qqwing decides.
        echo "$p" | sed 's/[1-9]/./; s/[1-9]/./' >> "$WORK/cases"
        # The first given copied into the next empty cell of its row: impossible
        # (or, when its row is full, left as it is).
        echo "$p" | awk '{
            s = $0; for (i = 1; i <= 81; i++) if (substr(s, i, 1) != ".") break
            r = int((i - 1) / 9); d = substr(s, i, 1)
            for (j = r * 9 + 1; j <= r * 9 + 9; j++) if (substr(s, j, 1) == ".") { s = substr(s, 1, j - 1) d substr(s, j + 1); break }
            print s }' >> "$WORK/cases"
    done < "$WORK/q"
    "$TOOL" check < "$WORK/cases" > "$WORK/ours" || fail "check exit status"
    qqwing --solve --count-solutions --csv < "$WORK/cases" | tail -n +2 | awk -F, '{
        if ($1 ~ /not possible/) print "none"; else if ($2 == 1) print "unique"; else print "multiple" }' > "$WORK/theirs"
    if ! cmp -s "$WORK/ours" "$WORK/theirs"; then
        fail "check disagrees with qqwing --count-solutions"
        paste "$WORK/cases" "$WORK/ours" "$WORK/theirs" | awk '$2 != $3' >&2
    fi
    for kind in unique multiple none; do
        grep -qx "$kind" "$WORK/ours" || fail "no '$kind' case among the qqwing puzzles"
    done
else
    echo "qqwing not installed: check cross-check skipped"
fi

[ "$failures" -eq 0 ] && echo "puzzle_tool: all passed"
[ "$failures" -eq 0 ]
