// DOT files, the text format of Graphviz, read with Graphviz's own parser (libcgraph) and written
// so that Graphviz's programs draw them as the editor does (neato -n keeps every position).
//
// Reading: "graph" gives Oriented 0, "digraph" 1. Nodes named 1..n, each once (as we write them),
// keep those numbers as their slots; otherwise nodes take the slots 1, 2, 3... in the order in
// which the file names them. A node's value is its label as Graphviz draws it (escapes \\, \n, \l,
// \r, \N and \G decoded); without a label (or with an empty one or "\N", which Graphviz draws as
// the name) its name, unless the name is just its slot's number. The hexadecimal value_hex
// attribute, when present, gives the exact bytes instead (see exchange_rules.h). An edge's weight
// is its label when that is a number (rounded, and counted, when it has a fraction), else its
// weight attribute when that is one (NetworkX writes weights there), else 1; a label that is no
// number is counted and never a weight. Graphviz's y axis points up: a position (x, y) becomes
// (x, lly + ury - y), mirrored within the graph's bb, or within the positions' own box when the
// graph has no bb. Nodes without a usable pos are placed at random. Before Graphviz parses the text,
// its node names and the edges of its edge statements are counted (dot_prescan.h): a file beyond
// the limits is refused without being built.
//
// Writing: every node carries its label (escaped as Graphviz reads labels) and a pinned pos in
// points, the graph a bb holding them and inputscale=72 (so that neato without -n keeps the same
// picture), weighted graphs a label and a weight on every edge (Graphviz draws the label) and other
// graphs only where it is not 1, so that writing and reading back gives the same graph.
#pragma once

#include <cstdint>
#include <string>

#include "formats/import_report.h"

struct Graph;

// Reads path into graph, which changes only when the file loads (IMPORT_LOADED or
// IMPORT_RANDOM_POSITIONS). Returns the code also put in report.
int32_t LOADDOTFILE(Graph& graph, const std::string& path, ImportReport& report);

// Writes graph to path in one step (the old file stays as it was on failure). False with a short
// reason in *error (when given) on failure.
bool SAVEDOTFILE(const Graph& graph, const std::string& path, std::string* error = nullptr);
