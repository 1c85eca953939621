// What a graph file reader tells its caller besides the graph: whether the file was loaded and, if
// not, why; and everything of the file that the graph does not hold as the file gave it, counted.
#pragma once

#include <cstdint>
#include <string>

// The same values as the TGF reader's codes (graphlib/tgf_file.h), so that one caller can handle
// every format alike.
constexpr int32_t IMPORT_REFUSED = 0;           // not a valid file of its format, or beyond the limits
constexpr int32_t IMPORT_LOADED = 1;
constexpr int32_t IMPORT_CANNOT_OPEN = 2;       // missing, unreadable, or not a regular file
constexpr int32_t IMPORT_RANDOM_POSITIONS = 5;  // loaded; some vertices had no position

struct ImportReport {
    int32_t Code = IMPORT_REFUSED;
    std::string Message;         // why the file was refused or not opened; empty once loaded
    int32_t Refused_Arcs = 0;    // all arcs the graph did not take, the three kinds below
    int32_t Repeated_Arcs = 0;   // a second arc between the same two vertices (same direction, or
                                 // either direction when not oriented)
    int32_t Reverse_Arcs = 0;    // oriented: the reverse of an arc already there
    int32_t Unknown_End_Arcs = 0;  // an end that names no vertex
    bool Random_Positions = false;
    bool Positions_Mapped = false;   // the file's positions were in other units, fitted to the canvas
    int32_t Values_Cut = 0;          // values longer than the value limit
    int32_t Weights_Rounded = 0;     // weights with a fraction, rounded to whole numbers
    int32_t Labels_Ignored = 0;      // edge labels that are no number, so no weight
    int32_t Hyperedges_Dropped = 0;
    int32_t Nested_Nodes_Dropped = 0;  // nodes and edges of graphs nested inside nodes
    int32_t Nested_Edges_Dropped = 0;
};

// One sentence per kind of change, in the order of the fields above; empty when the file came in
// whole. Shown after Import.
std::string IMPORT_NOTES(const ImportReport& report);
