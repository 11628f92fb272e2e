#!/usr/bin/env bash
# Usage: check_man_page.sh PAGE
# The page must render under groff's and man's warnings without a single message.
set -euo pipefail
page=$1
messages=$(groff -man -ww -z "$page" 2>&1)
messages+=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
if [ -n "$messages" ]; then
  printf '%s renders with warnings:\n%s\n' "$page" "$messages" >&2
  exit 1
fi
