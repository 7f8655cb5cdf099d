#!/usr/bin/env bash
# Tessaroo beside GNOME Sudoku in real windows on a virtual X display (Xvfb,
# Mesa's llvmpipe for GL), in one run: Tessaroo with --renderer auto and with
# --renderer gpu, then GNOME Sudoku, RUNS times in turn, each with SDL's dummy
# audio driver (a device that mixes like a real one). For each:
#   start_ms   exec to the window mapped (the X server's MapNotify, seen by xev)
#   intro_cpu  CPU-seconds from exec to INTRO seconds later, the end of the
#              opening animation (children waited for included: the renderer probe)
#   idle_cpu   CPU over IDLE seconds after that, as % of one core
#   type_cpu   CPU while typing 4 keys a second for TYPE seconds (arrows and
#              digits on the board, through XTEST), as % of one core
#   peak_rss   VmHWM from /proc/PID/status at the end
# Tessaroo runs once more with the music muted (tessaroo-muted, --renderer
# auto): its idle is the muted game's. The closing table sets each figure
# beside GNOME Sudoku's with the ratio and the goal.
# CPU is utime + stime from /proc/PID/stat. Tessaroo starts on a saved game (a
# first headless run stores it), so the board is shown and the first-run tips
# are not; GNOME Sudoku, which opens on its difficulty list, gets a click on
# "Easy" at once so that it shows a board too (its intro_cpu includes that).
# SHOTS=DIR keeps a screenshot of each at the end; RENDERERS="auto gpu" are the
# --renderer choices measured ("default": none given, for an older build).
# BEFORE=BUILD_DIR measures that build's tessaroo too (before-auto and
# before-muted, --renderer auto), in the same run, for a change's before and after.
#
#   bench/efficiency.sh BUILD_DIR [RUNS=1] [IDLE=60] [TYPE=20] [INTRO=8]
set -euo pipefail
BUILD=$(cd "${1:?usage: bench/efficiency.sh BUILD_DIR [RUNS] [IDLE] [TYPE] [INTRO]}" && pwd)
RUNS=${2:-1}
IDLE=${3:-60}
TYPE=${4:-20}
INTRO=${5:-8}
BIN=$BUILD/tessaroo
PEER=/usr/games/gnome-sudoku
for tool in Xvfb xev xdotool "$PEER"; do
  command -v "$tool" >/dev/null || { echo "efficiency: $tool is missing (apt-get install xvfb x11-utils xdotool gnome-sudoku)"; exit 1; }
done

work=$(mktemp -d)
app_pid=""
helper_pids=""  # the xev watching for the window, while it runs
# shellcheck source=../tests/e2e/lib/xvfb.sh
. "$(dirname "$0")/../tests/e2e/lib/xvfb.sh"
start_xvfb efficiency 191 290 1280x1024

ticks=$(getconf CLK_TCK)
now_ns() { date +%s%N; }
# The process's own CPU and that of the children it waited for; after the
# name, which has no spaces here.
cpu_ticks() { awk '{print $14 + $15 + $16 + $17}' "/proc/$1/stat"; }
# Sleeps until NS (from now_ns) has come.
sleep_until() { local left=$(( $1 - $(now_ns) )); [ "$left" -gt 0 ] && sleep "$(awk -v n="$left" 'BEGIN {printf "%.3f", n / 1e9}')"; return 0; }

# A saved game for Tessaroo: the window then opens on the board. The centre
# cell, where typing starts, from the game itself after its opening.
: >"$work/empty.txt"
"$BIN" --headless --data-dir "$work/data" --script "$work/empty.txt" >/dev/null 2>&1
# The same saved game with the music muted, through the main menu's button.
cp -r "$work/data" "$work/data-muted"
printf 'wait 3\ntap Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/MenuBtn\nwait 1\ntap Game/SudokuPanel/NewMenu/MainMenu/BgmMuteBtn\nwait 1\ntap Game/SudokuPanel/NewMenu/MainMenu/BackBtn\nwait 1\nexpect-store BgmIsMute 1\n' >"$work/mute.txt"
"$BIN" --headless --data-dir "$work/data-muted" --script "$work/mute.txt" >/dev/null 2>&1 ||
  { echo "efficiency: could not mute the music"; exit 1; }
printf 'wait 3\nrect Game/SudokuPanel/SudokuGrid/Zone4/base/Cell44\n' >"$work/rect.txt"
read -r cx cy < <("$BIN" --headless --size 540x960 --data-dir "$work/data" --script "$work/rect.txt" |
                  awk '{for (i = 2; i <= NF; ++i) {split($i, kv, "="); v[kv[1]] = kv[2]}
                        printf "%d %d\n", v["x"] + v["w"] / 2, v["y"] + v["h"] / 2}')
# 8 keys, 10 times: 80 keys at 250 ms.
keys=$(for _ in $(seq 1 $(( TYPE * 4 / 8 ))); do printf 'Right 3 Down 7 Left 2 Up 9 '; done)

# measure NAME CLICK_X CLICK_Y COMMAND...: one line of figures. The click is
# GNOME Sudoku's "Easy" once its window is mapped, Tessaroo's centre cell
# (window coordinates) before typing, which selects it.
measure() {
  local name=$1 click_x=$2 click_y=$3; shift 3
  local events=$work/map-$name.txt
  : >"$events"
  # Every window mapped on the root; xev is the helper's own process, ended below.
  stdbuf -oL xev -root -event substructure >"$events" 2>/dev/null &
  helper_pids=$!
  sleep 0.3
  local t0 mapped=""
  t0=$(now_ns)
  SDL_AUDIODRIVER=dummy "$@" >"$work/$name.log" 2>&1 &
  app_pid=$!
  for _ in $(seq 1 1000); do
    if grep -q '^MapNotify' "$events"; then mapped=$(now_ns); break; fi
    sleep 0.01
  done
  kill "$helper_pids" 2>/dev/null || true
  wait "$helper_pids" 2>/dev/null || true
  helper_pids=""
  [ -n "$mapped" ] || { echo "efficiency: $name mapped no window"; cat "$work/$name.log"; exit 1; }
  local start_ms=$(( (mapped - t0) / 1000000 ))
  local wid
  wid=$(xdotool search --sync --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1)
  # GNOME Sudoku's click is on the screen (its window opens at the corner).
  [ "$name" = gnome-sudoku ] && { sleep 1; xdotool mousemove "$click_x" "$click_y" click 1; }
  sleep_until $(( t0 + INTRO * 1000000000 ))
  local c_intro c_idle c_type
  c_intro=$(cpu_ticks "$app_pid")
  sleep "$IDLE"
  c_idle=$(cpu_ticks "$app_pid")
  if [ -n "$wid" ]; then
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    [ "$name" != gnome-sudoku ] && xdotool mousemove --window "$wid" "$click_x" "$click_y" click 1
  fi
  local c0
  c0=$(cpu_ticks "$app_pid")
  # shellcheck disable=SC2086
  xdotool key --delay 250 $keys
  c_type=$(cpu_ticks "$app_pid")
  local hwm
  hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$app_pid/status")
  if [ -n "${SHOTS:-}" ]; then import -window root "$SHOTS/efficiency-$name.png" 2>/dev/null || true; fi
  kill -TERM "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  awk -v n="$name" -v s="$start_ms" -v a="$c_intro" -v b="$((c_idle - c_intro))" -v c="$((c_type - c0))" \
      -v t="$ticks" -v i="$IDLE" -v y="$TYPE" -v h="$hwm" \
    'BEGIN {printf "%-15s start_ms=%-5d intro_cpu=%5.2fs idle_cpu=%6.2f%% type_cpu=%6.2f%% peak_rss=%6.1f MiB\n",
            n, s, a / t, 100 * b / t / i, 100 * c / t / y, h / 1024}' | tee -a "$work/figures.txt"
}

echo "# $(date -u +%FT%TZ) display $DISPLAY 1280x1024, intro ${INTRO}s, idle ${IDLE}s, typing ${TYPE}s at 4 keys/s, $RUNS runs"
for run in $(seq 1 "$RUNS"); do
  for renderer in ${RENDERERS:-auto gpu}; do
    flag=(--renderer "$renderer")
    [ "$renderer" = default ] && flag=()  # a build from before --renderer
    measure "tessaroo-$renderer" "$cx" "$cy" "$BIN" --data-dir "$work/data" --size 540x960 "${flag[@]}" --frame-stats
    sed -n "s/^frames=/  tessaroo-$renderer frames=/p" "$work/tessaroo-$renderer.log"
  done
  measure tessaroo-muted "$cx" "$cy" "$BIN" --data-dir "$work/data-muted" --size 540x960 --renderer auto
  if [ -n "${BEFORE:-}" ]; then
    measure before-auto "$cx" "$cy" "$BEFORE/tessaroo" --data-dir "$work/data" --size 540x960 --renderer auto
    measure before-muted "$cx" "$cy" "$BEFORE/tessaroo" --data-dir "$work/data-muted" --size 540x960 --renderer auto
  fi
  HOME=$work/home-$run XDG_DATA_HOME=$work/home-$run/data XDG_CONFIG_HOME=$work/home-$run/config \
    measure gnome-sudoku 369 204 "$PEER"
done

# Each figure beside GNOME Sudoku's, the means over the runs.
awk '
  function val(line, key,   m) { if (match(line, key "= *[0-9.]+")) { m = substr(line, RSTART, RLENGTH); sub(/.*= */, "", m); return m + 0 } return 0 }
  { n[$1]++; intro[$1] += val($0, "intro_cpu"); idle[$1] += val($0, "idle_cpu"); type[$1] += val($0, "type_cpu") }
  function row(what, ours, peer, goal,   r) {
    r = peer > 0 ? ours / peer : 0
    printf "%-34s %9.2f %9.2f %8.1fx   %s\n", what, ours, peer, r, goal
  }
  END {
    g = "gnome-sudoku"; if (!n[g]) exit
    printf "\n%-34s %9s %9s %9s   %s\n", "figure", "Tessaroo", "GNOME", "ratio", "goal"
    for (k in n) if (k != g) { intro[k] /= n[k]; idle[k] /= n[k]; type[k] /= n[k] }
    intro[g] /= n[g]; idle[g] /= n[g]; type[g] /= n[g]
    if (n["tessaroo-auto"]) {
      row("typing, % of a core (auto)", type["tessaroo-auto"], type[g], "<= 3x")
      row("idle, % of a core (auto)", idle["tessaroo-auto"], idle[g], "")
      row("opening, CPU-s (auto)", intro["tessaroo-auto"], intro[g], "")
    }
    if (n["tessaroo-gpu"]) {
      row("typing, % of a core (gpu)", type["tessaroo-gpu"], type[g], "no worse than before")
      row("idle, % of a core (gpu)", idle["tessaroo-gpu"], idle[g], "")
    }
    if (n["tessaroo-muted"]) row("idle, music muted, % of a core", idle["tessaroo-muted"], idle[g], "<= 2x")
    if (n["before-auto"]) {
      row("before: typing, % of a core (auto)", type["before-auto"], type[g], "")
      row("before: idle, % of a core (auto)", idle["before-auto"], idle[g], "")
    }
    if (n["before-muted"]) row("before: idle, music muted", idle["before-muted"], idle[g], "")
  }' "$work/figures.txt"

# Closing note, one run each on the development machine (Xvfb, llvmpipe, 15
# cores shared with other builds), `bench/efficiency.sh build` and, for the
# build before the renderer choice, `RENDERERS=default bench/efficiency.sh BUILD`:
#   before  tessaroo     intro_cpu=4.59s idle_cpu=0.55% type_cpu=82.65% peak_rss=175.8 MiB
#   after   tessaroo-auto intro_cpu=1.34s idle_cpu=0.35% type_cpu=19.10% peak_rss= 75.1 MiB
#           tessaroo-gpu  intro_cpu=4.56s idle_cpu=0.37% type_cpu=103.35% peak_rss=167.2 MiB
#           gnome-sudoku  intro_cpu=0.24s idle_cpu=0.12% type_cpu=0.85%  peak_rss= 93.6 MiB
# Without an audio device auto starts in 0.95 CPU-s with a 33 MiB peak: of the
# figures above, about 0.35 CPU-s and 30-40 MiB are the music (each piece synthesised whole,
# the next one while the first still plays).
#
# The walk, damage and muting work, `bench/efficiency.sh BUILD 1 60 20 8` on the
# build before it and after it, one after the other (the same machine, loaded
# by other builds; the ratios are to GNOME Sudoku in the same run):
#                   typing (auto)   idle (auto)   idle, muted    typing (gpu)
#   before          9.10% (20x)     0.53% (7.6x)  0.53% (7.6x)   64.95%
#   after           6.00% (13x)     0.58% (12x)   0.22% (4.4x)   45.55%
#   gnome-sudoku    0.45%           0.05-0.07%
# A tick of /proc's CPU count is 10 ms: 0.02% of a core over 60 s.
#
# The backdrop of kept pictures, the cheaper cache keys and the audio device
# closed at rest: `RENDERERS=auto BEFORE=BUILD_BEFORE bench/efficiency.sh
# BUILD_AFTER 1 60 20 8`, before and after in one run (load 12-28 on 15 cores):
#                   typing (auto)   idle (auto)   idle, muted
#   before          6.15% (12x)     0.53% (11x)   0.18% (3.6x)
#   after           3.30% (6.6x)    0.40% (8.0x)  0.12% (2.4x)  (0.08%, 1.6x, in an earlier run)
#   gnome-sudoku    0.50%           0.05%
# The typing figure (auto) includes the music's synthesis; muted, 3.45-3.60%.
