// Graph files of every format the program knows, chosen by the file name's extension (compared
// without regard to case): .tgf (with its .Coord companion), .dot and .gv, .graphml.
#pragma once

#include <cstdint>
#include <string>

#include "formats/import_report.h"

struct Graph;

enum class GraphFormat { unknown, tgf, dot, graphml };

GraphFormat graph_format_of(const std::string& path);

// Loads path into graph by its format. For .tgf: LOADTGFFILE with its coordinates file, whose
// codes are the same; its messages are the editor's ("Not a valid TGF File"), and arcs it drops
// are not counted. An unknown extension is refused. graph changes only when the file loads.
int32_t LOADGRAPHFILE(Graph& graph, const std::string& path, ImportReport& report);

// Saves graph to path by its format (.tgf writes path.Coord too), each file replaced in one step.
bool SAVEGRAPHFILE(const Graph& graph, const std::string& path, std::string* error = nullptr);
