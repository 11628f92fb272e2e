#!/usr/bin/env bash
# Installs the npm packages of a folder's package.json from its lock file into
# its node_modules, from npm's cache where it holds them, so that it works
# offline once they have been fetched:
#   scripts/page_npm_ci.sh [folder]      (default: the page's, web/)
# Nothing is done while node_modules already holds what this lock file and
# package.json name; `npm ci` itself refuses a lock file that disagrees with
# package.json.
set -euo pipefail
cd "${1:-$(dirname "$0")/../web}"
stamp=node_modules/.installed-lock.sha256
wanted=$(cat package.json package-lock.json | sha256sum | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
  exit 0
fi
npm ci --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error
echo "$wanted" > "$stamp"
