#!/usr/bin/env bash
# Usage: expect_silent.sh COMMAND [ARG...]
# Passes when COMMAND succeeds without printing anything (validators print their warnings).
set -uo pipefail
output=$("$@" 2>&1)
status=$?
if [ $status -ne 0 ] || [ -n "$output" ]; then
  printf '%s\n' "$output" >&2
  echo "'$*' exited with $status and the output above" >&2
  exit 1
fi
