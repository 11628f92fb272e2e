#!/usr/bin/env bash
# Measures start-up as the user sees it: from starting brixo to its main window
# mapped (viewable) on a virtual X server, over several runs, with the machine's load.
#   bench/startup_to_window.sh [brixo executable] [runs]
# Defaults: build/package/app/brixo (what scripts/start.sh builds) and 20 runs.
# The launches of the publisher's address go to a stand-in opener, never to a browser.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/package/app/brixo}")
runs=${2:-20}
missing_tool_status=1
source tests/e2e/harness.sh
require_tools Xvfb xev xprop stdbuf
start_xvfb 1024x768

# Every window mapped on the screen is reported by xev as it happens.
exec 4< <(stdbuf -oL xev -root -event substructure)
pids+=($!)

# xev writes a map as two lines; the second names the window and says whether it
# is a menu or tooltip. Sets mapped_window. [SECONDS]: how long to wait, 20 by default.
wait_for_map() {
  local line
  while IFS= read -r -t "${1:-20}" line <&4; do
    [[ $line == MapNotify* ]] && IFS= read -r -t 1 line <&4 || continue
    if [[ $line =~ window\ (0x[0-9a-f]+),\ override\ NO ]]; then
      mapped_window=${BASH_REMATCH[1]}
      return 0
    fi
  done
  return 1
}

# The listener is ready once it reports a window mapped: a second xev's own,
# mapped again until one is reported.
listening=""
for _ in $(seq 20); do
  xev >/dev/null 2>&1 &
  marker=$!
  wait_for_map 1 && listening=yes
  kill "$marker"
  wait "$marker" 2>/dev/null || true
  [ -z "$listening" ] || break
done
[ -n "$listening" ] || fail "xev reported no window mapped"

times=()
for _ in $(seq "$runs"); do
  start=$EPOCHREALTIME
  "${brixo_environment[@]}" "$program" 2>>"$work/brixo.log" &
  brixo_pid=$!
  wait_for_map || fail "no window within 20 s: $(cat "$work/brixo.log")"
  mapped=$EPOCHREALTIME
  xprop -id "$mapped_window" WM_NAME | grep -q '"BRIXO' \
    || fail "the first window mapped is not the main window"
  kill "$brixo_pid"
  wait "$brixo_pid" 2>/dev/null || true
  times+=("$(awk -v a="$start" -v b="$mapped" 'BEGIN { printf "%.0f", (b - a) * 1000 }')")
done

sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "brixo from start to its window mapped, $runs runs: min $(head -n1 <<<"$sorted") ms," \
  "median $(sed -n "$(((runs + 1) / 2))p" <<<"$sorted") ms, max $(tail -n1 <<<"$sorted") ms"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
