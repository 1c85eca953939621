// What Prim and Kruskal both end with: the arcs taken, in order, as the result and the sentence.
// Both read the arcs' stored weights, as the editor's covering tree does, so that their forest and
// its weight are the covering tree's.
#pragma once

#include <vector>

#include "algorithms/run.h"

// The arcs taken (slots, in the order taken) as `arcs`, `weight` and `trees`, and the sentence.
void COVERING_RESULT(const Graph& graph, const std::vector<int32_t>& taken, AlgorithmRun& run);
