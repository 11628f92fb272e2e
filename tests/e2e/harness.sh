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

# wait_until SECONDS WHAT COMMAND...: runs COMMAND every tenth of a second until
# it succeeds; after SECONDS the test fails saying that WHAT never came. A key
# or click is followed by a wait for what it must change, never by a fixed
# pause: a pause long enough on a quiet machine is too short on a busy one.
# The command comes last so that it keeps its own arguments.
wait_until() {
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited in vain for $what"
    sleep 0.1
  done
}
# eventually SECONDS CHECK...: a check that fails the test with its own message
# (through fail), run quietly until it passes or SECONDS have passed, then once
# aloud: for what the program settles in its own time, as a window it centres
# again once the window manager has published the frame.
eventually() {
  local deadline=$((SECONDS + $1))
  shift
  until ("$@") >/dev/null 2>&1 || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.1; done
  "$@"
}
active_window() { xdotool getactivewindow 2>/dev/null || true; }
is_active() { [ "$(active_window)" = "$1" ]; }
# wait_active WINDOW WHAT: the window manager has made WINDOW the active one.
wait_active() { wait_until 10 "$2 (window $1 active)" is_active "$1"; }
# shellcheck disable=SC2053 # the second is a glob pattern
title_matches() { [[ "$(xdotool getwindowname "$1" 2>/dev/null)" == $2 ]]; }
# wait_title WINDOW PATTERN: the window's title matches the glob PATTERN.
wait_title() { wait_until 10 "the title of window $1 to match '$2'" title_matches "$1" "$2"; }
# The number of windows of the program $brixo_pid that are mapped: menus and
# popups included, which carry no title.
mapped_windows() { xdotool search --onlyvisible --pid "$brixo_pid" 2>/dev/null | wc -l; }
more_windows_than() { [ "$(mapped_windows)" -gt "$1" ]; }
# The window with the keyboard focus, with or without a window manager.
focused_window() { xdotool getwindowfocus 2>/dev/null || true; }
is_focused() { [ "$(focused_window)" = "$1" ]; }
focus_left() { local focused; focused=$(focused_window); [ -n "$focused" ] && [ "$focused" != "$1" ]; }
is_mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
is_unmapped() { ! is_mapped "$1"; }
# The window manager has framed the window and said so.
is_framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =; }
# The window shows more than one colour: the program has painted it.
is_drawn() {
  xwd -silent -id "$1" 2>/dev/null | xwdtopnm > "$work/drawn.ppm" 2>/dev/null || return 1
  [ "$(pamsumm -min -brief "$work/drawn.ppm")" != "$(pamsumm -max -brief "$work/drawn.ppm")" ]
}
wait_drawn() { wait_until 10 "$2 to be painted" is_drawn "$1"; }
# copied_text: copies the focused field's whole text and prints it. The program
# reads the keys before the clipboard's request, which comes after them; before
# its first copy the clipboard has no owner and reads empty.
copied_text() {
  local text=""
  xdotool key --clearmodifiers ctrl+a ctrl+c
  for _ in $(seq 50); do
    text=$("$clipboard_text")
    [ -n "$text" ] && break
  done
  printf '%s\n' "$text"
}
# clipboard_starts_with TEXT: the clipboard's owner offers text that begins so
# ($clipboard_text, the test's clipboard reader).
clipboard_starts_with() { [ "$("$clipboard_text" | head -c ${#1})" = "$1" ]; }
# open_popup KEY WHAT: a key that opens a menu; returns once the menu is mapped,
# so that the key after it goes to the menu.
open_popup() {
  local before
  before=$(mapped_windows)
  xdotool key "$1"
  wait_until 10 "$2 to be mapped" more_windows_than "$before"
}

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
# main window, focused and painted).
start_brixo() {
  require_tools xwd xwdtopnm pamsumm
  "${brixo_environment[@]}" "$@" "$brixo" &
  brixo_pid=$!
  pids+=("$brixo_pid")
  window=$(main_window) || fail "no main window"
  xdotool windowfocus --sync "$window"
  wait_drawn "$window" "the main window"
}

is_ended() { ! kill -0 "$1" 2>/dev/null; }
# finish: waits for the program started last to end by itself, with exit code 0.
finish() {
  local code=0
  wait_until 10 "brixo to end" is_ended "$brixo_pid"
  wait "$brixo_pid" || code=$?
  [ "$code" -eq 0 ] || fail "exit code $code"
}

# The active window once it is another than the one given.
active_other_than() { local active; active=$(active_window); [ -n "$active" ] && [ "$active" != "$1" ]; }
window_after() {
  wait_until 10 "a window other than $1 to become active" active_other_than "$1"
  active_window
}
# Opens the help (s) or about (a) window from the Ayuda menu over the main
# window $main; prints its id.
# Returns once the window manager has framed it and the program painted it.
open_from_help_menu() {
  local shown
  open_popup alt+a "the Ayuda menu"
  xdotool key "$1"
  shown=$(window_after "$main")
  wait_until 10 "window $shown to be framed" is_framed "$shown"
  wait_drawn "$shown" "window $shown"
  echo "$shown"
}
# close_window: Alt+F4 on the active window; the main window $main is active again.
close_window() {
  xdotool key alt+F4
  wait_active "$main" "the main window after Alt+F4"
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
