// What Dijkstra and Bellman-Ford both end with: distances and the shortest-path tree as a result, the
// path to the end vertex when one is asked for, the sentence, and the last step that shows them.
#pragma once

#include <vector>

#include "algorithms/run.h"

struct ShortestTree {
    Entries Distance;                // null where not reached
    Entries Parent;                  // 0 for the start and the vertices not reached
    std::vector<int32_t> Parent_Arc;  // the arc from the parent; 0 for none
};

void SHORTEST_RESULT(const Graph& graph, const RunParameters& parameters, const ShortestTree& tree, Recorder& record,
                     AlgorithmRun& run);
