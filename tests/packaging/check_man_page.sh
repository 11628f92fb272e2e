#!/usr/bin/env bash
# Usage: check_man_page.sh PAGE...   (plain or gzip-compressed)
# Each page must render under groff's and man's warnings without a single message.
set -euo pipefail
for page in "$@"; do
  from_groff=$(gzip -d -c -f "$page" | groff -man -ww -z 2>&1)
  from_man=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  if [ -n "$from_groff$from_man" ]; then
    printf '%s renders with warnings:\n%s\n%s\n' "$page" "$from_groff" "$from_man" >&2
    exit 1
  fi
done
