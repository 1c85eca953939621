#!/usr/bin/env bash
# Every byte of the vertex values survives the text view of the real editor under Xvfb: a graph
# whose values hold Latin-1, UTF-8, a UTF-8 character cut short, a control byte and a NUL is loaded,
# Update Graph is pressed without an edit, and Save As writes exactly the bytes that were loaded.
# Usage: encoding_test.sh ORVANE_BINARY RUNTIME_DIR OUTPUT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$@" Saved/House.tgf

graph="$work/Saved/Bytes.tgf"
printf '1 caf\351\r\n2 caf\303\251\r\n3 a\001b\r\n4 abcdefghi\303\r\n5 x\000y\r\n6 plain\r\n#\r\n1 2 1;\r\n2 3 1;\r\n5 6 4;\r\n' >"$graph"
printf ';/Coords\r\n0 1\r\n100 100\r\n200 100\r\n300 100\r\n100 200\r\n200 200\r\n300 200\r\n' >"$graph.Coord"

# The scratch file's modification time, to the nanosecond. (Its inode would not do: each write is a
# new file, and the refresh's may well reuse the inode the update's file freed.)
modified() { stat -c %y "$1" 2>/dev/null; }

start_editor "$binary" "$work"
wait_for 30 has_window "$EDITOR_WINDOW" || fail "no window titled Orvane: $(cat "$E2E_TEMP/editor.err")"
activate_main
sleep 1

file_menu l
type_path Open "$graph"
wait_for 15 cmp -s "$work/TempText.tgf" "$graph" ||
  fail "after the load the scratch file does not hold Bytes.tgf: $(cat -A "$work/TempText.tgf")"
sleep 0.5
import -window root "$output/encoding_loaded.png"

# Update Graph with no edit: the view's text is written to the scratch file (a new file each time)
# and loaded, and the refresh that follows writes the graph there again.
before=$(modified "$work/TempText.tgf")
click_text_view
press_update_graph
wait_for 15 sh -c "[ \"\$(stat -c %y '$work/TempText.tgf')\" != '$before' ]" || fail "Update Graph wrote nothing"
sleep 1
has_window "Update Error" && fail "Update Graph refused the view's text"

file_menu a
type_path Save "$work/Saved/Out"
wait_for 15 test -s "$work/Saved/Out.tgf.Coord" || fail "Save As wrote no Out.tgf"
cmp "$graph" "$work/Saved/Out.tgf" ||
  fail "the saved values differ from the loaded ones: $(od -c "$work/Saved/Out.tgf" | head -n 8)"
cmp "$graph.Coord" "$work/Saved/Out.tgf.Coord" || fail "the saved positions differ: $(cat -A "$work/Saved/Out.tgf.Coord")"
echo "encoding: Latin-1, UTF-8, a cut sequence, a control byte and a NUL saved unchanged after Update Graph"
echo "1 passed, 0 failed"
