# Shared by the end-to-end scripts that work on the canvas (sourced after e2e_lib.sh, with $canvas
# set to the canvas window and $output to the screenshot folder): checks that are all reported at the
# end, the pointer in the canvas's own coordinates, screenshots of the canvas, and vertex squares.

# Colours over the white canvas: a vertex square (0.3, 0.3, 0.9) at alpha 0.9, a selected one
# (0.7, 0.7, 1.0), the rubber band's fill (0.9, 0.9, 1.0) at alpha 0.3.
VERTEX="rgb(94,94,232)"
SELECTED="rgb(178,178,255)"
BAND_FILL="rgb(248,248,255)"

FAILURES=()
check() {  # check DESCRIPTION TIMEOUT COMMAND...
  local what=$1 timeout=$2
  shift 2
  if wait_for "$timeout" "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what" >&2
    FAILURES+=("$what")
  fi
}

editor_alive() {
  kill -0 "$EDITOR_PID" 2>/dev/null || fail "the editor ended: $(cat "$E2E_TEMP/editor.err")"
}

# --- pointer and screenshots, in the canvas window's own coordinates
point() { xdotool mousemove --window "$canvas" "$1" "$2"; }

click() {  # click BUTTON X Y
  point "$2" "$3"
  sleep 0.1
  xdotool click "$1"
}

# press_and_move BUTTON X1 Y1 X2 Y2 [STEP]: press at the first point and move to the second in steps
# of at most STEP pixels (5), with a pass or so between them, so that even a press and a first step
# handled in the same pass still start on the vertex under the press. The button stays held: the
# caller waits for the held state to show, then releases.
press_and_move() {
  local button=$1 x1=$2 y1=$3 x2=$4 y2=$5 step=${6:-5} dx dy steps i
  dx=$((x2 - x1)) dy=$((y2 - y1))
  dx=${dx#-} dy=${dy#-}
  steps=$(((dx > dy ? dx : dy) / step + 1))
  point "$x1" "$y1"
  sleep 0.1
  xdotool mousedown "$button"
  sleep 0.1
  for i in $(seq 1 $steps); do
    point $((x1 + (x2 - x1) * i / steps)) $((y1 + (y2 - y1) * i / steps))
    sleep 0.02
  done
}

# shoot NAME: the canvas as it is now, in $output/NAME.png; sets SHOT.
shoot() {
  local x y w h
  read -r x y w h < <(window_geometry "$canvas")
  SHOT="$output/$1.png"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$SHOT"
}

# hold_until NAME CONDITION...: with a button held, waits until the screen shows the held state, so
# that the release comes after the last movement has been acted on. On a machine loaded enough that
# the last movement seems not to arrive, the pointer goes a pixel aside and back (the same place in
# the end) and the wait goes on. A state that never shows is caught by the check after the release.
hold_until() {
  wait_for 4 shows "$@" && return 0
  xdotool mousemove_relative 1 0
  sleep 0.1
  xdotool mousemove_relative -- -1 0
  wait_for 10 shows "$@" ||
    echo "  $1: the held state did not show; pointer: $(xdotool getmouselocation)" >&2
}

# shows NAME CONDITION...: takes a screenshot and tests it.
shows() {
  shoot "$1"
  shift
  "$@"
}

# Every condition below reads $SHOT. A vertex made or dropped with the pointer at X,Y of the canvas
# window sits at (X - 2, Y + 2) and its square is drawn one pixel up and left of that, so its 16 x 16
# pixels start at (X - 11, Y - 7). Lines under a square show faintly through it, hence 75 %.
square() {  # square X Y COLOUR
  [ "$(colour_share "$SHOT" 16 16 $(($1 - 11)) $(($2 - 7)) "$3")" -ge 75 ]
}

# The square exactly in place: all of it in COLOUR, the one-pixel ring around it white.
exact_square() {  # exact_square X Y COLOUR
  [ "$(colour_share "$SHOT" 16 16 $(($1 - 11)) $(($2 - 7)) "$3")" -eq 100 ] &&
    [ "$(region_minimum "$SHOT" 18 1 $(($1 - 12)) $(($2 - 8)))" -ge 250 ] &&
    [ "$(region_minimum "$SHOT" 18 1 $(($1 - 12)) $(($2 + 9)))" -ge 250 ] &&
    [ "$(region_minimum "$SHOT" 1 16 $(($1 - 12)) $(($2 - 7)))" -ge 250 ] &&
    [ "$(region_minimum "$SHOT" 1 16 $(($1 + 5)) $(($2 - 7)))" -ge 250 ]
}

no_square() {  # no_square X Y: the place of a square is white
  [ "$(region_minimum "$SHOT" 16 16 $(($1 - 11)) $(($2 - 7)))" -ge 250 ]
}

# Starts the editor in $work and waits for its window; sets main and canvas.
start_editor_on_canvas() {
  start_editor "$binary" "$work"
  wait_for 30 has_window "$EDITOR_WINDOW" || fail "no editor window: $(cat "$E2E_TEMP/editor.err")"
  main=$(window_named "$EDITOR_WINDOW")
  wait_for 10 largest_child_window "$main" || fail "the main window has no canvas"
  canvas=$(largest_child_window "$main")
}

# Lists the failed checks, if any, and ends the script with the summary line.
report_checks() {
  if [ ${#FAILURES[@]} -gt 0 ]; then
    printf 'FAILED: %s\n' "${FAILURES[@]}" >&2
    echo "0 passed, 1 failed (${#FAILURES[@]} checks)"
    exit 1
  fi
  echo "1 passed, 0 failed"
}
