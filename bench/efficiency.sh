#!/usr/bin/env bash
# Tessaroo beside GNOME Sudoku in real windows on a virtual X display (Xvfb,
# Mesa software GL), in one run: for each program, RUNS times in turn,
#   start_ms  exec to the window mapped (the X server's MapNotify, seen by xev)
#   idle_cpu  CPU over IDLE seconds after a settle time, from /proc/PID/stat
#             (utime + stime of every thread), as % of one core
#   peak_rss  VmHWM from /proc/PID/status at the end
# Tessaroo starts on a saved game (a first headless run stores it), so the
# board is shown and the first-run tips are not; GNOME Sudoku, which opens on
# its difficulty list, gets a click on "Easy" so that it shows a board too.
# SHOTS=DIR keeps a screenshot of each at the end of its idle time.
#
#   bench/efficiency.sh BUILD_DIR [RUNS=3] [IDLE=20] [SETTLE=10]
set -euo pipefail
BUILD=$(cd "${1:?usage: bench/efficiency.sh BUILD_DIR [RUNS] [IDLE] [SETTLE]}" && pwd)
RUNS=${2:-3}
IDLE=${3:-20}
SETTLE=${4:-10}
BIN=$BUILD/tessaroo
PEER=/usr/games/gnome-sudoku
for tool in Xvfb xev xdotool "$PEER"; do
  command -v "$tool" >/dev/null || { echo "efficiency: $tool is missing (scripts/install-deps.sh)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
xev_pid=""
cleanup() {
  for p in "$app_pid" "$xev_pid"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  sleep 0.2
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 191 290); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "efficiency: no free X display number"; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 1 100); do
  xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done

ticks=$(getconf CLK_TCK)
now_ns() { date +%s%N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # after the name, which has no spaces here

# A saved game for Tessaroo: the window then opens on the board.
"$BIN" --headless --data-dir "$work/data" --script /dev/null >/dev/null 2>&1

# measure NAME AFTER_MAP COMMAND...: prints "NAME start_ms idle_cpu_% peak_rss_MiB";
# AFTER_MAP is run once the window is mapped (e.g. a click), before settling.
measure() {
  local name=$1 after=$2; shift 2
  local events=$work/map-$name.txt
  : >"$events"
  # Every window mapped on the root, with the time it was seen.
  (stdbuf -oL xev -root -event substructure | while IFS= read -r line; do
     case $line in MapNotify*) echo "$(now_ns)" >>"$events";; esac
   done) &
  xev_pid=$!
  sleep 0.3
  local t0
  t0=$(now_ns)
  "$@" >"$work/$name.log" 2>&1 &
  app_pid=$!
  for _ in $(seq 1 300); do
    [ -s "$events" ] && break
    sleep 0.02
  done
  [ -s "$events" ] || { echo "efficiency: $name mapped no window"; cat "$work/$name.log"; exit 1; }
  local start_ms=$(( ($(head -n1 "$events") - t0) / 1000000 ))
  kill "$xev_pid" 2>/dev/null || true; xev_pid=""
  if [ -n "$after" ]; then sleep 2; eval "$after"; fi
  sleep "$SETTLE"
  local c0 c1
  c0=$(cpu_ticks "$app_pid")
  sleep "$IDLE"
  c1=$(cpu_ticks "$app_pid")
  local hwm
  hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$app_pid/status")
  if [ -n "${SHOTS:-}" ]; then import -window root "$SHOTS/efficiency-$name.png" 2>/dev/null || true; fi
  kill -TERM "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  awk -v n="$name" -v s="$start_ms" -v d="$((c1 - c0))" -v t="$ticks" -v i="$IDLE" -v h="$hwm" \
    'BEGIN {printf "%-12s start_ms=%-5d idle_cpu=%6.2f%%  peak_rss=%6.1f MiB\n", n, s, 100 * d / t / i, h / 1024}'
}

echo "# $(date -u +%FT%TZ) display $display 1280x1024, idle ${IDLE}s after ${SETTLE}s, $RUNS runs each"
for run in $(seq 1 "$RUNS"); do
  measure tessaroo "" "$BIN" --data-dir "$work/data" --frame-stats
  sed -n 's/^frames=/  tessaroo frames=/p' "$work/tessaroo.log"
  HOME=$work/home-$run XDG_DATA_HOME=$work/home-$run/data XDG_CONFIG_HOME=$work/home-$run/config \
    measure gnome-sudoku "xdotool mousemove 369 204 click 1" "$PEER"
done
