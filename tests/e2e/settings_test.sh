#!/usr/bin/env bash
# The Settings dialog and the F5 key in the real editor under Xvfb.
# First run: Tools > Settings, radius 12 and "2 buttons", OK; the settings file then holds exactly
# its ten lines with the new values. Second run in the same working directory: the dialog shows the
# stored settings; F5 retitles the Oriented button (and F5 again puts it back), and the graph then
# counts as unsaved, so Exit asks before closing: the question's close box, Escape and Cancel do
# nothing, No ends the editor.
# Usage: settings_test.sh ORVANE_BINARY RUNTIME_DIR OUTPUT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$@" Data/Font.bmp

# Top-left corner of a window's client area on the screen: sets WX and WY.
client_origin() {
  eval "$(xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ { print "WX=" $2 + 0 } /Absolute upper-left Y/ { print "WY=" $2 + 0 }')"
}

# click WINDOW X Y: a left click at X,Y inside the window's client area.
click() {
  client_origin "$1"
  xdotool mousemove --sync $((WX + $2)) $((WY + $3)) click 1
}

# crop WINDOW X Y WIDTH HEIGHT FILE: a fresh screenshot of that part of the window's client area.
crop() {
  client_origin "$1"
  import -window root "$E2E_TEMP/screen.png" &&
    convert "$E2E_TEMP/screen.png" -crop "${4}x${5}+$((WX + $2))+$((WY + $3))" +repage "$6"
}

same_picture() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]
}

# The Settings dialog's controls, from its client area's corner. A radio button is ticked when its
# circle is mostly blue.
RADIO2_X=101 RADIO3_X=190 RADIO_Y=31 RADIUS_X=135 RADIUS_Y=117 OK_X=272 CANCEL_X=311 OK_Y=176
ticked() {
  crop "$1" $(($2 - 7)) $((RADIO_Y - 7)) 14 14 "$E2E_TEMP/radio.png"
  convert "$E2E_TEMP/radio.png" -format '%[fx:mean.b - mean.r > 0.15]' info: | grep -q 1
}
radius_field() { crop "$1" $((RADIUS_X - 20)) $((RADIUS_Y - 14)) 40 28 "$2"; }

open_settings() {
  local main
  main=$(window_named "$EDITOR_WINDOW")
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers alt+t
  sleep 0.3
  xdotool key t
  wait_for 10 has_window Settings || fail "Tools > Settings showed no Settings window"
  settings=$(window_named Settings)
  wait_for 10 ticked "$settings" $RADIO3_X || wait_for 10 ticked "$settings" $RADIO2_X ||
    fail "the Settings dialog shows no mouse type (see $E2E_TEMP/screen.png)"
}

exit_editor() {
  xdotool windowactivate --sync "$(window_named "$EDITOR_WINDOW")" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers alt+f
  sleep 0.3
  xdotool key e
}

# --- first run: change the settings and confirm them
start_editor "$binary" "$work"
wait_for 30 has_window "$EDITOR_WINDOW" || fail "no window titled Orvane: $(cat "$E2E_TEMP/editor.err")"
open_settings
ticked "$settings" $RADIO3_X || fail "a fresh editor is not in 3-button mode"
radius_field "$settings" "$E2E_TEMP/radius_8.png"

click "$settings" $RADIUS_X $RADIUS_Y
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 12
click "$settings" $RADIO2_X $RADIO_Y
wait_for 5 ticked "$settings" $RADIO2_X || fail "clicking \"2 buttons\" did not tick it"
wait_for 5 radius_field "$settings" "$E2E_TEMP/radius_12.png"
same_picture "$E2E_TEMP/radius_8.png" "$E2E_TEMP/radius_12.png" && fail "typing 12 did not change the radius field"
import -window root "$output/settings_changed.png"
click "$settings" $OK_X $OK_Y

settings_file="$work/Data/GraphConf.txt"
expected=$(printf '%s\r\n' "# Orvane Configuration File" "#" "#     Use \"#\" for remarks" "" \
  "Mouse_Nb_Buttons 2" "Show_Vertex_ID 1" "Edit_Auto_Refresh 0" "Vertex_Radius 12" \
  "Degree_Relative_Radius 0" "Show_Vertices_Value 0")
file_written() { [ "$(cat "$settings_file" 2>/dev/null)" = "$expected" ]; }
wait_for 10 file_written || fail "after OK the settings file holds: $(cat -A "$settings_file" 2>&1)"
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Settings\$'" || fail "OK left the dialog open"
echo "settings file written: 2 buttons, radius 12"

exit_editor
wait_exit "$EDITOR_PID" 15
[ "$EXIT_STATUS" = 0 ] || fail "File > Exit ended the first run with status $EXIT_STATUS"

# --- second run, same folder: the dialog shows what the file stored
start_editor "$binary" "$work"
wait_for 30 has_window "$EDITOR_WINDOW" || fail "no window titled Orvane on the second run"
open_settings
wait_for 5 ticked "$settings" $RADIO2_X || fail "after a restart \"2 buttons\" is not ticked"
ticked "$settings" $RADIO3_X && fail "after a restart \"3 buttons\" is still ticked"
shows_12() { radius_field "$settings" "$E2E_TEMP/radius_again.png" && same_picture "$E2E_TEMP/radius_12.png" "$E2E_TEMP/radius_again.png"; }
wait_for 5 shows_12 || fail "after a restart the radius field does not show 12 (see $E2E_TEMP/radius_again.png)"
import -window root "$output/settings_restarted.png"
echo "settings survived the restart"
click "$settings" $CANCEL_X $OK_Y
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Settings\$'" || fail "Cancel left the dialog open"

# --- F5 retitles the Oriented button
main=$(window_named "$EDITOR_WINDOW")
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
wait_for 10 sh -c "xdotool getactivewindow | grep -qx $main" || fail "the main window does not become active"
kind_buttons() { crop "$main" 220 25 280 32 "$1"; }
kind_buttons "$E2E_TEMP/kind_before.png"
cp "$E2E_TEMP/kind_before.png" "$output/kind_before.png"
press_f5() {
  xdotool keydown F5
  sleep 0.1  # a few passes, fewer than the ten of the key's lock
  xdotool keyup F5
}
changed_from() { kind_buttons "$E2E_TEMP/kind_now.png" && ! same_picture "$1" "$E2E_TEMP/kind_now.png"; }
same_as() { kind_buttons "$E2E_TEMP/kind_now.png" && same_picture "$1" "$E2E_TEMP/kind_now.png"; }

press_f5
wait_for 5 changed_from "$E2E_TEMP/kind_before.png" || fail "F5 did not retitle the Oriented button"
import -window root "$output/after_f5.png"
cp "$E2E_TEMP/kind_now.png" "$output/kind_after_f5.png"
sleep 0.5  # past the key's lock
press_f5
wait_for 5 same_as "$E2E_TEMP/kind_before.png" || fail "F5 again did not put the Oriented button back"
echo "F5 switches the Oriented button"

# The switch made the graph unsaved, as the title says: Exit asks first. Closing the question,
# Escape and Cancel each leave the editor as it was; No ends it without saving.
wait_for 5 has_window 'Orvane [*]' || fail "after F5 the title does not show the unsaved mark"
ask_exit() {
  exit_editor
  wait_for 10 has_window Warning || fail "Exit after F5 did not ask to save the graph"
  xdotool windowactivate --sync "$(window_named Warning)" >/dev/null 2>&1 || true
  sleep 0.3
}
question_gone_editor_stays() {
  wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Warning\$'" || fail "$1 left the question open"
  sleep 0.5
  kill -0 "$EDITOR_PID" 2>/dev/null || fail "$1 ended the editor"
  has_window 'Orvane [*]' || fail "$1 changed the editor's title"
  echo "$1: nothing happens"
}
ask_exit
import -window root "$output/exit_question.png"
xdotool key --clearmodifiers alt+F4
question_gone_editor_stays "the question's close box"
ask_exit
xdotool key Escape
question_gone_editor_stays "Escape"
ask_exit
answer_question Warning cancel
question_gone_editor_stays "Cancel"
ask_exit
answer_question Warning no
wait_exit "$EDITOR_PID" 15
[ "$EXIT_STATUS" = 0 ] || fail "Exit ended the second run with status $EXIT_STATUS"
echo "Exit after F5 asked to save; No ended the editor"
echo "1 passed, 0 failed"
