// Properties of a whole graph: the degree-parity Euler test and one step of the transitive closure.
#pragma once

#include <cstdint>

struct Graph;

// 1 when every vertex has a nonzero degree and 0 or 2 of them have an odd degree (no connectivity
// test; oriented graphs use out-degrees). A graph without vertices gives 1.
int32_t ISEULERIAN(const Graph& graph);

// closure := graph plus, for every two-arc path between distinct vertices, an arc of weight 1 joining
// its ends (one composition step; refusals as ADDARCTOGRAPH). In an oriented graph the added arc runs
// from the path's start to its end. graph's Adjacent is rebuilt; nothing else in it changes.
void BUILD_CLOSURE(Graph& graph, Graph& closure);
