# A virtual X display for the window tests, sourced by a script that has set
# `work` (its scratch folder) and `app_pid` (empty, or the game it starts).
#   start_xvfb NAME FIRST LAST   takes the first free display number in
#                                FIRST..LAST (each script its own range, so
#                                tests run side by side), exports DISPLAY and
#                                waits until it answers; kills both at exit.
xvfb_pid=""
xvfb_cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
start_xvfb() {
  local name=$1 display="" n
  for n in $(seq "$2" "$3"); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || { echo "$name: no free X display number"; exit 1; }
  trap xvfb_cleanup EXIT
  Xvfb "$display" -screen 0 800x1100x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 1 100); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
  done
}
