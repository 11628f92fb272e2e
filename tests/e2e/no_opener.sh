#!/usr/bin/env bash
# The built brixo on a system without xdg-open (xdg-utils not installed): the
# launch at start and the one at close open nothing, and the program says why
# once on standard error, in its own words rather than Qt's.
# Usage: no_opener.sh BRIXO ADDRESS
set -euo pipefail
brixo=$1 address=$2

source "$(dirname "$0")/harness.sh"
require_tools Xvfb openbox xdotool xprop
start_screen 800x600
mkdir "$work/no-opener"
# Qt's own note about a missing runtime folder would be the only other output.
mkdir -m 700 "$work/runtime"

start_brixo PATH="$work/no-opener" XDG_RUNTIME_DIR="$work/runtime" 2>"$work/stderr"
for _ in $(seq 50); do [ -s "$work/stderr" ] && break; sleep 0.1; done
xdotool key alt+F4
finish

expected="brixo: cannot open $address: xdg-open, which opens web addresses in the desktop's browser,\
 is not installed (it comes with the xdg-utils package)"
[ "$(cat "$work/stderr")" = "$expected" ] || fail "standard error after start and close:
$(cat "$work/stderr")
expected the one line
$expected"
[ ! -s "$work/launches" ] || fail "an opener ran: $(cat "$work/launches")"
echo "PASS"
