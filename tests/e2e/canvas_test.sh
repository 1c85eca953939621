#!/usr/bin/env bash
# Drawing and editing on the editor's canvas under Xvfb, driven with xdotool: a middle click makes a
# vertex, a right drag from the selected vertex makes arcs, a left drag moves a vertex, a rubber band
# selects a group that a left drag then moves as one, a press right after a click still drags, and
# Delete, Ctrl+Z, Ctrl+Y and Ctrl+S act on the graph.
# After each step the canvas is checked in a
# screenshot and the text view's scratch file TempText.tgf for the graph's text; every check polls
# until it holds or times out. All failed checks are listed before the script ends.
# Usage: canvas_test.sh ORVANE_BINARY RUNTIME_DIR OUTPUT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$@" Data/Font.bmp

source "$(dirname "$0")/canvas_lib.sh"

# Smallest value of one channel (R, G or B) in a WIDTHxHEIGHT region at X,Y.
channel_minimum() {
  convert "$SHOT" -crop "${2}x${3}+${4}+${5}" +repage -channel "$1" -separate \
    -format '%[fx:int(255 * minima)]' info:
}

# Lines are checked at canvas pixels, where the editor puts the vertices (pointer x - 2, y + 2).
# A black line crosses the 5 x 5 pixels around X,Y: dark in blue, which the blue squares, the pale
# guide line and the white canvas are not.
black_line_at() {
  [ "$(channel_minimum B 5 5 $(($1 - 2)) $(($2 - 2)))" -lt 120 ]
}

white_at() {  # white_at X Y: nothing drawn around canvas pixel X,Y
  [ "$(region_minimum "$SHOT" 5 5 $(($1 - 2)) $(($2 - 2)))" -ge 250 ]
}

empty_canvas() {
  local x y w h
  read -r x y w h < <(window_geometry "$canvas")
  [ "$(region_minimum "$SHOT" "$w" "$h" 0 0)" -ge 250 ]
}

# --- the text view's scratch file, line ends aside
text_is() {  # text_is EXPECTED (with its final line end)
  cmp -s <(tr -d '\r' <"$work/TempText.tgf") <(printf '%s' "$1")
}

text_check() {  # text_check DESCRIPTION EXPECTED
  check "$1" 10 text_is "$2"
  text_is "$2" || echo "  TempText.tgf holds: $(od -An -c "$work/TempText.tgf" | tr -s ' ' | head -c 300)" >&2
}

start_editor_on_canvas
wait_for 20 shows start empty_canvas || fail "the canvas is not white at start (see $output/start.png)"
read -r _ _ canvas_width canvas_height < <(window_geometry "$canvas")
[ "$canvas_width" -gt 520 ] && [ "$canvas_height" -gt 420 ] ||
  fail "the canvas is ${canvas_width}x${canvas_height}, too small for this test"

# --- 1. A middle click makes vertex 1 under the pointer.
step1() { exact_square 100 100 "$VERTEX"; }
click 2 100 100
check "middle click: a vertex square at the pointer" 10 shows step1 step1
editor_alive
text_check "middle click: the text view shows vertex 1" $'1\n#\n'

# --- 2. Vertex 2, then vertex 1 selected, then a right drag from vertex 1 over vertex 2. The press
# on the selected vertex itself makes a self-loop on it; sweeping over vertex 2 makes the arc 1-2.
step2_vertex2() { square 100 100 "$VERTEX" && exact_square 250 150 "$VERTEX"; }
click 2 250 150
check "middle click: a second vertex" 10 shows step2-vertex2 step2_vertex2

step2_selected() { square 100 100 "$SELECTED" && square 250 150 "$VERTEX" && white_at 173 127; }
click 1 100 100
check "left click: vertex 1 turns the selected colour" 10 shows step2-selected step2_selected

# The arc's midpoint is (173, 127); the self-loop's circle of radius 16 is centred 16 pixels up and
# left of vertex 1 at (98, 102), so its leftmost point is near (66, 86).
step2() { black_line_at 173 127 && black_line_at 66 86 && square 250 150 "$VERTEX"; }
press_and_move 3 100 100 250 150
hold_until step2-held step2
xdotool mouseup 3
point 300 450
check "right drag: a black line between the squares and a self-loop" 10 shows step2 step2
editor_alive
text_check "right drag: the text view shows arcs 1-1 and 1-2" $'1\n2\n#\n1 1 1;\n1 2 1;\n'

# --- 3. A left drag takes vertex 2 from (250, 150) to (400, 300); the arc follows it.
step3() {
  square 400 300 "$SELECTED" && no_square 250 150 && black_line_at 248 202 && white_at 173 127
}
press_and_move 1 250 150 400 300
hold_until step3-held step3
xdotool mouseup 1
check "left drag: vertex 2 at its new place, its old place white" 10 shows step3 step3
editor_alive
text_check "left drag: the text view is unchanged" $'1\n2\n#\n1 1 1;\n1 2 1;\n'

# --- 4. Vertex 3 outside the band, a band around vertices 1 and 2, then a drag of vertex 1.
# Vertex 2 is still selected, so the pale guide line runs from it to the pointer, over the new square.
step4_vertex3() { square 500 100 "$VERTEX" && square 400 300 "$SELECTED"; }
click 2 500 100
check "middle click: a third vertex" 10 shows step4-vertex3 step4_vertex3
text_check "middle click: the text view shows vertex 3" $'1\n2\n3\n#\n1 1 1;\n1 2 1;\n'

# While the button is held: the band's pale fill, and its blue left side at x = 58 (pointer x 60,
# less 2) straddling pixels 57 and 58.
band_drawn() {
  [ "$(colour_share "$SHOT" 20 20 250 150 "$BAND_FILL")" -ge 90 ] &&
    [ "$(channel_minimum R 2 20 57 200)" -lt 170 ] && [ "$(channel_minimum B 2 20 57 200)" -ge 245 ]
}
group_selected() {
  square 100 100 "$SELECTED" && square 400 300 "$SELECTED" && square 500 100 "$VERTEX" &&
    [ "$(region_minimum "$SHOT" 20 20 250 150)" -ge 250 ]
}
# The band selects in the first pass after the release; the button code stays recorded until the
# pointer moves, so each further pass is a left pass again, and one with no vertex under the pointer
# would empty the group (unless the pointer moved in exactly the pass after the release, which
# xdotool cannot aim at). Ending the band 5 pixels past vertex 2 keeps the group: those passes grab
# vertex 2, a member, and the group stays.
press_and_move 1 60 60 405 305 20
check "rubber band: drawn while the button is held" 10 shows step4-band band_drawn
xdotool mouseup 1
check "rubber band: vertices 1 and 2 selected, vertex 3 not" 10 shows step4-selected group_selected
point 300 450
check "rubber band: the group stays once the pointer moves" 10 shows step4-moved group_selected
editor_alive

# Vertex 1 from (100, 100) to (160, 180): vertex 2 moves by the same (60, 80), vertex 3 stays.
step4() {
  square 160 180 "$SELECTED" && square 460 380 "$SELECTED" && square 500 100 "$VERTEX" &&
    no_square 100 100 && no_square 400 300
}
press_and_move 1 100 100 160 180
hold_until step4-held step4
xdotool mouseup 1
check "group drag: vertices 1 and 2 moved together, vertex 3 in place" 10 shows step4 step4
editor_alive
text_check "group drag: the text view is unchanged" $'1\n2\n3\n#\n1 1 1;\n1 2 1;\n'

# --- 5. A click on vertex 3, then at once a press on it and a drag: the second press comes within
# the double-click time, and must still reach the canvas as a press.
step5() { square 520 250 "$SELECTED" && no_square 500 100; }
point 500 100
sleep 0.1
xdotool click 1
sleep 0.05
xdotool mousedown 1
for i in $(seq 1 30); do  # in steps of 5 pixels, as press_and_move moves
  point $((500 + 2 * i / 3)) $((100 + 5 * i))
  sleep 0.02
done
hold_until step5-held step5
xdotool mouseup 1
check "a press right after a click: the vertex is dragged" 10 shows step5 step5
editor_alive

# --- 6. Undo and redo. Delete with vertex 3 selected removes it; Ctrl+Z three times brings it back,
# then undoes the drag of step 5, then the group drag of step 4; Ctrl+Y redoes the group drag;
# Ctrl+S asks for a name and writes the file.
key() {
  sleep 0.2
  xdotool key --clearmodifiers "$1"
}
point 300 450
key Delete
step6_deleted() { no_square 520 250 && square 160 180 "$VERTEX" && square 460 380 "$VERTEX"; }
check "Delete: vertex 3 gone" 10 shows step6-deleted step6_deleted
text_check "Delete: the text view shows two vertices" $'1\n2\n#\n1 1 1;\n1 2 1;\n'
key ctrl+z
step6_undo1() { square 520 250 "$VERTEX" && square 160 180 "$VERTEX"; }
check "Ctrl+Z: vertex 3 back" 10 shows step6-undo1 step6_undo1
text_check "Ctrl+Z: the text view shows vertex 3 again" $'1\n2\n3\n#\n1 1 1;\n1 2 1;\n'
key ctrl+z
step6_undo2() { square 500 100 "$VERTEX" && no_square 520 250; }
check "Ctrl+Z again: vertex 3 back where step 5 took it from" 10 shows step6-undo2 step6_undo2
key ctrl+z
step6_undo3() { square 100 100 "$VERTEX" && square 400 300 "$VERTEX" && no_square 160 180 && square 500 100 "$VERTEX"; }
check "Ctrl+Z a third time: the group back before its drag" 10 shows step6-undo3 step6_undo3
key ctrl+y
step6_redo() { square 160 180 "$VERTEX" && square 460 380 "$VERTEX" && no_square 100 100 && square 500 100 "$VERTEX"; }
check "Ctrl+Y: the group drag again" 10 shows step6-redo step6_redo
key ctrl+s
wait_for 15 has_window Save || fail "Ctrl+S showed no Save dialog"
type_path Save "$work/Saved/Undone.tgf"
saved_holds() { [ -f "$work/Saved/Undone.tgf" ] && cmp -s <(tr -d '\r' <"$work/Saved/Undone.tgf") <(printf '%s' "$1"); }
check "Ctrl+S: the graph written" 15 saved_holds $'1\n2\n3\n#\n1 1 1;\n1 2 1;\n'
check "Ctrl+S: the title names the file" 10 has_window 'Orvane - Undone[.]tgf'
editor_alive

read -r x y w h < <(window_geometry "$main")
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$output/window.png"
echo "screenshots: $output/step*.png, the whole window in $output/window.png"
report_checks
