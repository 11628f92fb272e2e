#!/usr/bin/env bash
# The built brixo under a virtual X server with openbox, ended by the signals a
# session sends: TERM, INT and HUP at random moments of start-up, from the
# program's first socket to past the main window's showing, each end with exit
# code 0 and no launch beyond start-up's. Before its first socket a process
# runs the dynamic loader's code, not its own, and gets the default action; the
# X connection is a socket, so the window system has not started before. Under nohup a HUP changes nothing: the
# program goes on and Exit still runs its close handler. The random moments are
# the test's subject, not waits: each is printed, with the seed, to replay.
# Usage: session_signals.sh BRIXO [ROUNDS]
set -euo pipefail
brixo=$1 rounds=${2:-30}

source "$(dirname "$0")/harness.sh"
require_tools Xvfb openbox xdotool xprop

launches() { wc -l < "$work/launches"; }
# A shell runs a program in the background with INT ignored, and the program
# keeps an ignored signal ignored: each round's program gets all three as a
# terminal's job would.
start_catching() {
  "${brixo_environment[@]}" env --default-signal=TERM,INT,HUP "$brixo" 2>>"$work/brixo.log" &
  brixo_pid=$!
  pids+=("$brixo_pid")
}
# The moment the program holds a socket.
await_socket() {
  until ls -l "/proc/$brixo_pid/fd" 2>/dev/null | grep -q 'socket:'; do
    kill -0 "$brixo_pid" 2>/dev/null || fail "brixo ended before its first socket"
  done
}
# await_end WHAT: waits for the program to end; its exit code in $code.
await_end() {
  code=0
  for _ in $(seq 200); do kill -0 "$brixo_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$brixo_pid" 2>/dev/null && fail "$1: brixo did not end"
  wait "$brixo_pid" || code=$?
}

start_screen 1280x1024

echo "-- how long start-up takes, up to the main window shown"
start_catching
await_socket
start=$(date +%s%N)
main_window >/dev/null || fail "no main window"
span=$((($(date +%s%N) - start) / 1000000))
kill -TERM "$brixo_pid"
await_end measure
[ "$code" -eq 0 ] || fail "TERM after start-up: not exit code 0"
echo "   ${span} ms"

seed=${SEED:-$$}
RANDOM=$seed
echo "-- $rounds signals at random moments up to $((span * 5 / 4)) ms (seed $seed)"
signals=(TERM INT HUP)
for round in $(seq "$rounds"); do
  signal=${signals[round % 3]}
  delay=$((RANDOM % (span * 5 / 4 + 1)))
  : > "$work/launches"
  start_catching
  await_socket
  sleep "$(awk -v d="$delay" 'BEGIN { printf "%.3f", d / 1000 }')"
  kill -"$signal" "$brixo_pid"
  await_end "$signal at $delay ms"
  echo "   $signal at $delay ms: exit code $code, $(launches) launches"
  [ "$code" -eq 0 ] || fail "$signal at $delay ms: exit code $code"
  [ "$(launches)" -le 1 ] || fail "$signal at $delay ms: launches $(cat "$work/launches")"
done

echo "-- under nohup a HUP is ignored: Exit still runs the close handler"
: > "$work/launches"
"${brixo_environment[@]}" nohup "$brixo" >/dev/null 2>>"$work/brixo.log" &
brixo_pid=$!
pids+=("$brixo_pid")
main=$(main_window) || fail "no main window"
for _ in $(seq 100); do [ "$(launches)" -ge 1 ] && break; sleep 0.1; done
kill -HUP "$brixo_pid"
xdotool windowfocus --sync "$main" 2>/dev/null || fail "the main window is gone after a HUP under nohup"
xdotool key alt+s                       # Salir
await_end "Exit after HUP"
[ "$code" -eq 0 ] || fail "Exit after HUP: not exit code 0"
[ "$(launches)" -eq 2 ] || fail "under nohup, HUP then Exit: launches $(cat "$work/launches")"
echo PASS
