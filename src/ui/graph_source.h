// What the results drawn over the graph are made from: its vertex count, flags, arcs and weights.
// Positions and values are not part of it: they move and change without changing a result.
#pragma once

#include <cstdint>

#include "graphlib/graph.h"

struct GraphSource {
    bool Valid = false;
    int32_t Nb_Vertices = 0;
    int32_t Oriented = 0;
    int32_t Weighted = 0;
    int32_t Nb_Arcs = 0;
    Arc Arcs[MAX_ARC + 1];
};

// Flags compared besides the counts and the arcs.
enum SourceFlags { SOURCE_ORIENTED = 1, SOURCE_WEIGHTED = 2 };

bool same_source(const GraphSource& last, const Graph& graph, int flags);
void remember_source(GraphSource& last, const Graph& graph);
