// An algorithm's step drawn over the graph: each vertex's and arc's state as a mark that reads in
// grey print too (told apart by shape and line style, not by colour alone), the short labels beside
// them, and a legend in a corner of the canvas naming the marks the run uses.
#pragma once

#include <cstdint>

#include "algorithms/run.h"

struct Graph;

// The marks of one step, placed through Canvas_View. Slots past the graph's vertices or arcs are
// left out (the marks were made for this graph).
void RENDER_RUN_MARKS_GL(const Graph& graph, const Marks& marks);

// Which states a run uses anywhere in its steps: the legend names only those.
struct LegendEntries {
    bool Vertex[VERTEX_STATES] = {};
    bool Arc[ARC_STATES] = {};
};
LegendEntries legend_entries(const AlgorithmRun& run);

// The legend, in the corner of a canvas of width x height that hides the fewest of graph's vertices
// (the lower left one when they tie).
void RENDER_LEGEND_GL(const Graph& graph, const LegendEntries& entries, int32_t width, int32_t height);
