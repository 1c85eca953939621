#!/usr/bin/env bash
# The editor's window under Xvfb: its title, a white canvas, nothing printed at start-up, the
# Algorithms dialog and the help page through the menu's mnemonic keys, and the two ways out (File > Exit, the close box), each ending with status 0.
# Also measures the CPU the idle editor uses.
# Usage: window_test.sh ORVANE_BINARY RUNTIME_DIR OUTPUT_DIR
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$@" Data/Font.bmp

# --- first run: window, canvas, Algorithms dialog, idle CPU, File > Exit
start_editor "$binary" "$work"
wait_for 30 has_window "$EDITOR_WINDOW" || fail "no window titled Orvane: $(cat "$E2E_TEMP/editor.err")"
main=$(window_named "$EDITOR_WINDOW")
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true

# The canvas fills the window's lower right; its corner area must turn white once passes run.
eval "$(xdotool getwindowgeometry --shell "$main")"
canvas_white() {
  import -window root "$output/window.png" &&
    [ "$(region_minimum "$output/window.png" 80 80 $((X + WIDTH - 120)) $((Y + HEIGHT - 120)))" -ge 250 ]
}
wait_for 20 canvas_white || fail "the canvas is not white (see $output/window.png)"
echo "screenshot: $output/window.png"
# Nothing on standard error: no toolkit complaints about sizes the windows could not give.
[ ! -s "$E2E_TEMP/editor.err" ] || fail "start-up printed: $(cat "$E2E_TEMP/editor.err")"

before=$(cpu_seconds "$EDITOR_PID")
sleep 10
after=$(cpu_seconds "$EDITOR_PID")
idle=$(awk -v a="$before" -v b="$after" 'BEGIN { printf "%.1f", (b - a) * 10 }')
echo "idle CPU: ${idle}% of one core over 10 s"
# A busy loop (no rest between passes, or a paint storm) would take most of a core.
awk -v p="$idle" 'BEGIN { exit !(p < 50) }' || fail "the idle editor uses ${idle}% of a core"

xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+t
sleep 0.3
xdotool key g
wait_for 10 has_window Algorithms || fail "Tools > Algorithms showed no Algorithms window"
import -window root "$output/algorithms.png"

# ? > Help: the help page in a window of its own, shown as a page (the screenshot shows it).
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+question
sleep 0.3
xdotool key h
wait_for 10 has_window Help || fail "? > Help showed no Help window"
sleep 0.5
import -window root "$output/help.png"
echo "screenshot: $output/help.png"

xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key e
wait_exit "$EDITOR_PID" 15
[ "$EXIT_STATUS" = 0 ] || fail "File > Exit ended the editor with status $EXIT_STATUS"
echo "File > Exit: status 0"

# --- second run: the close box (openbox's Alt+F4 sends the window manager's close request)
start_editor "$binary" "$(make_workdir "$runtime")"
wait_for 30 has_window "$EDITOR_WINDOW" || fail "no window titled Orvane on the second run"
main=$(window_named "$EDITOR_WINDOW")
wait_for 10 xdotool windowactivate --sync "$main"
sleep 0.5
xdotool key --clearmodifiers alt+F4
wait_exit "$EDITOR_PID" 15
[ "$EXIT_STATUS" = 0 ] || fail "the close box ended the editor with status $EXIT_STATUS"
echo "close box: status 0"
echo "1 passed, 0 failed"
