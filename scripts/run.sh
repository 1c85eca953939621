#!/usr/bin/env bash
# Starts the editor in a private working directory, build/run/, assembled from runtime/ without
# overwriting the settings file or graphs saved by earlier runs.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
run="$root/$build/run"
mkdir -p "$run"
if [ -d "$root/runtime" ]; then
  # -n: never replace a file that is already there (settings, saved graphs).
  cp -rn "$root/runtime/." "$run/"
fi
cd "$run"
if [ -x "$root/$build/src/app/orvane" ]; then
  exec "$root/$build/src/app/orvane"
fi
# Until the editor's window exists: show what the graph code makes of an example graph.
example="$root/tests/data/tgf/valid/triangle.tgf"
exec "$root/$build/tools/orvane-tool" load "$example"
