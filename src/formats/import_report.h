// What a graph file reader tells its caller besides the graph: whether the file was loaded and, if
// not, why; how many of its arcs the graph refused; whether vertices were placed at random.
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
    int32_t Refused_Arcs = 0;    // duplicates and arcs with an end that names no vertex
    bool Random_Positions = false;
};
