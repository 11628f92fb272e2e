#!/usr/bin/env bash
# Takes a picture of the main window under a virtual X server:
#   scripts/screenshot.sh [brixo executable] [output.png]
# Defaults: build/dev/app/brixo and docs/main-window.png. The launches of the
# publisher's address go to a stand-in opener, never to a browser.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/dev/app/brixo}")
output=${2:-docs/main-window.png}

work=$(mktemp -d)
cleanup() {
  [ -n "${brixo_pid:-}" ] && kill "$brixo_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

printf '#!/bin/sh\nexit 0\n' > "$work/xdg-open"
chmod +x "$work/xdg-open"

Xvfb -displayfd 3 -screen 0 1024x300x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

PATH="$work:$PATH" QT_QPA_PLATFORM=xcb "$program" &
brixo_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^BRIXO' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "screenshot: the main window did not appear" >&2; exit 1; }
# Focused as the user sees it at start: Edit1 with its "0" selected.
xdotool windowfocus --sync "$window"
sleep 0.5

mkdir -p "$(dirname "$output")"
xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng > "$output"
echo "screenshot: $output"
