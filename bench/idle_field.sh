#!/usr/bin/env bash
# Measures what a focused field costs doing nothing: the processor time of the
# real program under Xvfb over eight seconds, with the caret blinking (just
# after the last key) and at rest (once it has rested, ten seconds after that
# key), for a field of one
# character and a field of 32767, the most it holds.
#   bench/idle_field.sh [brixo executable] [clipboard_text executable]
# Defaults: build/release/app/brixo and build/release/tests/e2e/e2e_clipboard_text.
set -euo pipefail
cd "$(dirname "$0")/.."
brixo=$(realpath "${1:-build/release/app/brixo}")
clipboard_text=$(realpath "${2:-build/release/tests/e2e/e2e_clipboard_text}")
seconds=8
missing_tool_status=1
source tests/e2e/harness.sh
require_tools Xvfb xdotool
start_xvfb 1024x768

# Processor time of the program in clock ticks (user and system).
ticks() { awk '{ print $14 + $15 }' "/proc/$brixo_pid/stat"; }
per_second=$(getconf CLK_TCK)

printf '%-22s %-10s %s\n' "field" "caret" "processor time in ${seconds} s"
for length in 1 32767; do
  head -c "$length" /dev/zero | tr '\0' 1 > "$work/text"
  "$clipboard_text" --own "$work/text" &
  owner=$!
  wait_until 10 "the clipboard to offer the text" clipboard_starts_with 1
  start_brixo
  xdotool key ctrl+v                     # replaces the selected 0
  for caret in blinking resting; do
    [ "$caret" = resting ] && sleep 3
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    printf '%-22s %-10s %d ms\n' "$length characters" "$caret" $(((after - before) * 1000 / per_second))
  done
  kill "$brixo_pid" "$owner"
  wait "$brixo_pid" "$owner" 2>/dev/null || true
done
