#!/usr/bin/env bash
# The built brixo under a virtual X server with the openbox window manager:
# every window's frame is centred on the screen at its first showing and kept at
# later ones; at the scales 1, 1.5, 2 and 3 the text grows with the window and
# the logo fills its box scaled like the window, pixel for pixel at scale 1; the
# scaling settings a desktop may use at 144 dots per inch give what the scale
# 1.5 gives. On a 1366x768 laptop at 144 and 120 dots per inch the help window
# fits the screen. The main window is a normal window that the window manager cannot
# maximise and that leaves fullscreen at once; the help and about windows are
# offered neither. The main window destroyed from outside ends the program as a
# log-off does. A window wider than the screen keeps its close button on it.
# Set KEEP_SHOTS=DIR to keep the pictures.
# Usage: scale_and_placement.sh BRIXO SCREEN_MEASURE WINDOW_STATE_REQUEST
set -euo pipefail
brixo=$1 measure=$2 request=$3

source "$(dirname "$0")/harness.sh"
require_tools Xvfb openbox xdotool xprop xwininfo xwd xwdtopnm

stop_screen() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pids=()
}

# start_brixo_at SCALE: the program at that scale; its main window is $main.
start_brixo_at() {
  start_brixo QT_SCALE_FACTOR="$1"
  main=$window
  wait_until 10 "the main window to be framed" is_framed "$main"
}
end_brixo() {
  xdotool windowfocus --sync "$main"
  xdotool key alt+F4
  wait_until 10 "brixo to end on Alt+F4" is_ended "$brixo_pid"
  wait "$brixo_pid" || fail "brixo ended with $?"
}

# A frame wider than the screen keeps its right end, with the close button, on
# it; one taller keeps its title bar. A window is centred again once its frame
# is published.
check_centred() { eventually 10 check_centred_now "$@"; }
check_centred_now() {
  local name=$1 left top width height screen_width screen_height
  read -r left top width height <<<"$(frame_of "$2")"
  screen_width=${screen_size%x*} screen_height=${screen_size#*x}
  local want_left=$(((screen_width - width) / 2)) want_top=$(((screen_height - height) / 2))
  [ "$want_left" -ge 0 ] || want_left=$((screen_width - width))
  [ "$want_top" -ge 0 ] || want_top=0
  echo "   $name frame ${width}x$height at $left,$top on $screen_size (centred: $want_left,$want_top)"
  [ $((left + width)) -le "$screen_width" ] && [ "$top" -ge 0 ] || fail "$name frame at $left,$top: its title bar's right end is off the screen"
  within_one "$left" "$want_left" && within_one "$top" "$want_top" ||
    fail "$name frame at $left,$top, centred is $want_left,$want_top"
}

shoot() {
  xwd -silent -id "$1" | xwdtopnm 2>/dev/null > "$work/$2.ppm"
  [ -z "${KEEP_SHOTS:-}" ] || { mkdir -p "$KEEP_SHOTS"; cp "$work/$2.ppm" "$KEEP_SHOTS/"; }
}
shoot_without_caret() {
  picture_without_caret "$1" "$work/$2.ppm"
  [ -z "${KEEP_SHOTS:-}" ] || { mkdir -p "$KEEP_SHOTS"; cp "$work/$2.ppm" "$KEEP_SHOTS/"; }
}

echo "-- placement by the frame, first and later showings"
for screen in 1280x1024 800x600; do
  start_screen "$screen"
  start_brixo_at 1
  check_centred main "$main"
  help=$(open_from_help_menu s)
  check_centred help "$help"
  first=$(frame_of "$help")
  close_window
  help=$(open_from_help_menu s)
  [ "$(frame_of "$help")" = "$first" ] || fail "help frame moved from $first to $(frame_of "$help")"
  close_window
  about=$(open_from_help_menu a)
  check_centred about "$about"
  close_window
  end_brixo
  stop_screen
done

# ink PICTURE SCALE LEFT TOP WIDTH HEIGHT, the box in logical pixels: prints
# the ink's width, height, columns that hold ink and first letter's height.
ink() {
  local picture=$1 scale=$2 box=() value; shift 2
  for value in "$@"; do box+=("$(awk -v v="$value" -v s="$scale" 'BEGIN { printf "%d", v * s }')"); done
  "$measure" ink "$work/$picture.ppm" "${box[@]}" || fail "no text in $picture at ${box[*]}"
}
# Whether A lies within LOW..HIGH times B.
between() { awk -v a="$1" -v b="$2" -v low="$3" -v high="$4" 'BEGIN { exit !(a >= low * b && a <= high * b) }'; }

# check_text TAG SCALE MAIN_HEIGHT: the captions in the pictures main-TAG,
# help-TAG and about-TAG, at that scale, against their ink at scale 1 (kept
# by the first call, at scale 1): as high as the scale makes them, as wide
# within 15 % (fonts hint differently at each size), their letters not spread
# apart, none cut off.
declare -A at_one
check_text() {
  local tag=$1 scale=$2 caption width height columns width1 height1 columns1 want client_top
  # The main window's client area lies under the menu bar, at its foot.
  client_top=$(awk -v h="$3" -v s="$scale" 'BEGIN { printf "%d", h / s - 169 }')
  declare -A text=(
    [turnsLabel]=$(ink "main-$tag" "$scale" 8 $((client_top + 16)) 232 20)
    [exampleTurnsLabel]=$(ink "main-$tag" "$scale" 440 $((client_top + 16)) 200 20)
    [aboutPanel]=$(ink "about-$tag" "$scale" 8 0 40 14)
    [helpText]=$(ink "help-$tag" "$scale" 2 2 200 24)
  )
  for caption in turnsLabel exampleTurnsLabel aboutPanel helpText; do
    read -r width height columns _ <<<"${text[$caption]}"
    echo "   scale $scale, $caption: ink ${width}x$height, $columns columns"
    if [ "$scale" = 1 ]; then at_one[$caption]="$width $height $columns"; continue; fi
    read -r width1 height1 columns1 <<<"${at_one[$caption]}"
    want=$(awk -v h="$height1" -v s="$scale" 'BEGIN { printf "%d", h * s + 0.5 }')
    within_one "$height" "$want" || fail "$caption at scale $scale: ink $height high, $height1 at scale 1"
    between "$width" "$(awk -v w="$width1" -v s="$scale" 'BEGIN { print w * s }')" 0.85 1.25 ||
      fail "$caption at scale $scale: ink $width wide, $width1 at scale 1"
    between "$columns" "$(awk -v c="$columns1" -v s="$scale" 'BEGIN { print c * s }')" 0.85 1.25 ||
      fail "$caption at scale $scale: letters spread apart, $columns columns of ink, $columns1 at scale 1"
  done
}

# check_logo SCALE: the logo in the about window's picture fills its box scaled
# like the window (311 x 161 times the scale, from 8, 16 times the scale).
check_logo() {
  local scale=$1 want logo
  want=$(awk -v s="$scale" 'BEGIN { printf "%d %d %d %d", 8 * s, 16 * s, 311 * s + 0.5, 161 * s + 0.5 }')
  logo=$("$measure" logo "$work/about-$scale.ppm" "$scale" ${want% * *}) ||
    fail "the logo is not drawn at $scale times its size at scale $scale"
  echo "   scale $scale, logo: LEFT TOP WIDTH HEIGHT $logo"
  [ "$logo" = "$want" ] || fail "logo drawn at $logo, its box scaled is $want"
}

echo "-- text and logo at the scales 1, 1.5 and 2"
start_screen 1800x1400
for scale in 1 1.5 2; do
  start_brixo_at "$scale"
  check_centred main "$main"
  shoot "$main" "main-$scale"
  main_height=$(xwininfo -id "$main" | sed -n 's/.*Height: *//p')
  help=$(open_from_help_menu s)
  check_centred help "$help"
  shoot_without_caret "$help" "help-$scale"
  close_window
  about=$(open_from_help_menu a)
  check_centred about "$about"
  shoot "$about" "about-$scale"
  close_window
  end_brixo

  check_text "$scale" "$scale" "$main_height"
  check_logo "$scale"
done
stop_screen

echo "-- every screen: each window whole on it and centred, its text at the scale the window is drawn at"
check_whole() {
  local left top width height
  read -r left top width height <<<"$(frame_of "$2")"
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le "${screen_size%x*}" ] &&
    [ $((top + height)) -le "${screen_size#*x}" ] ||
    fail "$1 frame ${width}x$height at $left,$top is not wholly on the $screen_size screen"
}
# Each row: the screen, its Xft.dpi ("-" for none), QT_SCALE_FACTOR ("-" for none).
for row in "1366x768 192 -" "1280x720 192 -" "1280x720 144 -" "1366x768 - 3"; do
  read -r size dpi factor <<<"$row"
  start_screen "$size"
  [ "$dpi" = - ] || xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
  if [ "$factor" = - ]; then start_brixo; else start_brixo QT_SCALE_FACTOR="$factor"; fi
  main=$window
  echo "   $size, Xft.dpi $dpi, QT_SCALE_FACTOR $factor"
  check_centred main "$main"
  check_whole main "$main"
  shoot_without_caret "$main" main-fit
  read -r main_width main_height <<<"$(xwininfo -id "$main" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')"
  # The scale the windows are drawn at: the main window's client area is 857 wide at 1.
  scale=$(awk -v w="$main_width" 'BEGIN { printf "%.4f", w / 857 }')
  help=$(open_from_help_menu s)
  check_centred help "$help"
  check_whole help "$help"
  shoot_without_caret "$help" help-fit
  close_window
  about=$(open_from_help_menu a)
  check_centred about "$about"
  check_whole about "$about"
  shoot "$about" about-fit
  close_window
  xdotool type --delay 30 x
  xdotool key Tab Tab Tab Tab Return    # Result with "x" in the turns field: the error box
  error_box=$(window_after "$main")
  eventually 10 check_whole "error box" "$error_box"
  xdotool key Return
  end_brixo
  check_text fit "$scale" "$main_height"
  stop_screen
done

echo "-- the desktop's scaling settings at 144 dots per inch give what the scale 1.5 gives"
# Each row: the screen's Xft.dpi ("-" for none), then the program's variables.
# The first row is the scale 1.5 at 96 dots per inch, the measure of the others.
settings=(
  "- QT_SCALE_FACTOR=1.5"
  "144 QT_SCALE_FACTOR_ROUNDING_POLICY=Round"
  "144 QT_ENABLE_HIGHDPI_SCALING=0"
  "- QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144"
  "- QT_FONT_DPI=144"
)
window_size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
reference=""
for setting in "${settings[@]}"; do
  read -r dpi variables <<<"$setting"
  start_screen 1800x1400
  [ "$dpi" = - ] || xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
  # shellcheck disable=SC2086 # one word a variable
  start_brixo $variables
  main=$window
  shoot "$main" setting
  main_size=$(window_size "$main")
  xdotool type --delay 30 x
  xdotool key Tab Tab Tab Tab Return    # Result with "x" in the turns field: the error box
  error_box=$(window_after "$main")
  wait_until 10 "the error box to be framed" is_framed "$error_box"
  wait_drawn "$error_box" "the error box"
  box_size=$(window_size "$error_box")
  xdotool key Return
  end_brixo
  client_top=$(awk -v h="${main_size#*x}" 'BEGIN { printf "%d", h / 1.5 - 169 }')
  measured="main window $main_size, error box $box_size, turnsLabel ink $(ink setting 1.5 8 $((client_top + 16)) 232 20)"
  stop_screen
  echo "   Xft.dpi $dpi, $variables: $measured"
  [ -n "$reference" ] || reference=$measured
  [ "$measured" = "$reference" ] || fail "$variables at Xft.dpi $dpi: $measured; at the scale 1.5: $reference"
done

scrolled() {
  shoot_without_caret "$1" "help-scrolled-$2"
  ! cmp -s "$work/help-top-$2.ppm" "$work/help-scrolled-$2.ppm"
}
echo "-- the help window on a 1366x768 laptop at 144 and 120 dots per inch: wholly on the screen, its scroll bar's lower arrow within reach"
for dpi in 144 120; do
  start_screen 1366x768
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
  start_brixo
  main=$window
  help=$(open_from_help_menu s)
  check_centred "help at $dpi dots per inch" "$help"
  read -r left top width height <<<"$(frame_of "$help")"
  [ $((top + height)) -le 768 ] || fail "help window at $dpi dots per inch: its frame ends at $((top + height)), below the screen"
  read -r inner_width inner_height <<<"$(xwininfo -id "$help" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')"
  shoot_without_caret "$help" "help-top-$dpi"
  xdotool mousemove --window "$help" $((inner_width - 4)) $((inner_height - 4)) click --repeat 5 1
  wait_until 10 "the help window at $dpi dots per inch to scroll on its scroll bar's lower arrow" \
    scrolled "$help" "$dpi"
  close_window
  end_brixo
  stop_screen
done

echo "-- the window manager's moves: the main window stays a normal window and keeps its frame; no maximise or fullscreen offered for help and about; windows destroyed from outside"
start_screen 1280x1024
start_brixo_at 1
# check_actions NAME WINDOW [FULLSCREEN-ALLOWED]: the window can be moved and
# closed, never maximised; fullscreen only if the third argument says so.
check_actions() {
  local actions
  actions=$(xprop -id "$2" _NET_WM_ALLOWED_ACTIONS)
  echo "   $1: ${actions#*= }"
  [[ "$actions" == *_NET_WM_ACTION_MOVE* && "$actions" == *_NET_WM_ACTION_CLOSE* ]] || fail "$1 window: $actions"
  [[ "$actions" != *MAXIMIZE* ]] || fail "$1 window offers $actions"
  [ -n "${3:-}" ] || [[ "$actions" != *FULLSCREEN* ]] || fail "$1 window offers $actions"
}
# A utility window would leave the taskbar and the window switchers.
main_type=$(xprop -id "$main" _NET_WM_WINDOW_TYPE)
[ "${main_type#*= }" = _NET_WM_WINDOW_TYPE_NORMAL ] || fail "main window: $main_type"
# Openbox offers fullscreen to every normal window: the main window, put into
# a state that stretches it, returns to its own size, frame and place.
check_actions main "$main" fullscreen-allowed
main_frame=$(frame_of "$main")
# Every change of the window's states, as the window manager makes it.
stdbuf -oL xprop -spy -id "$main" _NET_WM_STATE >> "$work/states" &
pids+=($!)
wait_until 10 "xprop to report the main window's states" test -s "$work/states"
# The states went to fullscreen and, on a later change, out of it.
left_fullscreen() { awk '/FULLSCREEN/ { entered = 1; next } entered { left = 1 } END { exit !left }' "$work/states"; }
frame_is() { [ "$(frame_of "$main")" = "$1" ]; }
for states in _NET_WM_STATE_FULLSCREEN "_NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ"; do
  : > "$work/states"
  # shellcheck disable=SC2086 # one word a state
  "$request" "$main" $states || fail "could not request $states"
  # A maximise refused changes nothing: a fullscreen request after it, which
  # the window manager handles after it, shows when it has been handled.
  [ "$states" = _NET_WM_STATE_FULLSCREEN ] || "$request" "$main" _NET_WM_STATE_FULLSCREEN ||
    fail "could not request fullscreen"
  wait_until 10 "the main window to enter fullscreen and leave it after $states" left_fullscreen
  wait_until 10 "the main window's frame to return to $main_frame after $states" frame_is "$main_frame"
  state=$(xprop -id "$main" _NET_WM_STATE)
  state=${state#*= }
  echo "   main, $states requested: states ${state:-none}, frame $(frame_of "$main"), on the way $(sed 's/.*= *//' "$work/states" | tr '\n' ';')"
  [[ "$state" != *FULLSCREEN* && "$state" != *MAXIMIZED* ]] || fail "main window stays $state after $states"
  [ "$(frame_of "$main")" = "$main_frame" ] || fail "main window's frame $(frame_of "$main") after $states, $main_frame before"
done
xdotool windowfocus --sync "$main"
# A help or about window destroyed from outside ends its showing; it opens anew.
for key in s a; do
  shown=$(open_from_help_menu "$key")
  check_actions "window of Ayuda > $key" "$shown"
  xdotool windowclose "$shown"
  wait_active "$main" "the main window after the window of Ayuda > $key was destroyed"
  reopened=$(open_from_help_menu "$key")
  [ "$reopened" != "$shown" ] || fail "Ayuda > $key showed the destroyed window"
  check_actions "window of Ayuda > $key, reopened" "$reopened"
  close_window
done
: > "$work/launches"
xdotool windowclose "$main"
finish
[ ! -s "$work/launches" ] || fail "launches after the window was destroyed: $(cat "$work/launches")"
stop_screen

echo "-- the logo at the scale 3"
start_screen 2700x2000
start_brixo_at 3
about=$(open_from_help_menu a)
shoot "$about" about-3
close_window
end_brixo
check_logo 3
stop_screen
echo PASS
