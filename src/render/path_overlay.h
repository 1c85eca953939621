// The shortest-path overlay: the Floyd path between two vertices drawn as thick blue segments.
#pragma once

#include <cstdint>

struct Graph;
struct Vertex;

// Follows the predecessor table from current back to target (the path's start) and draws each step
// as a segment of width 2 from the To end towards the From end, placed through Canvas_View. Returns 1 when it drew a segment,
// 0 when there is no path (or last = 1: the walk has already arrived).
int32_t SHORTESTPATH_FLOYD_GL(const Graph& graph, const Vertex& target, const Vertex& current,
                              int32_t last);
