#!/usr/bin/env bash
# Retakes the README's pictures of the web edition: the page test, run on the
# web build's site, takes them on its way at 857 and 360 pixels (the window,
# the phone, the kit with a calibrated reel, the estimate under the result and
# an import's report):
#   scripts/web_screenshots.sh [web build folder] [output folder]
# Defaults: build/web and docs. Build first: cmake --build --preset web.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/web}")
output=$(realpath "${2:-docs}")
scripts/page_npm_ci.sh "$build/tests/web/npm"
cd "$build/tests/web/npm"
PUPPETEER_SKIP_DOWNLOAD=1 node page_test.mjs "$build/web/site" "$output"
echo "screenshots: $output/web-*.png"
