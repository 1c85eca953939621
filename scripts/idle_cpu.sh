#!/usr/bin/env bash
# Measures the CPU the idle editor uses, under Xvfb, in three situations: an empty graph, an example
# from Saved/, and a 150-vertex, 200-arc weighted graph with the covering tree, the closure and a
# path shown. Each figure is the share of one core over 10 s (IDLE_SECONDS), taken once the window
# has settled, with the pointer off the canvas.
# Usage: [IDLE_SECONDS=N] scripts/idle_cpu.sh [BUILD_DIR]   (default build; needs `make build` first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
source "$root/tests/e2e/e2e_lib.sh"
e2e_setup "$build/src/app/orvane" "$root/runtime" "$E2E_TEMP/out" Data/Font.bmp

# The largest graph: 150 vertices on a grid, 200 distinct arcs: a chain of weight 1 through
# every vertex (so that the path from 1 to 150 costs less than 200), then random arcs of
# weights 1..99; reproducible.
python3 - "$work/Saved/Largest.tgf" <<'PY'
import random, sys
random.seed(2026)
path = sys.argv[1]
arcs = [(i, i + 1, 1) for i in range(1, 150)]
seen = {(a, b) for a, b, _ in arcs}
while len(arcs) < 200:
    a, b = random.randint(1, 150), random.randint(1, 150)
    if a == b or (a, b) in seen or (b, a) in seen:
        continue
    seen.add((a, b))
    arcs.append((a, b, random.randint(1, 99)))
with open(path, "w") as f:
    f.write("".join(f"{i}\n" for i in range(1, 151)) + "#\n")
    f.write("".join(f"{a} {b} {w};\n" for a, b, w in arcs))
with open(path + ".Coord", "w") as f:
    f.write(";/Coords\n0 1\n")
    f.write("".join(f"{40 + (i % 15) * 38} {40 + (i // 15) * 42}\n" for i in range(150)))
PY

activate() { xdotool windowactivate --sync "$(window_named "$1")" >/dev/null 2>&1 || true; }

seconds=${IDLE_SECONDS:-10}  # how long each measure lasts

idle_percent() {  # settles, parks the pointer off the canvas, then measures
  xdotool mousemove 5 1015
  sleep 10
  local before after
  before=$(cpu_seconds "$EDITOR_PID")
  sleep "$seconds"
  after=$(cpu_seconds "$EDITOR_PID")
  awk -v a="$before" -v b="$after" -v s="$seconds" 'BEGIN { printf "%.1f", (b - a) * 100 / s }'
}

load() {  # File > Load, typing the whole path into the Open dialog; done when the view shows it
  file_menu l
  type_path Open "$1"
  wait_for 15 sh -c "[ \$(grep -c ';' '$work/TempText.tgf') = \$(grep -c ';' '$1') ]" || fail "$1 was not loaded"
}

start_editor "$build/src/app/orvane" "$work"
wait_for 30 has_window "$EDITOR_WINDOW" || fail "no window titled Orvane: $(cat "$E2E_TEMP/editor.err")"
activate "$EDITOR_WINDOW"
echo "empty graph: $(idle_percent) % of one core"

load "$work/Saved/Roads.tgf"
echo "Saved/Roads.tgf: $(idle_percent) % of one core"

load "$work/Saved/Largest.tgf"
# Tools > Algorithms: the path from 1 to 150, the covering tree and the closure, through the keyboard.
activate "$EDITOR_WINDOW"
xdotool key --clearmodifiers alt+t
sleep 0.3
xdotool key g
wait_for 10 has_window Algorithms || fail "no Algorithms window"
activate Algorithms
sleep 0.5
# The From field has the keyboard first; Keep Covering Tree joins the tab order once the tree shows.
xdotool type 1
xdotool key Tab
xdotool type 150
xdotool key Tab space
sleep 0.5
xdotool key Tab space
sleep 0.5
xdotool key Tab Tab space
sleep 1
import -window root "$E2E_TEMP/out/largest.png"
cp "$E2E_TEMP/out/largest.png" "${IDLE_SCREENSHOT:-/tmp/orvane-idle-largest.png}"
echo "150/200 with tree, closure and path: $(idle_percent) % of one core (screenshot ${IDLE_SCREENSHOT:-/tmp/orvane-idle-largest.png})"
