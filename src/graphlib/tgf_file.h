// Graph files: a TGF file (vertices with their values, "#", arcs with their weights) and its
// coordinates companion (the TGF name plus ".Coord": the two flags and one position per vertex).
//
// The reader is strict about arc lines and lenient about vertex lines, and replaces the caller's
// graph only when the whole text was read without a fault. The writer replaces both files or
// neither, so a failed save leaves the previous pair as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct Graph;

constexpr int32_t TGF_INVALID = 0;         // a fault in the TGF text or the coordinates file
constexpr int32_t TGF_LOADED = 1;
constexpr int32_t TGF_CANNOT_OPEN = 2;     // the TGF file could not be opened or read
constexpr int32_t TGF_NO_COORDINATES = 5;  // loaded, but positions were drawn at random

// A vertex's value keeps at most this many bytes when read; the rest of its line is skipped.
constexpr size_t VALUE_LIMIT = 10;

// Reads file_name into graph. coordinates_mode 1 reads the flags and positions from the coordinates
// file (random positions when it cannot be opened); any other mode keeps the flags of the graph being
// replaced and the positions of its slots whose X and Y are both nonzero. Returns a TGF_ code; graph
// changes only for TGF_LOADED and TGF_NO_COORDINATES. Paths that are not regular files (folders,
// pipes, devices) count as files that cannot be opened.
// Where a text that could not be read went wrong: its first faulty line (from 1), or, when no line
// begins with "#", No_Separator and the line after the last.
struct TgfFault {
    int32_t Line = 0;
    bool No_Separator = false;
};
int32_t LOADTGFFILE(Graph& graph, const std::string& file_name, int32_t coordinates_mode,
                    TgfFault* fault_found = nullptr);

// Writes graph to file_name and, unless the name ends in "TempText.tgf", to file_name + ".Coord".
// True when every file was written. Otherwise both files are as they were before the call, *error
// (when given) holds a short reason and *failed_file the name of the file that could not be written.
bool SAVETGFFILE(const Graph& graph, const std::string& file_name, std::string* error = nullptr,
                 std::string* failed_file = nullptr);

// The TGF text SAVETGFFILE writes for graph (CR LF line ends), for callers that want it without a file.
std::string tgf_text(const Graph& graph);
// The coordinates file's text for graph, as SAVETGFFILE writes it beside the TGF file.
std::string tgf_coordinates_text(const Graph& graph);
