#!/usr/bin/env bash
# Pictures and exchange formats in the real editor under Xvfb: File > Import of a GraphML file shows
# the graph (with no file of its own, unsaved), File > Export Picture writes a PNG equal to what
# orvane-tool render draws of the same graph at the same size, and an SVG that parses as XML; a DOT
# file of towns by name imports with one message saying what changed, its names in the text view.
# Usage: exchange_test.sh ORVANE_BINARY RUNTIME_DIR OUTPUT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$@" Saved/Roads.tgf
source "$(dirname "$0")/canvas_lib.sh"
tool=$(dirname "$binary")/../../tools/orvane-tool
[ -x "$tool" ] || fail "no orvane-tool beside the editor at $tool"

# A GraphML copy of the example, made by our own converter.
"$tool" convert "$work/Saved/Roads.tgf" "$work/Saved/Roads.graphml" >/dev/null

start_editor_on_canvas

# --- File > Import: Harbour (vertex 1 at 80,380) and the seven other towns on the canvas.
file_menu i
type_path Import "$work/Saved/Roads.graphml"
imported() { square 82 378 "$VERTEX" && square 202 288 "$VERTEX"; }
check "Import: the towns on the canvas" 15 shows imported imported
check "Import: no file of its own, unsaved" 10 has_window 'Orvane [*]'
wait_for 10 sh -c "grep -q Harbour '$work/TempText.tgf'" || fail "the text view does not show the imported graph"

# --- File > Export Picture as PNG, cropped to the graph as it is by default: the same picture
# orvane-tool draws of Roads.tgf with --crop.
file_menu p
type_path "Export Picture" "$work/Saved/Roads.png"
wait_for 15 test -s "$work/Saved/Roads.png" || fail "Export Picture wrote no PNG"
close_picture_size
read -r width height < <(identify -format '%w %h\n' "$work/Saved/Roads.png")
read -r _ _ canvas_w canvas_h < <(window_geometry "$canvas")
[ "$width" -lt "$canvas_w" ] && [ "$height" -lt "$canvas_h" ] || fail "the picture (${width}x${height}) is not cropped"
"$tool" render "$work/Saved/Roads.tgf" "$E2E_TEMP/tool.png" --width "$canvas_w" --height "$canvas_h" --crop >/dev/null
differing=$(compare -metric AE -fuzz 1% "$work/Saved/Roads.png" "$E2E_TEMP/tool.png" null: 2>&1 || true)
cp "$work/Saved/Roads.png" "$output/exported.png"
[ "$differing" = 0 ] || fail "the exported picture differs from orvane-tool render in $differing pixels (see $output/exported.png)"
echo "ok: Export Picture: ${width}x${height}, the same as orvane-tool render"

# --- and as SVG.
file_menu p
type_path "Export Picture" "$work/Saved/Roads.svg"
wait_for 15 test -s "$work/Saved/Roads.svg" || fail "Export Picture wrote no SVG"
close_picture_size
grep -q "width=\"$width\"" "$work/Saved/Roads.svg" || fail "the SVG is not cropped as the PNG"
python3 -c 'import sys, xml.etree.ElementTree as t; r = t.parse(sys.argv[1]).getroot(); sys.exit(0 if r.tag.endswith("svg") else 1)' \
  "$work/Saved/Roads.svg" || fail "the exported SVG does not parse"
grep -q ">8</text>" "$work/Saved/Roads.svg" || fail "the exported SVG has no labels"
echo "ok: Export Picture as SVG"

# --- File > Import of a DOT file written elsewhere: the names come in, and one message says what
# changed. The message's text is read back through the clipboard (its label is selectable).
cat > "$work/Saved/Towns.dot" <<'DOT'
digraph {
  Paris [pos="100,300"]; Lyon [pos="300,100"]; Nice [pos="500,300"]
  Paris -> Lyon [label="2.5"]; Lyon -> Paris; Lyon -> Nice [label="SS(B)"]
}
DOT
file_menu i
wait_for 15 has_window Warning || fail "Import did not ask about the unsaved graph"
answer_question Warning no
# The message has the file dialog's title: it is told apart by its window.
wait_for 15 has_window Import || fail "no Import dialog"
dialog=$(window_named Import)
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
sleep 0.5
xdotool key --clearmodifiers ctrl+l
sleep 0.3
xdotool type --delay 20 "$work/Saved/Towns.dot"
sleep 0.5
message_window() { xdotool search --onlyvisible --name '^Import$' 2>/dev/null | grep -vx "$dialog" | head -n 1; }
for attempt in 1 2 3 4 5; do
  [ -n "$(message_window)" ] && break
  # GTK's name completion can swallow a Return: press it again while the dialog is there.
  if xdotool search --onlyvisible --name '^Import$' 2>/dev/null | grep -qx "$dialog"; then
    xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
    xdotool key Return
  fi
  sleep 1
done
wait_for 15 sh -c "[ -n \"\$(xdotool search --onlyvisible --name '^Import\$' | grep -vx $dialog)\" ]" ||
  fail "Import said nothing of what it changed"
message=$(message_window)
message_text() {
  xdotool windowactivate --sync "$message" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers shift+Tab
  sleep 0.3
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null
}
expected="1 arc refused: 1 reverse of an arc already there. 1 weight rounded to a whole number. 1 edge label is not a number: not taken as a weight."
# Focus can start on the button: a few tries reach the label.
text=""
for attempt in 1 2 3 4; do
  text=$(message_text)
  [ "$text" = "$expected" ] && break
done
import -window root "$output/import-message.png"
[ "$text" = "$expected" ] || fail "the Import message reads: $text (see $output/import-message.png)"
xdotool windowactivate --sync "$message" >/dev/null 2>&1 || true
xdotool key Return
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Import\$' | grep -qx $message" || fail "the Import message did not close"
wait_for 10 sh -c "grep -q '1 Paris' '$work/TempText.tgf' && grep -q '3 Nice' '$work/TempText.tgf'" ||
  fail "the text view does not show the towns by name: $(cat "$work/TempText.tgf")"
sleep 0.5
import -window root "$output/towns.png"
echo "ok: Import of a DOT file by names, with its message"
editor_alive
report_checks
