#!/usr/bin/env bash
# The built brixo in a Wayland session: weston's headless back end, with
# XWayland and without. Where XWayland names a DISPLAY the program opens X11
# windows there, unless the user chose a platform; without X it runs natively
# on Wayland, and SIGTERM ends it, with the help window open too (opened
# through AT-SPI: the headless compositor has no keyboard). The session is
# told as desktops tell it (XDG_SESSION_TYPE=wayland), which by itself makes Qt
# choose Wayland.
# Usage: wayland_session.sh BRIXO
set -euo pipefail
brixo=$1
here=$(cd "$(dirname "$0")" && pwd)

source "$here/harness.sh"
require_tools weston Xwayland xdotool dbus-run-session dbus-send
[ -n "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' -print -quit 2>/dev/null)" ] ||
  { echo "SKIP: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
in_private_session "$0" "$@"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
  fail "no accessibility bus"

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=brixo-e2e-$$

# start_weston [--xwayland]: a headless compositor on $socket; with XWayland,
# sets x_display to the display it listens on.
start_weston() {
  weston --backend=headless-backend.so --socket="$socket" --idle-time=0 "$@" >"$work/weston.log" 2>&1 &
  weston_pid=$!
  pids+=("$weston_pid")
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
  [ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start: $(cat "$work/weston.log")"
  x_display=
  [ "$#" -eq 0 ] && return
  for _ in $(seq 100); do
    x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
    [ -n "$x_display" ] && return
    sleep 0.1
  done
  fail "weston started no XWayland: $(cat "$work/weston.log")"
}
stop_weston() {
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
}

# run_brixo VARIABLE=value...: starts brixo in the session with the stand-in
# opener, Wayland's protocol log on standard error, and the variables given.
run_brixo() {
  env -u QT_QPA_PLATFORM -u DISPLAY -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u BROWSER PATH="$work:$PATH" LC_ALL=C \
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" \
    "$brixo" 2>"$work/brixo.log" &
  brixo_pid=$!
  pids+=("$brixo_pid")
}
# A native Wayland window titled as the main window, from the protocol log.
wayland_window() {
  for _ in $(seq 100); do
    grep -q 'xdg_toplevel@[0-9]*\.set_title("BRIXO' "$work/brixo.log" && return 0
    sleep 0.1
  done
  return 1
}
# SIGTERM ends the program as a log-off does, with status 0.
end_by_sigterm() {
  local code=0
  kill -TERM "$brixo_pid"
  for _ in $(seq 100); do kill -0 "$brixo_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$brixo_pid" 2>/dev/null && fail "$1: brixo did not end on SIGTERM"
  wait "$brixo_pid" || code=$?
  # What the program said, without the protocol log's lines, which start with a time in brackets.
  [ "$code" -eq 0 ] || { grep -v '^\[' "$work/brixo.log" | tail -n 30 >&2; fail "$1: exit code $code after SIGTERM"; }
}

while IFS='|' read -r -u 3 name xwayland variables expected; do
  echo "-- $name"
  if [ "$xwayland" = yes ]; then start_weston --xwayland; else start_weston; fi
  run_brixo ${x_display:+DISPLAY=$x_display} $variables
  case $expected in
    x11)
      window=$(DISPLAY=$x_display main_window) ||
        fail "$name: no X11 window on $x_display"
      wayland_window && fail "$name: a native Wayland window beside the X11 one"
      # Weston frames it at the output's corner, where it is asked to go or
      # not: wholly on the output is what holds.
      read -r left top width height <<<"$(DISPLAY=$x_display xwininfo -id "$window" |
        awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')"
      read -r output_width output_height <<<"$(DISPLAY=$x_display xwininfo -root |
        awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')"
      echo "   main window ${width}x$height at $left,$top on ${output_width}x$output_height"
      [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le "$output_width" ] &&
        [ $((top + height)) -le "$output_height" ] || fail "$name: the main window is not wholly on the output"
      ;;
    wayland)
      wayland_window || fail "$name: no native Wayland window"
      if [ -n "$x_display" ]; then
        [ -z "$(DISPLAY=$x_display xdotool search --name '^BRIXO' 2>/dev/null)" ] || fail "$name: an X11 window"
      fi
      # A hang, not a slow machine, passes the time limit.
      shown=$(timeout 30 /usr/bin/python3 "$here/accessible_action.py" brixo "menu item" "Sobre Brixo" dialog) ||
        fail "$name: the help window did not open: $shown"
      ;;
  esac
  end_by_sigterm "$name"
  stop_weston
done 3<<'ROWS'
a Wayland session with XWayland: X11 windows through XWayland|yes||x11
the user chose Wayland: native, though XWayland is there|yes|QT_QPA_PLATFORM=wayland|wayland
a Wayland session without X: native Wayland|no||wayland
ROWS
echo "PASS"
