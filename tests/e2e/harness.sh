# Sourced by the end-to-end tests, bench/startup_to_window.sh and
# scripts/screenshot.sh: a scratch folder removed at the end with every process
# started, a failure that says why, a stand-in xdg-open first in PATH that
# records each launch in $work/launches (the publisher's address never reaches
# a browser), a virtual X server (with the openbox window manager if asked), and
# the program $brixo started on it.

# require_tools TOOL...: a test is skipped (exit 77) when one is missing; a
# script that is no test sets missing_tool_status=1 before sourcing, and fails.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    if [ "${missing_tool_status:-77}" -eq 77 ]; then
      echo "SKIP: $tool is not installed"
    else
      echo "$(basename "$0"): $tool is not installed (scripts/install-deps.sh installs it)" >&2
    fi
    exit "${missing_tool_status:-77}"
  done
}

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# in_private_session "$0" "$@": runs the calling script again inside a private
# session bus, with a private runtime folder for the accessibility bus's socket,
# so that runs side by side never share either; returns inside that run.
in_private_session() {
  [ -z "${BRIXO_E2E_SESSION:-}" ] || return 0
  local runtime code=0
  runtime=$(mktemp -d)
  BRIXO_E2E_SESSION=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$@" || code=$?
  rm -rf "$runtime"
  exit "$code"
}

# picture_without_caret WINDOW OUTPUT.ppm: a focused text field's caret is
# drawn for half a second and hidden for the next. Shots follow each other
# until two differ, and the lighter is the one without the caret's dark line.
# A fixed number of shots at a fixed spacing can fall in step with the blink:
# with the spacing plus the time a shot takes near half a second, every shot
# lands in a half where the caret is drawn. A window with no caret gives equal
# shots; after five seconds of them any one will do. A caret rests, shown,
# after ten seconds without input: a Shift, which types nothing, wakes it.
picture_without_caret() {
  local start sum lightest=-1 darkest=-1
  xdotool key shift
  start=$(date +%s%N)
  while :; do
    xwd -silent -id "$1" | xwdtopnm 2>/dev/null > "$2.shot"
    sum=$(pamsumm -sum -brief "$2.shot")
    [ "$sum" -le "$lightest" ] || { lightest=$sum; cp "$2.shot" "$2"; }
    [ "$darkest" -ge 0 ] && [ "$sum" -ge "$darkest" ] || darkest=$sum
    [ "$lightest" -eq "$darkest" ] || break
    [ $(($(date +%s%N) - start)) -lt 5000000000 ] || break
    sleep 0.1
  done
  rm -f "$2.shot"
}

cat > "$work/xdg-open" <<STANDIN
#!/bin/sh
echo "\$#:\$*" >> "$work/launches"
STANDIN
chmod +x "$work/xdg-open"
: > "$work/launches"

# What brixo runs under: the stand-in opener, none of the caller's desktop
# session or browser, the X11 platform and the C locale.
brixo_environment=(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u BROWSER PATH="$work:$PATH"
  QT_QPA_PLATFORM=xcb LC_ALL=C)

# start_xvfb WIDTHxHEIGHT: a new X server on a free display, made the DISPLAY.
# -noreset: by default the server resets whenever its last client leaves, and a
# client that connects during the reset is dropped ("Failed to open the
# display"). A short-lived client (a readiness poll, a program that ended) would
# otherwise race the next one to connect: the window manager, or brixo again.
# Without resets the root window's properties (RESOURCE_MANAGER) also stay put.
start_xvfb() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -noreset -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
}

# start_screen WIDTHxHEIGHT: a fresh X server with openbox managing it.
start_screen() {
  screen_size=$1
  start_xvfb "$screen_size"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "openbox did not start: $(cat "$work/openbox.log")"
}

# main_window: prints the main window's id once it is shown (at most 20 s).
# xdotool gives up on an X error when a window it lists is destroyed before it
# looks at it, as a window made and destroyed during start-up is: it looks again.
main_window() {
  local found deadline=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$deadline" ]; do
    found=$(xdotool search --onlyvisible --name '^BRIXO' 2>/dev/null | head -n1) || true
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

# start_brixo [VARIABLE=value...]: starts $brixo with the stand-in opener and no
# desktop session, plus the variables given; sets brixo_pid and window (the
# main window, focused).
start_brixo() {
  "${brixo_environment[@]}" "$@" "$brixo" &
  brixo_pid=$!
  pids+=("$brixo_pid")
  window=$(main_window) || fail "no main window"
  xdotool windowfocus --sync "$window"
  sleep 0.3
}

# finish: waits for the program started last to end by itself, with exit code 0.
finish() {
  local code=0
  for _ in $(seq 100); do kill -0 "$brixo_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$brixo_pid" 2>/dev/null && fail "brixo did not end"
  wait "$brixo_pid" || code=$?
  [ "$code" -eq 0 ] || fail "exit code $code"
}

# The active window once it is another than the one given.
window_after() {
  local window
  for _ in $(seq 100); do
    window=$(xdotool getactivewindow 2>/dev/null || true)
    [ -n "$window" ] && [ "$window" != "$1" ] && { echo "$window"; return 0; }
    sleep 0.1
  done
  fail "no new window became active"
}
# Opens the help (s) or about (a) window from the Ayuda menu over the main
# window $main; prints its id.
open_from_help_menu() {
  xdotool key alt+a; sleep 0.3; xdotool key "$1"
  window_after "$main"
  sleep 0.5
}
# close_window: Alt+F4 on the active window; the main window $main is active again.
close_window() {
  xdotool key alt+F4
  for _ in $(seq 100); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ] && return 0; sleep 0.1; done
  fail "the main window did not become active again"
}

# Prints "LEFT TOP WIDTH HEIGHT" of the window's frame as openbox draws it.
frame_of() {
  local info extents left top width height l r t b
  info=$(xwininfo -id "$1")
  left=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  top=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/.*Width: *//p' <<<"$info")
  height=$(sed -n 's/.*Height: *//p' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
  [ -n "$extents" ] || fail "window $1 has no frame extents"
  read -r l r t b <<<"$extents"
  echo "$((left - l)) $((top - t)) $((width + l + r)) $((height + t + b))"
}
within_one() { [ $(($1 - $2)) -le 1 ] && [ $(($2 - $1)) -le 1 ]; }
