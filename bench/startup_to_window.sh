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
for tool in Xvfb xev xprop stdbuf; do
  command -v "$tool" >/dev/null || { echo "startup_to_window: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

printf '#!/bin/sh\nexit 0\n' > "$work/xdg-open"
chmod +x "$work/xdg-open"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "startup_to_window: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# Every window mapped on the screen is reported by xev as it happens.
exec 4< <(stdbuf -oL xev -root -event substructure)
pids+=($!)
sleep 0.5

# xev writes a map as two lines; the second names the window and says whether it
# is a menu or tooltip. Sets mapped_window.
wait_for_map() {
  local line
  while IFS= read -r -t 20 line <&4; do
    [[ $line == MapNotify* ]] && IFS= read -r -t 1 line <&4 || continue
    if [[ $line =~ window\ (0x[0-9a-f]+),\ override\ NO ]]; then
      mapped_window=${BASH_REMATCH[1]}
      return 0
    fi
  done
  return 1
}

times=()
for _ in $(seq "$runs"); do
  start=$EPOCHREALTIME
  env -u BROWSER PATH="$work:$PATH" QT_QPA_PLATFORM=xcb LC_ALL=C "$program" 2>>"$work/brixo.log" &
  brixo=$!
  wait_for_map || { echo "startup_to_window: no window within 20 s" >&2; cat "$work/brixo.log" >&2; exit 1; }
  mapped=$EPOCHREALTIME
  xprop -id "$mapped_window" WM_NAME | grep -q '"BRIXO' \
    || { echo "startup_to_window: the first window mapped is not the main window" >&2; exit 1; }
  kill "$brixo"
  wait "$brixo" 2>/dev/null || true
  times+=("$(awk -v a="$start" -v b="$mapped" 'BEGIN { printf "%.0f", (b - a) * 1000 }')")
done

sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "brixo from start to its window mapped, $runs runs: min $(head -n1 <<<"$sorted") ms," \
  "median $(sed -n "$(((runs + 1) / 2))p" <<<"$sorted") ms, max $(tail -n1 <<<"$sorted") ms"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
