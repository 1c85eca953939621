#!/usr/bin/env bash
# Installs, with apt, only the Debian packages this project needs that are missing. Safe to run again.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build make pkg-config
  # tests and benchmarks
  googletest libgtest-dev libbenchmark-dev
  # fuzzing (clang with libFuzzer and the sanitizer runtimes)
  clang libclang-rt-14-dev
  # PNG pictures
  libpng-dev
  # the editor's window and drawing: wxWidgets on GTK3, OpenGL and GLU, offscreen OpenGL (OSMesa)
  libwxgtk3.2-dev libgl-dev libglu1-mesa-dev libosmesa6-dev
  # automatic layout and the DOT format (Graphviz's libraries), GraphML (pugixml); the tests check
  # our files with Graphviz's own programs, NetworkX (its layouts need numpy) and igraph, and import
  # Graphviz's sample graphs (graphviz-doc)
  libgraphviz-dev graphviz graphviz-doc libpugixml-dev python3-networkx python3-numpy python3-pydot python3-igraph
  # the algorithm player: the Boost Graph Library (headers; its algorithms used here need no library)
  libboost-graph-dev
  # the font image generator
  libfreetype-dev fonts-dejavu-core
  # end-to-end tests: a virtual X server, a window manager, synthetic input, screenshots, the
  # clipboard as another program sees it (a message's text read back, a copied group)
  xvfb openbox xdotool imagemagick x11-utils xclip
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
