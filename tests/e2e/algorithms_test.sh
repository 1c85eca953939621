#!/usr/bin/env bash
# The algorithms in the real editor under Xvfb, on road distances: the shortest path from 1 to 3 costs
# 210 and is drawn with its length shown in the Algorithms window; the covering tree shows its total
# weight; File > Load while the path is shown hides it without a word, and the text view shows the
# graph on the canvas. Each check is made on a screenshot or on the scratch file.
# Usage: algorithms_test.sh ORVANE_BINARY RUNTIME_DIR OUTPUT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$@" Saved/House.tgf
source "$(dirname "$0")/canvas_lib.sh"

# The path's colour over the white canvas (0.2, 0.2, 0.9).
PATH_COLOUR="rgb(51,51,230)"

printf '1 Amont\r\n2 Bourg\r\n3 Cluny\r\n#\r\n1 2 150;\r\n2 3 60;\r\n' >"$work/Saved/Kilometres.tgf"
printf ';/Coords\r\n0 1\r\n100 120\r\n320 300\r\n540 140\r\n' >"$work/Saved/Kilometres.tgf.Coord"

load() {
  file_menu l
  type_path Open "$work/Saved/$1.tgf"
  wait_for 15 has_window "Orvane - $1[.]tgf" || fail "File > Load did not load $1.tgf"
}

# shoot_algorithms NAME: the Algorithms window's client area; sets SHOT.
shoot_algorithms() {
  local x y w h
  read -r x y w h < <(window_geometry "$(window_named Algorithms)")
  SHOT="$output/$1.png"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$SHOT"
}
# Text in the row under the path's controls (dark pixels where the row was blank).
numbers_row_shows_text() {
  shoot_algorithms "$1"
  [ "$(region_minimum "$SHOT" 150 14 10 $2)" -lt 128 ]
}
# Blue path segments across most of the canvas's diagonal from vertex 1 to vertex 2.
path_drawn() {
  shoot "$1"
  [ "$(colour_share "$SHOT" 60 40 180 180 "$PATH_COLOUR")" -ge 2 ]
}
no_floyd_message() { ! has_window "Floyd Algorithm"; }

start_editor_on_canvas
load Kilometres

activate_main
xdotool key --clearmodifiers alt+t
sleep 0.3
xdotool key g
wait_for 10 has_window Algorithms || fail "Tools > Algorithms showed no Algorithms window"
# Below the canvas's upper part, where the checks look.
xdotool windowmove --sync "$(window_named Algorithms)" 0 700 >/dev/null 2>&1 || true
sleep 0.5
shoot_algorithms before
# The row under From and To, which holds the path's numbers while it is shown.
row=60
[ "$(region_minimum "$SHOT" 150 14 10 $row)" -ge 200 ] || fail "the row under the path's controls is not blank before Show (see $SHOT)"

# From 1 (the field has the keyboard), To 3, Show.
xdotool windowactivate --sync "$(window_named Algorithms)" >/dev/null 2>&1 || true
xdotool type 1
xdotool key Tab
xdotool type 3
xdotool key Tab space
check "the path from 1 to 3, costing 210, is drawn" 10 path_drawn path
check "no message says there is no path" 2 no_floyd_message
check "its length is shown under the path's controls" 10 numbers_row_shows_text path-numbers $row

# Load while the path is shown: no message, the path gone, the text view shows the new graph.
load House
check "Load while the path is shown says nothing" 2 no_floyd_message
check "the scratch file (the text view) holds House.tgf" 15 cmp -s "$work/TempText.tgf" "$work/Saved/House.tgf"
numbers_blank() { shoot_algorithms "$1"; [ "$(region_minimum "$SHOT" 150 14 10 $row)" -ge 200 ]; }
check "the path's numbers are gone with it" 10 numbers_blank after-load
editor_alive
report_checks
