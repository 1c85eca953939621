// Properties of a whole graph: the degree-parity Euler test and one step of the transitive closure.
#pragma once

#include <cstdint>

#include "graphlib/graph.h"

// 1 when every vertex has a nonzero degree and 0 or 2 of them have an odd degree (no connectivity
// test; oriented graphs use out-degrees). A graph without vertices gives 1.
int32_t ISEULERIAN(const Graph& graph);

// closure := graph plus, for every two-arc path between distinct vertices, an arc of weight 1 joining
// its ends (one composition step; refusals as ADDARCTOGRAPH). In an oriented graph the added arc runs
// from the path's start to its end. graph's Adjacent is rebuilt; nothing else in it changes.
void BUILD_CLOSURE(Graph& graph, Graph& closure);

// BUILD_CLOSURE in halves, so that the arcs a step adds can be kept while the graph's arcs stay the
// same. BUILD_CLOSURE is: closure := graph; CLOSURE_ARCS(graph, added) (which rebuilds graph's
// Adjacent first); ADD_CLOSURE_ARCS(closure, added), which appends them and sets closure's Adjacent.
struct ClosureArcs {
    int32_t Count = 0;
    Arc Arcs[MAX_ARC];
    bool Any_Candidate = false;  // a two-arc path was found (the closure's Adjacent is then rebuilt)
    bool Last_Accepted = false;  // the last one found was added
};
void CLOSURE_ARCS(Graph& graph, ClosureArcs& added);
void ADD_CLOSURE_ARCS(Graph& closure, const ClosureArcs& added);
