#!/usr/bin/env bash
# The built brixo with accessibility on, under a private session and
# accessibility bus, left by its Exit key (Alt+S) again and again: every round
# ends with exit code 0. Under AddressSanitizer a leak at the end fails the
# round, so the rounds show that no leak comes and goes with timing.
# Usage: keyed_exit.sh BRIXO [ROUNDS]
set -euo pipefail
brixo=$1 rounds=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)

source "$here/harness.sh"
require_tools Xvfb xdotool xprop openbox dbus-run-session dbus-send
in_private_session "$0" "$@"

start_screen 1280x1024
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
  fail "no accessibility bus"

for round in $(seq "$rounds"); do
  : > "$work/launches"
  start_brixo QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  for _ in $(seq 100); do [ -s "$work/launches" ] && break; sleep 0.1; done
  xdotool key alt+s                     # Salir
  finish
  echo "   round $round: exit code 0"
done
echo PASS
