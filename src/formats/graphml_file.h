// GraphML files, the XML format of graph tools and libraries (NetworkX among them), read and
// written with pugixml.
//
// Reading: the first <graph> of the <graphml> element; edgedefault="directed" gives Oriented 1,
// anything else 0. Its <node> elements with ids 1..n or n1..nn, each once (as we write them), keep
// those numbers as their slots; otherwise they take the slots 1, 2, 3... in file order. Its <edge>
// elements join them by any node ids (an end that names no node is refused and counted). Data are
// found through their <key> declarations by attr.name (or by the key's id when it has no attr.name,
// or when it is not declared at all), so keys named d0, d1... as NetworkX writes them work alike;
// key defaults apply. A node's value: value_hex (the exact bytes, preferred; see
// exchange_rules.h), else the label or name datum, else yEd's y:NodeLabel, else its id unless that
// is a number (n0, n1... as GraphML tools number nodes, or its slot's number). Its position: the x
// and y data (canvas pixels, y pointing down), else the centre of yEd's y:Geometry, else Gephi's
// viz:position (its own units, y up, always fitted to the canvas): the first of these that some
// node has; a node without it is placed at random. Edge data: weight when a number (rounded and
// counted when it has a fraction), else a numeric yEd y:EdgeLabel, else 1. Graph data: weighted.
// Nested graphs' nodes and edges, and hyperedges, are left out and counted; ports are ignored.
//
// Writing: keys label, x, y and weight declared with their attr.type (value_hex and weighted only
// when needed), read alike by NetworkX and igraph; node ids n1, n2...; weighted graphs give every
// edge its weight, other graphs only where it is not 1. Each node and edge also carries yEd's
// graphics (a circle y:ShapeNode centred on the vertex with its value as y:NodeLabel, a
// y:PolyLineEdge with the weight as y:EdgeLabel), before our own data, so that yEd shows the graph
// as it is and NetworkX, which reads those graphics too, ends with our values.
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
