#!/usr/bin/env bash
# Starts the built brixo with no usable display: each way ends with the plain
# message and exit 1, not Qt's abort. The offscreen platform still starts.
# Usage: no_display.sh BRIXO
set -uo pipefail
brixo=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat > "$work/xdg-open" <<STANDIN
#!/bin/sh
echo "\$*" >> "$work/launches"
STANDIN
chmod +x "$work/xdg-open"
clean_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION
  -u BROWSER PATH="$work:$PATH")

# case name | extra environment
cases=(
  "nothing names a display|"
  "DISPLAY names a display that is not there|DISPLAY=:65001"
  "QT_QPA_PLATFORM=xcb without DISPLAY|QT_QPA_PLATFORM=xcb"
)
for row in "${cases[@]}"; do
  name=${row%%|*} extra=${row#*|}
  code=0
  "${clean_env[@]}" $extra "$brixo" >"$work/out" 2>"$work/err" </dev/null || code=$?
  [ "$code" -eq 1 ] || fail "$name: exit code $code, stderr: $(cat "$work/err")"
  grep -q "^brixo: no graphical display is available" "$work/err" || fail "$name: stderr: $(cat "$work/err")"
  grep -q "Reinstalling" "$work/err" && fail "$name: Qt's abort text: $(cat "$work/err")"
  [ -s "$work/launches" ] && fail "$name: the address was opened"
  echo "ok: $name"
done

# Offscreen needs no display: start-up gets as far as opening the address,
# which that platform declines with a note on stderr.
"${clean_env[@]}" QT_QPA_PLATFORM=offscreen "$brixo" >/dev/null 2>"$work/err" &
pid=$!
started() { grep -q "openUrl" "$work/err"; }
for _ in $(seq 200); do started && break; kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
started || fail "offscreen: did not start: $(cat "$work/err")"
kill -TERM "$pid"
code=0
wait "$pid" || code=$?
pid=
[ "$code" -eq 0 ] || fail "offscreen: exit code $code after SIGTERM"
echo "ok: QT_QPA_PLATFORM=offscreen starts without a display"
