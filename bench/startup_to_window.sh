#!/usr/bin/env bash
# Measures start-up as the user sees it: from starting brixo to its main window
# mapped (viewable) on a virtual X server, and the resident memory then, over
# several runs, with the machine's load.
#   bench/startup_to_window.sh [brixo executable] [runs] [other executable...]
# Defaults: build/package/app/brixo (what scripts/start.sh builds) and 20 runs.
# With other executables (an older brixo, bench_bare_window) the runs go in
# turns, one of each per round, so that a change in the machine's load falls on
# all alike; each median is then also given as a ratio to the last one's.
# The launches of the publisher's address go to a stand-in opener, never to a browser.
set -euo pipefail
cd "$(dirname "$0")/.."
programs=("$(realpath "${1:-build/package/app/brixo}")")
runs=${2:-20}
for other in "${@:3}"; do
  programs+=("$(realpath "$other")")
done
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

# One start of $1 to its window mapped; sets elapsed (ms) and resident (kB).
measure() {
  local start mapped brixo_pid
  start=$EPOCHREALTIME
  "${brixo_environment[@]}" "$1" 2>>"$work/brixo.log" &
  brixo_pid=$!
  wait_for_map || fail "no window within 20 s: $(cat "$work/brixo.log")"
  mapped=$EPOCHREALTIME
  resident=$(awk '/^VmRSS:/ { print $2 }' "/proc/$brixo_pid/status")
  xprop -id "$mapped_window" WM_NAME | grep -q '"BRIXO' \
    || fail "the first window mapped is not the main window"
  kill "$brixo_pid"
  wait "$brixo_pid" 2>/dev/null || true
  elapsed=$(awk -v a="$start" -v b="$mapped" 'BEGIN { printf "%.0f", (b - a) * 1000 }')
}

median() {
  sort -n | sed -n "$(((runs + 1) / 2))p"
}

declare -A times residents
for _ in $(seq "$runs"); do
  for index in "${!programs[@]}"; do
    measure "${programs[index]}"
    times[$index]+="$elapsed "
    residents[$index]+="$resident "
  done
done

last=$((${#programs[@]} - 1))
last_time=$(tr ' ' '\n' <<<"${times[$last]}" | sed '/^$/d' | median)
last_resident=$(tr ' ' '\n' <<<"${residents[$last]}" | sed '/^$/d' | median)
for index in "${!programs[@]}"; do
  sorted=$(tr ' ' '\n' <<<"${times[$index]}" | sed '/^$/d' | sort -n)
  time=$(median <<<"$sorted")
  resident=$(tr ' ' '\n' <<<"${residents[$index]}" | sed '/^$/d' | median)
  echo "${programs[index]} from start to its window mapped, $runs runs: min $(head -n1 <<<"$sorted") ms," \
    "median $time ms, max $(tail -n1 <<<"$sorted") ms; resident then, median $resident kB"
  if ((${#programs[@]} > 1 && index < last)); then
    awk -v t="$time" -v lt="$last_time" -v r="$resident" -v lr="$last_resident" \
      'BEGIN { printf "  ratio of medians to the last: time x%.2f, resident x%.2f\n", t / lt, r / lr }'
  fi
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
