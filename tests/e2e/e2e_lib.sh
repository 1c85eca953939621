# Shared by the end-to-end scripts: a private X display with a window manager, a fresh working
# directory made from runtime/, and polling helpers. Everything started here is stopped on exit.

E2E_PIDS=()
E2E_TEMP=$(mktemp -d /tmp/orvane-e2e-XXXXXX)

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${E2E_PIDS[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$E2E_TEMP"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_for TIMEOUT_SECONDS COMMAND...: polls every 0.1 s until COMMAND succeeds.
wait_for() {
  local timeout=$1
  shift
  local deadline=$((SECONDS + timeout))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# Starts Xvfb on the first free display number (a screen of E2E_SCREEN pixels, 1280x1024 unless set)
# and openbox on it; exports DISPLAY.
start_display() {
  local n
  for n in $(seq 90 189); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    # -noreset: without it the server resets when its last client leaves (xdpyinfo below), and a
    # client connecting during that reset, openbox, is turned away.
    Xvfb ":$n" -screen 0 "${E2E_SCREEN:-1280x1024}x24" -nolisten tcp -noreset >"$E2E_TEMP/xvfb.log" 2>&1 &
    local xvfb=$!
    E2E_PIDS+=("$xvfb")
    export DISPLAY=":$n"
    # Another test may take the same number at the same moment: then our server has ended and
    # xdpyinfo would be talking to theirs.
    if wait_for 10 xdpyinfo && kill -0 "$xvfb" 2>/dev/null; then
      break
    fi
    kill "$xvfb" 2>/dev/null || true
    unset DISPLAY
  done
  [ -n "${DISPLAY:-}" ] || fail "no free X display"
  export XDG_RUNTIME_DIR="$E2E_TEMP/xdg"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
  openbox >"$E2E_TEMP/openbox.log" 2>&1 &
  E2E_PIDS+=("$!")
  wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not start: $(cat "$E2E_TEMP/openbox.log")"
}

# e2e_setup BINARY RUNTIME_DIR OUTPUT_DIR RUNTIME_FILE: the common start of every script. Sets
# binary, runtime and output (made if missing), checks that the editor and RUNTIME_FILE inside the
# runtime folder are there, starts the display and sets work to a fresh working directory.
e2e_setup() {
  [ $# -eq 4 ] || fail "usage: $(basename "$0") ORVANE_BINARY RUNTIME_DIR OUTPUT_DIR"
  binary=$(realpath "$1")
  runtime=$(realpath "$2")
  output=$3
  [ -x "$binary" ] || fail "no editor at $binary"
  [ -f "$runtime/$4" ] || fail "no runtime folder at $runtime"
  mkdir -p "$output"
  start_display
  work=$(make_workdir "$runtime")
}

# Makes a fresh working directory from runtime/ and prints its path.
make_workdir() {
  local dir
  dir=$(mktemp -d "$E2E_TEMP/work-XXXXXX")
  cp -r "$1/." "$dir/"
  echo "$dir"
}

# start_editor BINARY WORKDIR: starts the editor there; sets EDITOR_PID.
start_editor() {
  (cd "$2" && exec "$1") >"$E2E_TEMP/editor.out" 2>"$E2E_TEMP/editor.err" &
  EDITOR_PID=$!
  E2E_PIDS+=("$EDITOR_PID")
}

# The editor's main window, whatever file its title names and whether it shows the unsaved mark.
EDITOR_WINDOW='Orvane( - .+)?( [*])?'

# The window whose title is exactly $1 (a regular expression), visible.
window_named() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

has_window() {
  [ -n "$(window_named "$1")" ]
}

# wait_exit PID TIMEOUT: waits for the process to end and sets EXIT_STATUS; fails on timeout.
# Runs in the shell that started the process (not in a command substitution), so it can be reaped.
wait_exit() {
  wait_for "$2" sh -c "! kill -0 $1 2>/dev/null || grep -q '^[^ ]* ([^)]*) Z' /proc/$1/stat" ||
    fail "the editor did not end within $2 s"
  EXIT_STATUS=0
  wait "$1" || EXIT_STATUS=$?
}

# answer_question TITLE BUTTON: clicks No, Cancel or Yes (BUTTON no, cancel or yes) in the question
# window of that title. Its buttons share its bottom row in thirds, in that order.
answer_question() {
  local window third
  window=$(window_named "$1")
  [ -n "$window" ] || fail "no question titled $1"
  case $2 in no) third=1 ;; cancel) third=3 ;; yes) third=5 ;; *) fail "no button $2" ;; esac
  read -r x y w h < <(window_geometry "$window")
  xdotool mousemove --sync $((x + w * third / 6)) $((y + h - 15)) click 1
}

# Smallest channel value (0..255) in a WIDTHxHEIGHT region at X,Y of a screenshot.
region_minimum() {
  convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -format '%[fx:int(255*minima)]' info:
}

# CPU seconds (user + system) used so far by a process.
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); printf "%.2f", ($12 + $13) / hz }' "/proc/$1/stat"
}

# The largest child window of a window, e.g. the editor's GL canvas (the main window's one native
# child besides a 1x1 helper).
largest_child_window() {
  xwininfo -children -id "$1" | awk '
    $1 ~ /^0x/ && match($0, / [0-9]+x[0-9]+[+-]/) {
      split(substr($0, RSTART + 1, RLENGTH - 2), size, "x")
      if (size[1] * size[2] > best) { best = size[1] * size[2]; id = $1 }
    }
    END { if (id == "") exit 1; print id }'
}

# "X Y WIDTH HEIGHT" of a window, X and Y on the screen.
window_geometry() {
  xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /^ *Width/ { w = $2 } /^ *Height/ { h = $2 }
    END { print x + 0, y + 0, w + 0, h + 0 }'
}

# Percentage (0..100) of the pixels in a WIDTHxHEIGHT region at X,Y of an image that are within a
# few units of COLOUR (any ImageMagick colour, e.g. "rgb(94,94,232)").
colour_share() {
  convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -alpha off -fuzz 3% -transparent "$6" \
    -alpha extract -format '%[fx:int(100 * (1 - mean) + 0.5)]' info:
}

# --- the main window's File menu, its file dialogs and the text view

# The main window's client area on the screen: sets WX, WY, WW and WH.
client_geometry() {
  eval "$(xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ { print "WX=" $2 + 0 } /Absolute upper-left Y/ { print "WY=" $2 + 0 }
    /^ *Width/ { print "WW=" $2 + 0 } /^ *Height/ { print "WH=" $2 + 0 }')"
}

activate_main() {
  xdotool windowactivate --sync "$(window_named "$EDITOR_WINDOW")" >/dev/null 2>&1 || true
}

# menu KEY: an item of the File menu by its mnemonic.
file_menu() {
  activate_main
  xdotool key --clearmodifiers alt+f
  sleep 0.3
  xdotool key "$1"
}

# Presses Return in the file dialog titled $1 until it is gone: GTK's name completion can swallow
# the first one. Each press waits for the one before it to take effect.
submit_dialog() {
  has_window "$1" || return 0
  xdotool windowactivate --sync "$(window_named "$1")" >/dev/null 2>&1 || true
  xdotool key Return
  sleep 1
  ! has_window "$1"
}

# type_path TITLE PATH: types the whole path into the file dialog and confirms it.
type_path() {
  wait_for 15 has_window "$1" || fail "no $1 dialog"
  xdotool windowactivate --sync "$(window_named "$1")" >/dev/null 2>&1 || true
  sleep 0.5
  if [ "$1" = Open ]; then xdotool key --clearmodifiers ctrl+l; else xdotool key --clearmodifiers ctrl+a; fi
  sleep 0.3
  xdotool type --delay 20 "$2"
  sleep 0.5
  wait_for 15 submit_dialog "$1" || fail "the $1 dialog did not take $2"
}

# Clicks into the text view.
click_text_view() {
  activate_main
  client_geometry "$(window_named "$EDITOR_WINDOW")"
  xdotool mousemove --sync $((WX + 60)) $((WY + 150)) click 1
  sleep 0.3
}

# Presses Update Graph from the text view (Ctrl+Tab leaves the view for the button beside it).
press_update_graph() {
  sleep 0.3
  xdotool key --clearmodifiers ctrl+Tab
  sleep 0.3
  xdotool key space
}

# After Export Picture: waits for the message that tells the picture's size, prints its text and
# closes it.
close_picture_size() {
  wait_for 15 has_window "Picture Size" || fail "Export Picture told no size"
  xdotool windowactivate --sync "$(window_named "Picture Size")" >/dev/null 2>&1 || true
  sleep 0.3
  xdotool key Return
  wait_for 10 sh -c '! xdotool search --onlyvisible --name "^Picture Size\$" >/dev/null 2>&1' ||
    fail "the picture's size stayed on the screen"
}

# holds FILE TEXT: the file holds exactly TEXT.
holds() {
  cmp -s "$1" <(printf '%s' "$2")
}
