#!/usr/bin/env bash
# Usage: check_lintian.sh DEB HARDENING
# Debian's checker must report no error and no warning on the package. Some
# informational tags are faults too: a missing hardening flag or an unneeded
# section. HARDENING says what the build gives: "full", "unoptimised" (no fortified
# calls without the optimiser) or "off" (not asked for: not checked).
set -euo pipefail
deb=$1 hardening=$2

status=0
report=$(lintian --fail-on error,warning --display-info --info "$deb" 2>&1) || status=$?
printf 'lintian %s:\n%s\n' "$(lintian --print-version)" "$report"
[ $status -eq 0 ] || { echo "lintian finds errors or warnings in $deb (above)" >&2; exit 1; }

case $hardening in
  full) faults='hardening-|binary-has-unneeded-section' ;;
  unoptimised) faults='hardening-no-(relro|bindnow|pie)|binary-has-unneeded-section' ;;
  off) faults='binary-has-unneeded-section' ;;
  *) echo "unknown hardening '$hardening'" >&2; exit 2 ;;
esac
if grep -E "^[EWI]: [^ ]+: ($faults)" <<<"$report"; then
  echo "lintian finds the faults above in $deb" >&2
  exit 1
fi
