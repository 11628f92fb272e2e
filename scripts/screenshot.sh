#!/usr/bin/env bash
# Takes a picture of the main window under a virtual X server:
#   scripts/screenshot.sh [brixo executable] [output.png]
# Defaults: build/dev/app/brixo and docs/main-window.png. The launches of the
# publisher's address go to a stand-in opener, never to a browser.
set -euo pipefail
cd "$(dirname "$0")/.."
brixo=$(realpath "${1:-build/dev/app/brixo}")
output=${2:-docs/main-window.png}

missing_tool_status=1
source tests/e2e/harness.sh
require_tools Xvfb xdotool xwd xwdtopnm pamsumm pnmtopng
start_xvfb 1024x300
# Focused as the user sees it at start: the turns field with its "0" selected.
start_brixo
sleep 0.2

mkdir -p "$(dirname "$output")"
picture_without_caret "$window" "$work/main-window.ppm"
pnmtopng < "$work/main-window.ppm" > "$output"
echo "screenshot: $output"
