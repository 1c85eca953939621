// The canvas drawing as first written, one begin/end pair and one matrix change per element: the
// render tests compare the program's faster drawing against it pixel for pixel, and the benchmarks
// time both.
#pragma once

#include <cstdint>

struct Graph;

void REF_RENDER_GL(const Graph& graph, int32_t show_ids, int32_t degree_relative, int32_t Arc_Style);

// One segment of the shortest-path overlay as first drawn: identity, width 2, blue, its own pair.
void REF_PATH_SEGMENT_GL(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
