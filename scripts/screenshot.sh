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
require_tools Xvfb xdotool xwd xwdtopnm pnmtopng
start_xvfb 1024x300
# Focused as the user sees it at start: Edit1 with its "0" selected.
start_brixo
sleep 0.2

mkdir -p "$(dirname "$output")"
xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng > "$output"
echo "screenshot: $output"
