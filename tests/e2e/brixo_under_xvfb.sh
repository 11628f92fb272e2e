#!/usr/bin/env bash
# Starts the built brixo under a virtual X server and drives it with real key
# events. A stand-in xdg-open first in PATH records each launch of the
# publisher's address. Usage: brixo_under_xvfb.sh BRIXO CLIPBOARD_TEXT ADDRESS
set -euo pipefail
brixo=$1 clipboard_text=$2 address=$3

source "$(dirname "$0")/harness.sh"
require_tools Xvfb xdotool
start_xvfb 1024x768

launches() { wc -l < "$work/launches"; }
wait_for_launches() {
  for _ in $(seq 100); do [ "$(launches)" -ge "$1" ] && return 0; sleep 0.1; done
  fail "expected $1 launches, saw $(launches): $(cat "$work/launches")"
}
# Copies the focused field's whole text and prints it.
copied_field() {
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.2
  "$clipboard_text"
}

echo "-- type, Result, New, English, Exit through the menu"
start_brixo
wait_for_launches 1
# The turns field has the focus with its "0" selected: typing replaces it.
xdotool type --delay 30 "155"
typed=$(copied_field)
[ "$typed" = "155" ] || fail "the turns field shows '$typed' after typing 155 into it"
xdotool key Tab; xdotool type --delay 30 "3.8"
xdotool key Tab; xdotool type --delay 30 "7"
xdotool key Return                      # Enter in a field presses nothing
xdotool key Tab Tab Return              # the result field, the Result button, and Enter presses it
sleep 0.3
xdotool key shift+Tab                   # back into the result field
result=$(copied_field)
[ "$result" = "129.4622" ] || fail "the result field shows '$result' after Result"
xdotool key alt+n                       # New
sleep 0.3
result=$(copied_field)
[ "$result" = "0" ] || fail "the result field shows '$result' after New"
[ "$(launches)" -eq 1 ] || fail "launches before closing: $(cat "$work/launches")"
xdotool key alt+l; sleep 0.3; xdotool key n   # Lenguaje > English, by its access keys
sleep 0.3
title=$(xdotool getwindowname "$window")
case "$title" in
  "BRIXO v1.1 Program to measure the sent meters by ONDAVERA ("*")") ;;
  *) fail "title after choosing English: '$title'" ;;
esac
xdotool key alt+e                       # Exit, whose English caption takes E
finish
[ "$(launches)" -eq 2 ] || fail "launches after Exit: $(cat "$work/launches")"
while IFS= read -r line; do
  [ "$line" = "1:$address" ] || fail "xdg-open was given '$line'"
done < "$work/launches"

echo "-- the session ends: no close, no launch"
: > "$work/launches"
start_brixo
wait_for_launches 1
kill -TERM "$brixo_pid"
finish
sleep 0.3
[ "$(launches)" -eq 1 ] || fail "launches after SIGTERM: $(cat "$work/launches")"
echo "PASS"
