#!/usr/bin/env bash
# Direct editing in the real editor under Xvfb: a double click renames a vertex and reweighs an arc
# in place (the text view follows; a bad weight is refused in the entry), the arc under the pointer
# is highlighted, Ctrl+C and Ctrl+V copy a group through the system clipboard (read back and filled
# by xclip as another program would), Tab and the arrows select and move, Help closes with Escape
# and Ctrl+W, and the windows' places are kept across a restart.
# Usage: direct_edit_test.sh ORVANE_BINARY RUNTIME_DIR OUTPUT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$@" Data/Font.bmp
source "$(dirname "$0")/canvas_lib.sh"

# Vertex 1 at (100, 100), 2 at (300, 100), 3 at (200, 250); arcs 1-2 and 2-3; neither oriented nor
# weighted. The pointer at (x + 2, y - 2) is on the vertex at (x, y).
printf '1 a\r\n2 b\r\n3 c\r\n#\r\n1 2 1;\r\n2 3 1;\r\n' >"$work/Saved/Edit.tgf"
printf ';/Coords\r\n0 0\r\n100 100\r\n300 100\r\n200 250\r\n' >"$work/Saved/Edit.tgf.Coord"
view_has() { grep -qF -- "$1" "$work/TempText.tgf"; }

start_editor_on_canvas
file_menu l
type_path Open "$work/Saved/Edit.tgf"
wait_for 15 has_window "Orvane - Edit[.]tgf" || fail "File > Load did not load Edit.tgf"

# The keyboard is with the window that has it: the entry, once it is up.
focus_is_not_main() { [ "$(xdotool getwindowfocus)" != "$main" ] && [ "$(xdotool getwindowfocus)" != "$canvas" ]; }
double_click() {
  point "$1" "$2"
  sleep 0.2
  xdotool click --repeat 2 --delay 80 1
}

# --- a double click on vertex 2: its value in an entry over it; Return applies it.
double_click 302 98
check "a double click on a vertex opens the entry" 5 focus_is_not_main
sleep 0.3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "Gare"
shoot rename-entry
echo "screenshot: $SHOT"
xdotool key Return
check "the new value in the text view" 10 view_has "2 Gare"

# --- a double click on arc 1-2: its weight; a word is refused in place, Escape leaves it.
double_click 202 98
check "a double click on an arc opens the entry" 5 focus_is_not_main
sleep 0.3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "ten"
xdotool key Return
sleep 0.5
import -window root "$output/refused.png"
echo "screenshot: $output/refused.png"
focus_is_not_main || fail "a weight that is a word closed the entry"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "17"
xdotool key Return
check "the new weight in the text view" 10 view_has "1 2 17;"
check "the graph became weighted" 10 has_window "Orvane - Edit[.]tgf [*]"

# --- the arc under the pointer, with nothing selected: arc 2-3's middle (250, 175) turns orange.
click 1 600 450
point 252 173
orange() {
  [ "$(convert "$SHOT" -crop 20x20+240+165 +repage -fx '(r>0.8 && g>0.4 && g<0.75 && b<0.4) ? 1 : 0' \
    -format '%[fx:int(100 * mean)]' info:)" -ge 3 ]
}
check "the arc under the pointer is highlighted" 10 shows hover orange

# --- Ctrl+C of a band around vertices 1 and 2, read back as TGF text with our positions beside it.
press_and_move 1 60 60 340 140 20
band() { [ "$(colour_share "$SHOT" 20 20 200 120 "$BAND_FILL")" -ge 90 ]; }
hold_until band band
xdotool mouseup 1
banded() { square 102 98 "$SELECTED" && square 302 98 "$SELECTED"; }
check "the band selects vertices 1 and 2" 10 shows banded banded
point 600 450
sleep 0.3
xdotool key --clearmodifiers ctrl+c
clipboard_is() { [ "$(xclip -o -selection clipboard | tr -d '\r')" = "$(printf '1 a\n2 Gare\n#\n1 2 17;')" ]; }
check "Ctrl+C puts the group on the clipboard as TGF text" 10 clipboard_is
graph_format() { xclip -o -selection clipboard -t TARGETS | grep -qx 'application/x-orvane-graph'; }
check "and our own format beside it" 5 graph_format

# --- Ctrl+V at (400, 350): the copy's middle under the pointer, selected as the group.
point 402 348
sleep 0.3
xdotool key --clearmodifiers ctrl+v
check "Ctrl+V adds the two vertices after the others" 10 view_has "5 Gare"
pasted() { square 302 348 "$SELECTED" && square 502 348 "$SELECTED"; }
check "the pasted group at the pointer, selected" 10 shows pasted pasted
echo "screenshot: $output/pasted.png"

# --- TGF text from another program.
printf 'n1 North\nn2 South\n#\nn1 n2 3\n' | xclip -selection clipboard
sleep 0.3
point 150 420
sleep 0.2
xdotool key --clearmodifiers ctrl+v
check "TGF text from elsewhere pastes" 10 view_has "7 South"
printf 'just words\n' | xclip -selection clipboard
sleep 0.3
point 150 420
xdotool key --clearmodifiers ctrl+v
check "text that is not a graph is refused" 10 has_window Paste
xdotool windowactivate --sync "$(window_named Paste)" >/dev/null 2>&1 || true
xdotool key Return
wait_for 10 sh -c '! xdotool search --onlyvisible --name "^Paste\$" >/dev/null 2>&1' || fail "the Paste message stayed"

# --- Tab selects vertex 1; three Right and a Shift+Down move it by (3, 10); Ctrl+S keeps it.
click 1 600 450
sleep 0.3
xdotool key Escape Tab
sleep 0.3
xdotool key Right Right Right shift+Down
sleep 1
xdotool key --clearmodifiers ctrl+s
moved() { sed -n 3p "$work/Saved/Edit.tgf.Coord" | tr -d '\r' | grep -qx '103 110'; }
check "Tab and the arrows moved vertex 1 by (3, 10)" 10 moved

# --- Help closes with Escape, then with Ctrl+W.
xdotool key F1
check "F1 shows the help" 10 has_window Help
xdotool windowactivate --sync "$(window_named Help)" >/dev/null 2>&1 || true
xdotool key Escape
check "Escape closes the help" 10 sh -c '! xdotool search --onlyvisible --name "^Help\$" >/dev/null 2>&1'
activate_main
xdotool key F1
check "F1 shows the help again" 10 has_window Help
xdotool windowactivate --sync "$(window_named Help)" >/dev/null 2>&1 || true
xdotool key ctrl+w
check "Ctrl+W closes the help" 10 sh -c '! xdotool search --onlyvisible --name "^Help\$" >/dev/null 2>&1'

# --- the windows' places across a restart: the Algorithms window first opens beside the main one.
activate_main
xdotool key --clearmodifiers alt+t
sleep 0.3
xdotool key g
wait_for 10 has_window Algorithms || fail "Tools > Algorithms showed no Algorithms window"
algorithms=$(window_named Algorithms)
sleep 0.5
read -r mx my mw mh < <(window_geometry "$main")
read -r ax ay aw ah < <(window_geometry "$algorithms")
import -window root "$output/beside.png"
echo "screenshot: $output/beside.png; main ${mx},${my} ${mw}x${mh}, Algorithms ${ax},${ay} ${aw}x${ah}"
[ "$ax" -ge $((mx + 200)) ] || fail "the Algorithms window opened over the text view (x $ax)"

# --- Ctrl+Z from the Algorithms window: its text field keeps the key, elsewhere in it the graph's
# last change (the move, saved) is undone.
xdotool windowactivate --sync "$algorithms" >/dev/null 2>&1 || true
sleep 0.3
xdotool key --clearmodifiers ctrl+z
sleep 1
has_window "Orvane - Edit[.]tgf" || fail "Ctrl+Z in a text field of the Algorithms window undid a change of the graph"
xdotool key Tab Tab
sleep 0.3
xdotool key --clearmodifiers ctrl+z
check "Ctrl+Z from the Algorithms window undoes the move" 10 has_window "Orvane - Edit[.]tgf [*]"
xdotool windowmove --sync "$algorithms" 420 500 >/dev/null 2>&1 || true
xdotool windowmove --sync "$main" 30 20 >/dev/null 2>&1 || true
xdotool windowsize --sync "$main" 1000 700 >/dev/null 2>&1 || true
sleep 0.5
read -r mx my mw mh < <(window_geometry "$main")
read -r ax ay aw ah < <(window_geometry "$algorithms")
activate_main
xdotool key --clearmodifiers ctrl+q
sleep 0.5
has_window Warning && answer_question Warning no
wait_exit "$EDITOR_PID" 15
[ -s "$work/Data/Windows.txt" ] || fail "no Data/Windows.txt written at exit"
kept=$(cat "$work/Data/Windows.txt")

start_editor_on_canvas
main_back() {
  read -r mx2 my2 mw2 mh2 < <(window_geometry "$main")
  [ "$mx2 $my2 $mw2 $mh2" = "$mx $my $mw $mh" ]
}
wait_for 10 main_back || true
activate_main
xdotool key --clearmodifiers alt+t
sleep 0.3
xdotool key g
wait_for 10 has_window Algorithms || fail "Tools > Algorithms showed no Algorithms window"
algorithms_back() {
  read -r ax2 ay2 aw2 ah2 < <(window_geometry "$(window_named Algorithms)")
  [ "$ax2 $ay2" = "$ax $ay" ]
}
wait_for 10 algorithms_back || true
[ "$mx2 $my2 $mw2 $mh2" = "$mx $my $mw $mh" ] ||
  fail "the main window came back at $mx2,$my2 ${mw2}x${mh2}, not $mx,$my ${mw}x${mh}"
[ "$ax2 $ay2" = "$ax $ay" ] || fail "the Algorithms window came back at $ax2,$ay2, not $ax,$ay"
echo "ok: the windows' places kept across a restart ($kept)"
editor_alive
report_checks
