# A virtual X display for the window tests and the efficiency bench, sourced
# by a script that has set `work` (its scratch folder) and `app_pid` (empty,
# or the program it starts; `helper_pids` may name more).
#   start_xvfb NAME FIRST LAST [SIZE]
#       takes the first free display number in FIRST..LAST (each script its
#       own range, so they run side by side), of SIZE (800x1100), exports
#       DISPLAY and waits until it answers; at exit kills the programs, then
#       the display, and removes `work`.
xvfb_pid=""
xvfb_cleanup() {
  local p
  for p in ${app_pid:-} ${helper_pids:-}; do kill "$p" 2>/dev/null || true; done
  [ -n "${app_pid:-}${helper_pids:-}" ] && sleep 0.2
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
start_xvfb() {
  local name=$1 size=${4:-800x1100} display="" n
  for n in $(seq "$2" "$3"); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || { echo "$name: no free X display number"; exit 1; }
  trap xvfb_cleanup EXIT
  Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 1 100); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
  done
}
