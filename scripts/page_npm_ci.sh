#!/usr/bin/env bash
# Installs the page's npm packages (web/package.json) from the lock file into
# web/node_modules, from npm's cache where it holds them, so that it works
# offline once they have been fetched. Nothing is done while node_modules
# already holds this lock file's packages.
set -euo pipefail
cd "$(dirname "$0")/../web"
stamp=node_modules/.installed-lock.sha256
wanted=$(sha256sum package-lock.json | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
  exit 0
fi
npm ci --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error
echo "$wanted" > "$stamp"
