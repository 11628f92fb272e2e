#!/usr/bin/env bash
# Starts the built brixo under a virtual X server and drives it with real key
# events; a 5 MB paste is timed by the process's processor time and resident
# memory. A stand-in xdg-open first in PATH records each launch of the
# publisher's address.
# Usage: brixo_under_xvfb.sh BRIXO CLIPBOARD_TEXT ADDRESS [PROCESSOR_TIME_MS]
# PROCESSOR_TIME_MS, the budget of a paste and of a Result after it, is 500 for
# the program as it is shipped; a sanitized build is given more.
set -euo pipefail
brixo=$1 clipboard_text=$2 address=$3 budget_ms=${4:-500}

source "$(dirname "$0")/harness.sh"
require_tools Xvfb xdotool
start_xvfb 1024x768

launches() { wc -l < "$work/launches"; }
# The program has ended; a launch it began is a stand-in opener still running.
no_opener_running() { ! pgrep -f "$work/xdg-open" >/dev/null; }
wait_for_launches() {
  for _ in $(seq 100); do [ "$(launches)" -ge "$1" ] && return 0; sleep 0.1; done
  fail "expected $1 launches, saw $(launches): $(cat "$work/launches")"
}

echo "-- type, Result, New, English, Exit through the menu"
start_brixo
wait_for_launches 1
# The turns field has the focus with its "0" selected: typing replaces it.
xdotool type --delay 30 "155"
typed=$(copied_text)
[ "$typed" = "155" ] || fail "the turns field shows '$typed' after typing 155 into it"
xdotool key Tab; xdotool type --delay 30 "3.8"
xdotool key Tab; xdotool type --delay 30 "7"
xdotool key Return                      # Enter in a field presses nothing
xdotool key Tab Tab Return              # the result field, the Result button, and Enter presses it
xdotool key shift+Tab                   # back into the result field
result=$(copied_text)
[ "$result" = "129.4622" ] || fail "the result field shows '$result' after Result"
xdotool key alt+n                       # New
result=$(copied_text)
[ "$result" = "0" ] || fail "the result field shows '$result' after New"
xdotool key alt+n                       # New, the caret after the copy: the 0 is selected again
xdotool type --delay 30 "7"
result=$(copied_text)
[ "$result" = "7" ] || fail "the result field shows '$result' after New and 7"
[ "$(launches)" -eq 1 ] || fail "launches before closing: $(cat "$work/launches")"
open_popup alt+l "the Lenguaje menu"
xdotool key n                           # Lenguaje > English, by its access keys
wait_title "$window" "BRIXO v1.1 Program to measure the sent meters by ONDAVERA (*)"
xdotool key alt+e                       # Exit, whose English caption takes E
finish
# The opener runs detached: its line may come after the program has ended.
wait_for_launches 2
wait_until 10 "the openers started to end" no_opener_running
[ "$(launches)" -eq 2 ] || fail "launches after Exit: $(cat "$work/launches")"
while IFS= read -r line; do
  [ "$line" = "1:$address" ] || fail "xdg-open was given '$line'"
done < "$work/launches"

# Processor time (user and system, in clock ticks) and resident memory (kB) of the program.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$brixo_pid/stat"; }
resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$brixo_pid/status"; }
ticks_per_second=$(getconf CLK_TCK)
# within_budget WHAT SINCE: the processor time since the count SINCE.
within_budget() {
  local used_ms=$((($(cpu_ticks) - $2) * 1000 / ticks_per_second))
  echo "   $1: $used_ms ms of processor time"
  [ "$used_ms" -le "$budget_ms" ] || fail "$1 took $used_ms ms of processor time, more than $budget_ms ms"
}

echo "-- a 5 MB paste is cut at 32767 characters; the window answers and Result reports at once"
head -c 5242880 /dev/zero | tr '\0' 9 > "$work/paste"
# Where the paste goes: the turns field (its 0 selected), the help text and the credits (at their end).
for target in field help about; do
  start_brixo
  case $target in
    help | about)
      open_popup alt+a "the Ayuda menu"
      if [ "$target" = help ]; then xdotool key s; else xdotool key a; fi
      wait_until 10 "the $target window to take the focus" focus_left "$window"
      ;;
  esac
  "$clipboard_text" --own "$work/paste" &
  owner=$!
  pids+=("$owner")
  wait_until 10 "the paste to be offered" clipboard_starts_with 99999
  start_cpu=$(cpu_ticks) start_resident=$(resident_kb)
  [ "$target" = field ] || xdotool key ctrl+End
  xdotool key ctrl+v ctrl+a ctrl+c        # then copied back
  # The clipboard holds the 5 MB until the program has answered the copy.
  for _ in $(seq 50); do
    pasted=$("$clipboard_text")
    [ "${#pasted}" -ne 5242880 ] && break
  done
  kill "$owner"
  within_budget "$target: the paste" "$start_cpu"
  length=$(printf '%s' "$pasted" | LC_ALL=C.UTF-8 wc -m)
  [ "$length" -eq 32767 ] && [[ "$pasted" == *99999 ]] || fail "$target holds $length characters after the paste"
  grown=$(($(resident_kb) - start_resident))
  echo "   $target: resident memory grew by $((grown / 1024)) MB"
  [ "$grown" -lt 102400 ] || fail "$target: resident memory grew by $((grown / 1024)) MB with the paste"
  if [ "$target" != field ]; then
    kill -TERM "$brixo_pid"               # the modal window open: ended as by a log-off
    finish
    continue
  fi
  [ -z "${pasted//9/}" ] || fail "the field holds more than the paste"
  start_cpu=$(cpu_ticks)
  xdotool key Tab Tab Tab Tab Return      # Result: 9 repeated 32767 times is out of range
  box=""
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Brixo$' 2>/dev/null | head -n1 || true)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "Result after the paste reported nothing"
  within_budget "Result after the paste, to its report" "$start_cpu"
  xdotool key Return
  wait_until 10 "the error box to close" is_unmapped "$box"
  wait_until 10 "the main window to take the focus back" is_focused "$window"
  xdotool key alt+s                       # Salir
  finish
done

echo "-- the session ends: no close, no launch"
: > "$work/launches"
start_brixo
wait_for_launches 1
kill -TERM "$brixo_pid"
finish
wait_until 10 "the openers started to end" no_opener_running
[ "$(launches)" -eq 1 ] || fail "launches after SIGTERM: $(cat "$work/launches")"
echo "PASS"
