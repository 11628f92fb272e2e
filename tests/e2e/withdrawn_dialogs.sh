#!/usr/bin/env bash
# The built brixo under a virtual X server with openbox: a help window, an
# about window and an error box withdrawn by another program (unmapped with
# `xdotool windowunmap`, not destroyed) end as if closed, the error box as by
# its OK button, and block nothing: the menu opens them again and Alt+F4 ends
# the program through its close handler.
# Usage: withdrawn_dialogs.sh BRIXO
set -euo pipefail
brixo=$1

source "$(dirname "$0")/harness.sh"
require_tools Xvfb openbox xdotool xprop xwininfo

# withdraw WINDOW NAME: unmaps it from outside; waits for the main window to
# be active again.
withdraw() {
  xdotool windowunmap "$1"
  wait_active "$main" "the main window after the $2 was withdrawn"
}

start_screen 1280x1024
start_brixo
main=$window
for key in s a; do
  echo "-- the window of Ayuda > $key withdrawn, then opened again and closed"
  shown=$(open_from_help_menu "$key")
  withdraw "$shown" "window of Ayuda > $key"
  reopened=$(open_from_help_menu "$key")
  is_mapped "$reopened" || fail "the window of Ayuda > $key is not shown again"
  close_window
done

echo "-- an error box withdrawn: dismissed, the help window opens, Alt+F4 ends the program"
xdotool type --delay 30 x
xdotool key Tab Tab Tab Tab Return      # Result with "x" in the turns field: the error box
box=$(window_after "$main")
withdraw "$box" "error box"
open_from_help_menu s >/dev/null
close_window
xdotool key alt+F4
finish
[ "$(wc -l < "$work/launches")" -eq 2 ] || fail "launches, start-up and close expected: $(cat "$work/launches")"
echo PASS
