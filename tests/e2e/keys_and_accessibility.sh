#!/usr/bin/env bash
# The built brixo under a virtual X server with a window manager (openbox) and
# a private D-Bus session, driven by real key events: selections that outlive
# menu commands, Alt chords that type nothing, the roles, names and labels of
# every node of the windows as AT-SPI reads them, with their modal and focused
# states, a result announced to a screen reader, help and about activated
# through AT-SPI, the empty title of an error report, and an error box
# destroyed from outside, which blocks nothing. A stand-in xdg-open first in
# PATH keeps the publisher's address from reaching a browser.
# Usage: keys_and_accessibility.sh BRIXO CLIPBOARD_TEXT ADDRESS
set -euo pipefail
brixo=$1 clipboard_text=$2 address=$3
here=$(cd "$(dirname "$0")" && pwd)

source "$here/harness.sh"
require_tools Xvfb xdotool xprop openbox dbus-run-session dbus-send
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
in_private_session "$0" "$@"

trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

start_screen 1280x1024
# The accessibility bus, up before the program looks for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
  fail "no accessibility bus"

# start_focused PROGRAM: the program's main window gets the focus, the turns field with its "0" selected.
start_focused() {
  "${brixo_environment[@]}" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" 2>"$work/brixo.log" &
  brixo_pid=$!
  pids+=("$brixo_pid")
  window=$(main_window) || fail "no main window"
  # The window manager maps the window and gives it the focus in its own time.
  for _ in $(seq 100); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
    xdotool windowactivate "$window" 2>/dev/null || true
    sleep 0.1
  done
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || fail "the main window never became active"
  main=$window
}
# Keys that stay within the focused window: the program reads them in order
# before whatever comes after them, a copy or another key. Keys that move the
# focus to another window are followed by a wait for that window.
keys() { xdotool key --delay 60 "$@"; }
# open_window MENU-KEY ITEM-KEY: a help or about window, active, from its menu.
open_window() {
  open_popup "$1" "the menu of $1"
  keys "$2"
  window_after "$window" >/dev/null
}
expect_field() {
  local shown
  shown=$(copied_text)
  [ "$shown" = "$2" ] || fail "$1: the field shows '$shown', expected '$2'"
}
expect_fields() {
  local read
  read=$(/usr/bin/python3 "$here/accessible_fields.py" brixo) || fail "$1: AT-SPI: $read"
  [ "$read" = "$2" ] || fail "$1: AT-SPI reads
$read
expected
$2"
}

# expect_tree WHAT ROLE EXPECTED: the showing windows of that role read node by
# node, in the program named $app on the bus.
app=brixo
expect_tree() {
  local read
  read=$(/usr/bin/python3 "$here/accessible_fields.py" "$app" "$2") || fail "$1: AT-SPI: $read"
  [ "$read" = "$3" ] || fail "$1: AT-SPI reads
$read
expected
$3"
}

main_fields="Vueltas de manivela
Ratio del carrete
Diametro de tambor
Resultado | metros"

echo "-- the help window by its access keys keeps the turns field's selection; Alt+L types nothing into the help text"
start_focused "$brixo"
expect_fields "at start" "$main_fields"
# A frame; empty labels are not shown, and nothing labels them; the example's
# values are labelled by their captions and its button is described as part of
# it; the focus is on the turns field alone.
expect_tree "main window" frame "frame \"$(xdotool getwindowname "$window")\"
  filler \"\"
    panel \"Vueltas\"
      label \"Vueltas de manivela\"
      label \"Ratio del carrete\"
      label \"Diametro de tambor\"
      label \"metros\"
      text \"Vueltas de manivela\" [focused]
      text \"Ratio del carrete\"
      text \"Diametro de tambor\"
      text \"Resultado\" | metros
      push button \"Resultado\"
    push button \"$address\"
    panel \"Ejemplo\"
      label \"Vueltas de manivela\"
      label \"Ratio del carrete\"
      label \"Diametro de tambor\"
      label \"155\" <- Vueltas de manivela
      label \"3,8\" <- Ratio del carrete
      label \"7\" <- Diametro de tambor
      label \"132\" <- Resultado; metros
      label \"metros\"
    push button \"Resultado\" | Ejemplo
  menu bar \"\"
    menu item \"Nuevo\"
    menu item \"Lenguaje/Language/Lingua/Sprache/Langue\"
    menu item \"Ayuda\"
    menu item \"Salir\""
open_window alt+a s
expect_fields "help window" "$main_fields
Ayuda"
# Described by the command that opens it, which tells it from the about
# window of the same title; the focus is on the text, not its viewport too.
expect_tree "help window" dialog "dialog \"$(xdotool getwindowname "$(active_window)")\" | Sobre Brixo [modal]
  filler \"\"
    text \"Ayuda\" [focused]
      filler \"\"
      filler \"\"
        scroll bar \"\""
keys alt+l numbersign Return
help_text=$(copied_text)
[[ "$help_text" == $'#\nESPAÑOL\n'* ]] || fail "the help text begins '${help_text:0:20}' after Alt+L # Enter"
close_window
xdotool type --delay 30 "5"
expect_field "the turns field after the help window" "5"

echo "-- the about window: Alt+A Alt+N types nothing into the credits"
open_window alt+a a
credits=$(copied_text)
keys ctrl+End alt+a alt+n
expect_field "credits after Alt+A Alt+N" "$credits"
expect_fields "about window" "$main_fields
Acerca de..."
# The logo is an image described by the credits' first line.
logo_description=${credits%%$'\n'*}
logo_description=${logo_description#"${logo_description%%[! ]*}"}
[ -n "$logo_description" ] || fail "the credits begin with an empty line"
expect_tree "about window" dialog "dialog \"$(xdotool getwindowname "$(active_window)")\" | Acerca de... [modal]
  filler \"\"
    panel \"Brixo\"
      image \"Brixo\" | $logo_description
      text \"Acerca de...\" [focused]
        filler \"\""
close_window

echo "-- a language command keeps the ratio field's selection"
keys Tab
xdotool type --delay 30 "3,8"
keys shift+Tab Tab
open_popup alt+l "the Lenguaje menu"
keys e
xdotool type --delay 30 "4"
expect_field "the ratio field after Alt+L E" "4"

echo "-- a click on the menu bar keeps the diameter field's selection; Alt+Z types nothing"
keys Tab
xdotool type --delay 30 "7"
keys shift+Tab Tab
before=$(mapped_windows)
xdotool mousemove --window "$window" 120 10 click 1   # opens Lenguaje
wait_until 10 "the Lenguaje menu to open on a click" more_windows_than "$before"
keys Escape Escape                     # closes it, then leaves the menu bar
xdotool type --delay 30 "9"
keys alt+z
expect_field "the diameter field after the menu bar's popup and Alt+Z" "9"

echo "-- accessible names follow the language"
open_popup alt+l "the Lenguaje menu"
keys n
wait_title "$window" "BRIXO v1.1 Program to measure the sent meters by ONDAVERA (*)"
expect_fields "English" "Laps from crank
Ratio of spool
Diameter of the drum
Result | Meters"
open_window alt+h h
expect_fields "English help window" "Laps from crank
Ratio of spool
Diameter of the drum
Result | Meters
Help"
close_window
open_window alt+h a
expect_fields "English about window" "Laps from crank
Ratio of spool
Diameter of the drum
Result | Meters
About Brixo..."
close_window
# What the example's values and button are read with follows the language.
described=$(/usr/bin/python3 "$here/accessible_fields.py" brixo frame | grep -e ' <- ' -e ' | ') || fail "AT-SPI in English"
[ "$described" = '      text "Result" | Meters
      label "155" <- Laps from crank
      label "3,8" <- Ratio of spool
      label "7" <- Diameter of the drum
      label "132" <- Result; Meters
    push button "Result" | Example' ] || fail "AT-SPI reads in English
$described"

echo "-- a result is announced to a screen reader, in the language chosen, while the focus stays on the button"
keys Tab Tab                            # from the diameter field to Result
/usr/bin/python3 "$here/accessible_events.py" brixo 30 > "$work/events" &
pids+=($!)
wait_until 10 "the AT-SPI listener to start" grep -q '^listening$' "$work/events"
# The program learns of a new listener from the bus in its own time: Result until
# the first announcement arrives, each given a second to be announced.
announced() { grep -q '^notification' "$work/events"; }
for _ in $(seq 20); do
  keys Return
  for _ in $(seq 10); do announced && break; sleep 0.1; done
  announced && break
done
announced=$(grep -v '^listening$' "$work/events" | sort -u)
[ "$announced" = 'notification "Result: 5.652 Meters"' ] || fail "announced after Result: '$announced'"
keys shift+Tab
expect_field "the result field, one Shift+Tab from the focused button" "5.652"
keys alt+e
finish

echo "-- help and about activated through AT-SPI: the call returns, then the window shows, described by its command"
start_focused "$brixo"
while read -r command; do
  # A hang, not a slow machine, passes the time limit: the call would return only once the window closed.
  shown=$(timeout 30 /usr/bin/python3 "$here/accessible_action.py" brixo "menu item" "$command" dialog) ||
    fail "$command through AT-SPI: '$shown'"
  [[ "$shown" == "returned"$'\n''showing "BRIXO '*'" | '"$command" ]] || fail "$command through AT-SPI: $shown"
  window_after "$window" >/dev/null
  close_window
done <<'COMMANDS'
Sobre Brixo
Acerca de...
COMMANDS
xdotool type --delay 30 "7"
expect_field "the turns field after both windows" "7"
keys alt+s
finish

echo "-- a program named .hidden reports an error under an empty title"
cp "$brixo" "$work/.hidden"
app=.hidden
start_focused "$work/.hidden"
xdotool type --delay 30 "x"
keys Tab Tab Tab Tab Return             # Result, with "x" in the turns field
box=$(window_after "$window")
names=$(xprop -id "$box" WM_NAME _NET_WM_NAME | sed 's/ *$//')
[ "$names" = 'WM_NAME(STRING) =
_NET_WM_NAME(UTF8_STRING) =' ] || fail "the error box's title: $names"
expect_tree "error box" alert 'alert "Invalid variant type conversion."
  image "Error"
  label "Invalid variant type conversion."
  panel ""
    push button "OK" [focused]'
keys Return
wait_active "$window" "the main window after Enter on the error box"

echo "-- an error box destroyed from outside: the main window takes input again and Alt+F4 ends the program"
keys Return                             # Result again: the button kept the focus
box=$(window_after "$window")
xdotool windowclose "$box"
wait_active "$window" "the main window after the error box was destroyed"
[ -z "$(/usr/bin/python3 "$here/accessible_fields.py" "$app" alert)" ] || fail "AT-SPI still shows the destroyed error box"
keys shift+Tab shift+Tab shift+Tab shift+Tab
xdotool type --delay 30 "12"
expect_field "the turns field after the error box was destroyed" "12"
keys alt+F4
finish
echo "PASS"
