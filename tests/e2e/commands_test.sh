#!/usr/bin/env bash
# The file commands and the text view in the real editor under Xvfb: File > Load of an example by
# typing its path in the Open dialog, then the text view and the scratch file show its TGF text;
# new text typed into the view and Update Graph change the graph, the panels and the canvas; Save As
# writes the graph and its ".Coord" companion; Exit with unsaved changes asks "Warning", and No ends
# the editor with status 0 without writing anything.
# Usage: commands_test.sh ORVANE_BINARY RUNTIME_DIR OUTPUT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$@" Saved/House.tgf

# A screenshot of the whole screen, kept in the output folder.
shot() {
  import -window root "$output/$1.png"
}

# crop SHOT X Y WIDTH HEIGHT OUT: part of the main window's client area in a screenshot.
crop() {
  convert "$output/$1.png" -crop "${4}x${5}+$((WX + $2))+$((WY + $3))" +repage "$E2E_TEMP/$6.png"
}

differ() {
  [ "$(compare -metric AE "$E2E_TEMP/$1.png" "$E2E_TEMP/$2.png" null: 2>&1 || true)" != 0 ]
}

# Replaces the text view's text with the lines on standard input and presses Update Graph.
type_into_view() {
  click_text_view
  xdotool key --clearmodifiers ctrl+a
  local first=1 line
  while IFS= read -r line; do
    [ $first = 1 ] || xdotool key Return
    first=0
    xdotool type --delay 30 "$line"
  done
  press_update_graph
}

start_editor "$binary" "$work"
wait_for 30 has_window "$EDITOR_WINDOW" || fail "no window titled Orvane: $(cat "$E2E_TEMP/editor.err")"
main=$(window_named "$EDITOR_WINDOW")
activate_main
sleep 1
client_geometry "$main"
shot start

# --- File > Load, typing the example's whole path
file_menu l
type_path Open "$work/Saved/House.tgf"
wait_for 15 cmp -s "$work/TempText.tgf" "$runtime/Saved/House.tgf" ||
  fail "after the load the scratch file does not hold House.tgf: $(cat -A "$work/TempText.tgf")"
sleep 0.5
shot loaded
client_geometry "$main"
# The canvas (right of the text view and its button) shows the graph's dark lines and squares.
canvas_x=$((WW / 3 + 40))
[ "$(region_minimum "$output/loaded.png" $((WW - canvas_x - 10)) $((WH - 120)) $((WX + canvas_x)) $((WY + 60)))" -lt 128 ] ||
  fail "the canvas shows no graph after the load (see $output/loaded.png)"
crop start 0 50 180 200 view_start
crop loaded 0 50 180 200 view_loaded
differ view_start view_loaded || fail "the text view did not change with the load (see $output/loaded.png)"
echo "load: TempText.tgf holds House.tgf; screenshot $output/loaded.png"

# --- new text in the view, Update Graph, and the automatic refresh that renumbers it
type_into_view <<'TEXT'
7 Alpha
9 "B, b"
5 C
#
1 2; a road
2 3 7;
TEXT
updated=$'1 Alpha\r\n2 "B, b"\r\n3 C\r\n#\r\n1 2 1;\r\n2 3 7;\r\n'
wait_for 15 holds "$work/TempText.tgf" "$updated" ||
  fail "after Update Graph the scratch file holds: $(cat -A "$work/TempText.tgf")"
sleep 0.5
shot updated
client_geometry "$main"
crop loaded $((WW / 3 + 40)) 60 $((WW * 2 / 3 - 50)) $((WH - 120)) canvas_loaded
crop updated $((WW / 3 + 40)) 60 $((WW * 2 / 3 - 50)) $((WH - 120)) canvas_updated
differ canvas_loaded canvas_updated || fail "the canvas did not change with the update (see $output/updated.png)"
# The Graph and Selected Vertex panels sit below the text view; their counts change.
crop loaded 0 $((WH - 170)) 190 170 panels_loaded
crop updated 0 $((WH - 170)) 190 170 panels_updated
differ panels_loaded panels_updated || fail "the panels did not change with the update (see $output/updated.png)"
echo "update: the view renumbered, canvas and panels changed; screenshot $output/updated.png"

# --- File > Save As, a name without extension
file_menu a
type_path Save "$work/Saved/Edited"
wait_for 15 holds "$work/Saved/Edited.tgf" "$updated" || fail "Save As wrote no Edited.tgf"
# The vertices kept House's first three places; the flags stayed those of House.
wait_for 5 holds "$work/Saved/Edited.tgf.Coord" $';/Coords\r\n0 0\r\n220 400\r\n400 400\r\n400 220\r\n' ||
  fail "Save As wrote a wrong coordinates file: $(cat -A "$work/Saved/Edited.tgf.Coord" 2>&1)"
wait_for 5 has_window 'Orvane - Edited[.]tgf' || fail "after Save As the title does not name Edited.tgf"
echo "save as: Saved/Edited.tgf and Saved/Edited.tgf.Coord, named in the title"

# --- one more edit, then Exit: the question, answered No
type_into_view <<'TEXT'
1
2
3
4 D
#
3 4;
TEXT
wait_for 15 holds "$work/TempText.tgf" $'1\r\n2\r\n3\r\n4 D\r\n#\r\n3 4 1;\r\n' ||
  fail "the second update did not reach the scratch file: $(cat -A "$work/TempText.tgf")"
wait_for 5 has_window 'Orvane - Edited[.]tgf [*]' || fail "after the edit the title shows no unsaved mark"

# --- Save As over an existing graph: the dialog asks first, and No writes nothing
house_before=$(cat "$work/Saved/House.tgf" "$work/Saved/House.tgf.Coord")
file_menu a
wait_for 15 has_window Save || fail "no Save dialog"
xdotool windowactivate --sync "$(window_named Save)" >/dev/null 2>&1 || true
sleep 0.5
xdotool key --clearmodifiers ctrl+a
sleep 0.3
xdotool type --delay 20 "$work/Saved/House.tgf"
sleep 0.5
xdotool key Return
sleep 1.5
shot overwrite_question
xdotool key Escape  # the question whether to replace House.tgf: No
sleep 1
has_window Save || fail "declining to replace the file closed the Save dialog (see $output/overwrite_question.png)"
xdotool windowactivate --sync "$(window_named Save)" >/dev/null 2>&1 || true
xdotool key Escape  # and the dialog itself
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Save\$'" || fail "the Save dialog did not close"
sleep 0.5
[ "$(cat "$work/Saved/House.tgf" "$work/Saved/House.tgf.Coord")" = "$house_before" ] ||
  fail "declining to replace House.tgf still wrote it"
has_window 'Orvane - Edited[.]tgf [*]' || fail "declining to replace a file changed the graph's file or mark"
echo "save as over House.tgf: asked, declined, nothing written; screenshot $output/overwrite_question.png"

file_menu e
wait_for 10 has_window Warning || fail "Exit with unsaved changes asked nothing"
shot question
answer_question Warning no
wait_exit "$EDITOR_PID" 15
[ "$EXIT_STATUS" = 0 ] || fail "answering No ended the editor with status $EXIT_STATUS"
holds "$work/Saved/Edited.tgf" "$updated" || fail "answering No still wrote the graph"
echo "exit: Warning answered No, status 0, nothing written"
echo "1 passed, 0 failed"
