#!/usr/bin/env bash
# The built brixo under a virtual X server with openbox: the error box's frame
# is centred on the main window's frame at the scales 1, 1.5 and 2, and with
# the main window moved partly off the screen it is centred as near as the
# screen allows, wholly on it.
# Usage: error_box_placement.sh BRIXO
set -euo pipefail
brixo=$1

source "$(dirname "$0")/harness.sh"
require_tools Xvfb openbox xdotool xprop xwininfo

# centre_of WINDOW: "X Y" of its frame's centre, doubled (no rounding).
centre_of() {
  local left top width height
  read -r left top width height <<<"$(frame_of "$1")"
  echo "$((2 * left + width)) $((2 * top + height))"
}
# The error box of Result with "x" in the turns field; prints its id. The
# Result button keeps the focus after the box: Return shows it again.
open_error_box() {
  xdotool windowfocus --sync "$main"
  [ "${1:-}" = again ] || { xdotool type --delay 30 x; xdotool key Tab Tab Tab Tab; }
  xdotool key Return
  window_after "$main"
}
dismiss() {
  xdotool key Return
  wait_active "$main" "the main window after the error box"
}
# await_placed BOX WHAT TEST: waits (at most 5 s) until TEST BOX succeeds: the
# box is placed again once its frame is published.
await_placed() {
  for _ in $(seq 50); do xprop -id "$1" _NET_FRAME_EXTENTS | grep -q = && "$3" "$1" && return 0; sleep 0.1; done
  fail "the error box $2: frame $(frame_of "$1"), main window's $(frame_of "$main") on $screen_size"
}
centred_on_main() {
  local bx by mx my
  read -r bx by <<<"$(centre_of "$1")"
  read -r mx my <<<"$(centre_of "$main")"
  # Within two pixels (four, doubled): at a fractional scale Qt puts a window
  # on its grid of logical pixels, 1.5 device pixels apart at the scale 1.5.
  [ $((bx - mx)) -le 4 ] && [ $((mx - bx)) -le 4 ] && [ $((by - my)) -le 4 ] && [ $((my - by)) -le 4 ]
}
on_screen() {
  local left top width height
  read -r left top width height <<<"$(frame_of "$1")"
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le "${screen_size%x*}" ] &&
    [ $((top + height)) -le "${screen_size#*x}" ]
}

start_screen 1800x1400
for scale in 1 1.5 2; do
  echo "-- scale $scale: the error box centred on the main window"
  start_brixo QT_SCALE_FACTOR="$scale"
  main=$window
  box=$(open_error_box)
  await_placed "$box" "is not centred on the main window" centred_on_main
  echo "   box $(frame_of "$box"), main window $(frame_of "$main")"
  dismiss
  if [ "$scale" = 1 ]; then
    echo "-- the main window partly off the screen: the error box wholly on it"
    for corner in "-500 -100" "1500 1300"; do
      # shellcheck disable=SC2086 # two words
      xdotool windowmove --sync "$main" $corner
      box=$(open_error_box again)
      await_placed "$box" "is off the screen" on_screen
      echo "   main window at $corner: box $(frame_of "$box")"
      dismiss
    done
  fi
  xdotool windowfocus --sync "$main"
  xdotool key alt+F4
  finish
done
echo PASS
