// What the exchange-format readers share: reading a file whole within a size bound, the limits a
// file must respect, and turning the graph a file describes into a Graph by the editor's rules
// (values cut as the TGF reader cuts them, arcs through ADDARCTOGRAPH, random positions where a
// file gives none). The caller's graph is replaced only once everything succeeded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/import_report.h"

struct Graph;

// A file larger than this is refused before it is parsed: a graph within the editor's limits
// needs a small fraction of it, and a parser fed more could take long or much memory.
constexpr size_t IMPORT_FILE_LIMIT = 1u << 20;

struct ImportedVertex {
    std::string Value;    // as the file gives it; cut when the graph is built
    bool Placed = false;  // the file gives a position (both coordinates finite)
    double X = 0;         // canvas pixels, y pointing down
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
};

// Reads the whole file into bytes. Refuses (in report) a path that is not a regular file, a file
// beyond IMPORT_FILE_LIMIT, and a file holding a NUL byte, which no text format allows.
bool read_import_file(const std::string& path, std::string& bytes, ImportReport& report);

// The line (from 1) that holds the byte at offset.
int32_t line_of(const std::string& text, size_t offset);

// Sets report to a refusal with the message; returns its code.
int32_t refuse_import(ImportReport& report, const std::string& message, int32_t code = IMPORT_REFUSED);

// False, with the refusal in report, when a file holds more vertices or arcs than a Graph can.
bool within_graph_limits(size_t vertices, size_t arcs, ImportReport& report);

// Builds the graph and, on success, copies it over graph. Returns the code also put in report.
int32_t FINISHIMPORT(Graph& graph, const ImportedGraph& imported, ImportReport& report);
