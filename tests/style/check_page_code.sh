#!/usr/bin/env bash
# The page's script (web/page/src, the service worker, the number format's
# worker and what web/ runs under node) and the web tests (tests/web): their
# JSDoc types under tsc's strict checks, or their lint under ESLint's flat
# config.
#   tests/style/check_page_code.sh SOURCE_DIR types|lint|both
# The page's npm packages must be installed (scripts/page_npm_ci.sh).
set -euo pipefail
cd "$1/web"
what=${2:-both}
test -x node_modules/.bin/tsc || { echo "FAIL: run scripts/page_npm_ci.sh first" >&2; exit 1; }
if [ "$what" = types ] || [ "$what" = both ]; then
  node_modules/.bin/tsc -p jsconfig.json
  node_modules/.bin/tsc -p jsconfig.worker.json
  # The web tests' scripts import puppeteer-core, from their own packages.
  PUPPETEER_SKIP_DOWNLOAD=1 ../scripts/page_npm_ci.sh ../tests/web
  node_modules/.bin/tsc -p jsconfig.node.json
  echo "PASS: the page's types"
fi
if [ "$what" = lint ] || [ "$what" = both ]; then
  node_modules/.bin/eslint --max-warnings 0 .
  (cd ../tests/web && ../../web/node_modules/.bin/eslint --max-warnings 0 .)
  echo "PASS: the page's lint"
fi
