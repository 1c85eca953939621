// GraphML files, the XML format of graph tools and libraries (NetworkX among them), read and
// written with pugixml.
//
// Reading: the first <graph> of the <graphml> element; edgedefault="directed" gives Oriented 1,
// anything else 0; its <node> elements take the slots 1, 2, 3... in file order, and its <edge>
// elements join them by any node ids (an end that names no node is refused like a duplicate).
// Data are found through their <key> declarations by attr.name (or by the key's id when it has no
// attr.name, or when it is not declared at all), so keys named d0, d1... as NetworkX writes them
// work alike; key defaults apply. Node data: label (the value; empty when absent), value_hex (the
// exact bytes, preferred; see exchange_rules.h), x and y (canvas pixels, y pointing down; a node
// without both finite is placed at random). Edge data: weight (1 when absent). Graph data:
// weighted. Nested graphs, hyperedges and ports are ignored.
//
// Writing: keys label, x, y and weight declared with their attr.type (value_hex and weighted only
// when needed); node ids n1, n2...; weighted graphs give every edge its weight, other graphs only
// where it is not 1.
#pragma once

#include <cstdint>
#include <string>

#include "formats/import_report.h"

struct Graph;

// Reads path into graph, which changes only when the file loads (IMPORT_LOADED or
// IMPORT_RANDOM_POSITIONS). Returns the code also put in report.
int32_t LOADGRAPHMLFILE(Graph& graph, const std::string& path, ImportReport& report);

// Writes graph to path in one step (the old file stays as it was on failure). False with a short
// reason in *error (when given) on failure.
bool SAVEGRAPHMLFILE(const Graph& graph, const std::string& path, std::string* error = nullptr);
