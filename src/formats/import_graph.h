// What the exchange-format readers share: reading a file whole within a size bound (UTF-16 text
// with its byte-order mark turned into UTF-8), the limits a file must respect, the rules for names,
// numbers and weights, and turning the graph a file describes into a Graph by the editor's rules
// (values cut to the value limit on a character boundary, arcs through ADDARCTOGRAPH, positions in
// other units fitted to the canvas, random positions where a file gives none), counting in the
// report everything that changed. The caller's graph is replaced only once everything succeeded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/import_report.h"

struct Graph;

// A file larger than this is refused before it is parsed: a graph within the editor's limits
// needs a small fraction of it, and a parser fed more could take long or much memory.
constexpr size_t IMPORT_FILE_LIMIT = 1u << 20;

struct ImportedVertex {
    std::string Value;    // as the file gives it; cut when the graph is built
    bool Placed = false;  // the file gives a position (both coordinates finite)
    double X = 0;         // canvas pixels, y pointing down (unless Y_Up)
    double Y = 0;
};

struct ImportedArc {
    int32_t From = 0;  // vertex slot 1..n, or 0 when the file's end names no vertex
    int32_t To = 0;
    int32_t Weight = 1;
};

struct ImportedGraph {
    int32_t Oriented = 0;
    bool Has_Weighted = false;  // the file states the Weighted flag itself
    int32_t Weighted = 0;
    std::vector<ImportedVertex> Vertices;  // slot order
    std::vector<ImportedArc> Arcs;         // file order
    bool Own_Units = false;  // positions in the file's own units, always fitted to the canvas
    bool Y_Up = false;       // the file's y axis points up
    // What the reader itself changed or left out; FINISHIMPORT puts them in the report.
    int32_t Weights_Rounded = 0;
    int32_t Labels_Ignored = 0;
    int32_t Hyperedges_Dropped = 0;
    int32_t Nested_Nodes_Dropped = 0;
    int32_t Nested_Edges_Dropped = 0;
};

// Positions whose box is at most this wide and high, with a coordinate that is not whole, are a
// layout in its own units (NetworkX's [-1, 1], igraph's few units), not canvas pixels: no two
// vertices drawn by Graphviz or placed on our canvas lie that close.
constexpr double LAYOUT_UNITS_SPAN = 20;

// The weight an edge's text gives: true when the whole text (blanks around it aside) is a decimal
// number, with the number rounded into weight and rounded counted when it had a fraction.
bool weight_of_text(std::string_view text, int32_t& weight, int32_t& rounded);

// The number a name stands for when it is written as one (1, 2, ... without sign or leading zero);
// 0 otherwise.
int32_t number_of_name(std::string_view name);

// Slot of each of n vertices given the numbers their names stand for (0 for none): those numbers
// when they are exactly 1..n each once, else 1..n in the order given.
std::vector<int32_t> slots_of_numbers(const std::vector<int32_t>& numbers);

// Reads the whole file into bytes, UTF-16 with its byte-order mark turned into UTF-8. Refuses (in
// report) a path that is not a regular file, a file beyond IMPORT_FILE_LIMIT, UTF-16 that is not
// well formed, and a file holding a NUL byte, which no text format allows.
bool read_import_file(const std::string& path, std::string& bytes, ImportReport& report);

// The line (from 1) that holds the byte at offset.
int32_t line_of(const std::string& text, size_t offset);

// Sets report to a refusal with the message; returns its code.
int32_t refuse_import(ImportReport& report, const std::string& message, int32_t code = IMPORT_REFUSED);

// False, with the refusal in report, when a file holds more vertices or arcs than a Graph can.
bool within_graph_limits(size_t vertices, size_t arcs, ImportReport& report);

// Builds the graph and, on success, copies it over graph. Returns the code also put in report.
int32_t FINISHIMPORT(Graph& graph, const ImportedGraph& imported, ImportReport& report);
