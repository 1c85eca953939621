#!/usr/bin/env bash
# Runs a test program that opens real windows on a private X display with a window manager, from a
# fresh working directory made from runtime/ (the editor's images, glyph image and help page).
# Usage: run_with_display.sh PROGRAM RUNTIME_DIR [PROGRAM ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/../e2e/e2e_lib.sh"
[ $# -ge 2 ] || fail "usage: $(basename "$0") PROGRAM RUNTIME_DIR [ARGUMENTS...]"
program=$(realpath "$1")
runtime=$(realpath "$2")
shift 2
start_display
work=$(make_workdir "$runtime")
cd "$work"
"$program" "$@"
