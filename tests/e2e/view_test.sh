#!/usr/bin/env bash
# The view and automatic layout in the real editor under Xvfb: Control with the wheel zooms about the
# pointer, View > Fit Graph (Ctrl+F) brings back vertices a zoom put out of sight, Actual Size
# (Ctrl+0) goes back, and Tools > Arrange > Spring spreads a tangle of overlapping vertices apart;
# Ctrl+Z puts them back. Each check is made on a screenshot of the canvas.
# Usage: view_test.sh ORVANE_BINARY RUNTIME_DIR OUTPUT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$@" Data/Font.bmp
source "$(dirname "$0")/canvas_lib.sh"

# The number of vertex squares apart from one another in the last screenshot: the squares' colour
# made white on black, grown by 2 pixels so that a square an arc crosses counts once.
squares_shown() {
  convert "$SHOT" -alpha off -fuzz 3% -fill black +opaque "$VERTEX" -fill white -opaque "$VERTEX" \
    -morphology Dilate Square:2 -define connected-components:verbose=true \
    -define connected-components:area-threshold=60 -connected-components 8 null: |
    awk 'NR > 1 && $NF ~ /100%|255/ { n++ } END { print n + 0 }'
}
fewer_squares_than() { [ "$(squares_shown)" -lt "$1" ]; }
# No square at the place of one (an arc may still cross it).
no_vertex() { [ "$(colour_share "$SHOT" 16 16 $(($1 - 11)) $(($2 - 7)) "$VERTEX")" -lt 10 ]; }
shows_squares() { [ "$(squares_shown)" = "$1" ]; }
same_as() { [ "$(compare -metric AE "$SHOT" "$1" null: 2>&1 || true)" = 0 ]; }

# graph NAME VERTICES ARCS: writes Saved/NAME.tgf and its coordinates, VERTICES as "x,y x,y ...".
graph() {
  local i=1 at
  : >"$work/Saved/$1.tgf"
  for at in $2; do echo "$i" >>"$work/Saved/$1.tgf"; i=$((i + 1)); done
  printf '#\n%s' "$3" >>"$work/Saved/$1.tgf"
  printf ';/Coords\n0 0\n' >"$work/Saved/$1.tgf.Coord"
  for at in $2; do echo "${at/,/ }" >>"$work/Saved/$1.tgf.Coord"; done
}
load() {
  file_menu l
  type_path Open "$work/Saved/$1.tgf"
  wait_for 15 has_window "Orvane - $1[.]tgf" || fail "File > Load did not load $1.tgf"
  sleep 0.5
}
menu_key() {  # menu_key KEY...: keys with the main window active
  activate_main
  local key
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.3
  done
}

graph Near "100,100 200,100" $'1 2;\n'
graph Far "100,100 300,200 560,440" $'1 2;\n2 3;\n'
graph Tangle "300,240 303,242 301,245 305,239 298,243 302,238" $'1 2;\n2 3;\n3 4;\n4 5;\n5 6;\n6 1;\n1 4;\n'

start_editor_on_canvas

# --- Control with the wheel: zoom about the pointer. Vertex 1 stays under it, vertex 2 goes 1.25
# times as far away (canvas 100 -> 225; the pointer stands 2 pixels right and up of a vertex).
load Near
near() { square 102 98 "$VERTEX" && square 202 98 "$VERTEX"; }
check "Near.tgf at the actual size" 10 shows near-start near
point 102 98
sleep 0.2
xdotool keydown ctrl click 4 keyup ctrl
zoomed() { square 102 98 "$VERTEX" && square 227 98 "$VERTEX" && no_vertex 202 98; }
check "Ctrl+wheel: the vertices spread about the pointer" 10 shows near-zoomed zoomed

# --- View > Fit Graph after zooming in: the far vertex comes back into view; Actual Size returns.
load Far
check "Far.tgf: three vertices" 10 shows far-start shows_squares 3
menu_key ctrl+plus ctrl+plus ctrl+plus ctrl+plus
check "zoomed in: the far vertex out of sight" 10 shows far-zoomed fewer_squares_than 3
menu_key ctrl+f
check "Fit Graph: every vertex in sight" 10 shows far-fitted shows_squares 3
menu_key ctrl+0
far_actual() { square 102 98 "$VERTEX" && square 302 198 "$VERTEX" && square 562 438 "$VERTEX"; }
check "Actual Size: the graph as loaded" 10 shows far-actual far_actual

# --- Tools > Arrange > Spring on a tangle: six squares piled up come apart; Ctrl+Z, then Actual Size,
# shows the pile again.
load Tangle
check "Tangle.tgf: the squares overlap" 10 shows tangle-start fewer_squares_than 6
shoot tangle-before
cp "$SHOT" "$E2E_TEMP/tangle-before.png"
menu_key alt+t r s
check "Arrange > Spring: six squares apart" 15 shows tangle-arranged shows_squares 6
menu_key ctrl+z ctrl+0
check "Ctrl+Z: the tangle as it was" 10 shows tangle-undone same_as "$E2E_TEMP/tangle-before.png"
editor_alive

echo "screenshots: $output/*.png"
report_checks
