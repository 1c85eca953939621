#!/usr/bin/env bash
# The algorithm player in the real editor under Xvfb: Dijkstra from vertex 1 run from the Player
# section of the Algorithms window, three steps forward; the canvas shows the step's marks and their
# legend; File > Export Picture of that step equals orvane-tool render --run of the same step; an
# edit of the graph (Delete) ends the run and its marks go. A long search (a shortest tour where only
# the whole search shows there is none) keeps the window answering, Cancel ends it within a second and
# leaves no thread behind; a Hamiltonian search with a limit of 1 s ends by itself, not proven.
# Usage: player_test.sh ORVANE_BINARY RUNTIME_DIR OUTPUT_DIR
set -euo pipefail
# Room for the Algorithms window beside the main one, as on a desktop.
export E2E_SCREEN=1920x1080
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$@" Saved/Roads.tgf
source "$(dirname "$0")/canvas_lib.sh"
tool=$(dirname "$binary")/../../tools/orvane-tool
[ -x "$tool" ] || fail "no orvane-tool beside the editor at $tool"

# Mark colours over the white canvas: a current vertex's red ring, a tree arc's orange.
CURRENT_RED="rgb(217,26,26)"
TREE_ORANGE="rgb(243,151,38)"

# Two squares side by side and a tail: 1-2 (4), 2-3 (3), 1-4 (2), 4-5 (5), 2-5 (1), 5-6 (2), 3-6 (7),
# 4-7 (1). Dijkstra from 1 visits 1 (step 2), 4 (step 3), then 7 (step 4).
printf '1 Ann\n2 Bob\n3 Cal\n4 Dee\n5 Eve\n6 Fay\n7 Gus\n#\n1 2 4;\n2 3 3;\n1 4 2;\n4 5 5;\n2 5 1;\n5 6 2;\n3 6 7;\n4 7 1;\n' \
  >"$work/Saved/Course.tgf"
printf ';/Coords\n0 1\n100 80\n250 80\n400 80\n100 250\n250 250\n400 250\n40 440\n' >"$work/Saved/Course.tgf.Coord"

start_editor_on_canvas
file_menu l
type_path Open "$work/Saved/Course.tgf"
wait_for 15 has_window "Orvane - Course[.]tgf" || fail "File > Load did not load Course.tgf"

activate_main
xdotool key --clearmodifiers alt+t
sleep 0.3
xdotool key g
wait_for 10 has_window Algorithms || fail "Tools > Algorithms showed no Algorithms window"
algorithms=$(window_named Algorithms)
read -r main_x main_y main_w main_h < <(window_geometry "$main")
xdotool windowmove --sync "$algorithms" $((main_x + main_w + 10)) "$main_y" >/dev/null 2>&1 || true
sleep 0.5
read -r ax ay aw ah < <(window_geometry "$algorithms")
# The player's controls, from the window's top left corner.
at() { xdotool mousemove --sync $((ax + $1)) $((ay + $2)) click 1; sleep 0.3; }

# Dijkstra is the third algorithm of the choice; From 1; Run; Forward three times.
at 530 36
xdotool key Down Down Return
sleep 0.3
at 394 73
xdotool type 1
at 612 66
for _ in 1 2 3; do at 423 161; done

# Vertex 7 (canvas 40,440) is current: a red ring round it; the arc 1-4 (x 100, y 80..250) is a tree
# arc; the legend stands in the lower left corner.
step_shown() {
  square 42 438 "$VERTEX" && [ "$(colour_share "$SHOT" 34 34 26 426 "$CURRENT_RED")" -ge 5 ] &&
    [ "$(colour_share "$SHOT" 10 100 96 120 "$TREE_ORANGE")" -ge 20 ]
}
legend_shown() { [ "$(colour_share "$SHOT" 40 160 8 $((canvas_h - 170)) "$TREE_ORANGE")" -ge 1 ]; }
read -r _ _ canvas_w canvas_h < <(window_geometry "$canvas")
check "step 4 of Dijkstra: the current vertex and the tree arcs marked" 10 shows step step_shown
check "the legend in the lower left corner" 5 legend_shown

# --- File > Export Picture of that step: the same picture as orvane-tool render --run.
file_menu p
type_path "Export Picture" "$work/Saved/Step.png"
wait_for 15 test -s "$work/Saved/Step.png" || fail "Export Picture wrote no PNG"
close_picture_size
"$tool" render "$work/Saved/Course.tgf" "$E2E_TEMP/tool.png" --width "$canvas_w" --height "$canvas_h" --crop \
  --run dijkstra --from 1 --step 4 >/dev/null
differing=$(compare -metric AE -fuzz 1% "$work/Saved/Step.png" "$E2E_TEMP/tool.png" null: 2>&1 || true)
cp "$work/Saved/Step.png" "$output/exported-step.png"
if [ "$differing" = 0 ]; then
  echo "ok: Export Picture of step 4 equals orvane-tool render --run dijkstra --from 1 --step 4"
else
  echo "FAILED: the exported step differs from orvane-tool render --run in $differing pixels" >&2
  FAILURES+=("exported step")
fi

# --- An edit ends the run: vertex 7 selected and deleted; the marks go.
activate_main
click 1 42 438
sleep 0.3
xdotool key Delete
marks_gone() { [ "$(colour_share "$SHOT" 10 100 96 120 "$TREE_ORANGE")" -eq 0 ] && no_square 42 438; }
check "Delete ends the run: its marks are gone" 10 shows edited marks_gone

# --- A long search. Two sides of 10 and 12 vertices, every pair across joined, and one arc within the
# larger side: no tour, and only minutes of search show it.
{
  seq 22
  echo '#'
  echo '11 12 5;'
  for a in $(seq 10); do for b in $(seq 11 22); do echo "$a $b $((a + b));"; done; done
} >"$work/Saved/Sides.tgf"
{
  printf ';/Coords\n0 1\n'
  for v in $(seq 10); do echo "$((60 * v)) 80"; done
  for v in $(seq 12); do echo "$((50 * v)) 400"; done
} >"$work/Saved/Sides.tgf.Coord"
file_menu l
wait_for 5 has_window Warning && answer_question Warning no
type_path Open "$work/Saved/Sides.tgf"
wait_for 15 has_window "Orvane - Sides[.]tgf" || fail "File > Load did not load Sides.tgf"
threads() { ls "/proc/$EDITOR_PID/task" | wc -l; }
idle_threads=$(threads)
# Shortest tour, 15 below Dijkstra; a limit of 600 s; Run.
at 530 36
for _ in $(seq 15); do xdotool key Down; done
xdotool key Return
sleep 0.3
at 425 112
xdotool key ctrl+a
xdotool type 600
at 612 66
searching() { [ "$(threads)" -gt "$idle_threads" ]; }
check "Run starts the search on a thread of its own" 10 searching
# The window answers meanwhile: Help comes and goes.
activate_main
xdotool key F1
check "the window answers while the search goes on: F1 shows Help" 10 has_window Help
xdotool windowactivate --sync "$(window_named Help)" >/dev/null 2>&1 || true
xdotool key Escape
check "and Escape closes it" 10 sh -c '! xdotool search --onlyvisible --name "^Help\$" >/dev/null 2>&1'
searching || fail "the search ended before Cancel"
# Cancel, beside Run.
xdotool mousemove --sync $((ax + 650)) $((ay + 66)) click 1
began=$(date +%s%N)
until ! searching || [ $(($(date +%s%N) - began)) -gt 5000000000 ]; do sleep 0.02; done
took=$((($(date +%s%N) - began) / 1000000))
if ! searching && [ "$took" -lt 1000 ]; then
  echo "ok: Cancel ended the search and its thread in $took ms"
else
  echo "FAILED: the search's thread was still there $took ms after Cancel" >&2
  FAILURES+=("Cancel")
fi

# Hamiltonian cycle or path, just above; a limit of 1 s: the path is found with the half the cycle
# left, not proven. The answer arc's green along the first arc of the path, 13-1.
at 530 36
xdotool key Up Return
sleep 0.3
at 425 112
xdotool key ctrl+a
xdotool type 1
at 612 66
check "the time limit ends the search by itself" 10 sh -c "[ \$(ls /proc/$EDITOR_PID/task | wc -l) -le $idle_threads ]"
import -window root "$output/time-limit.png"
echo "screenshot: $output/time-limit.png"
editor_alive
report_checks
