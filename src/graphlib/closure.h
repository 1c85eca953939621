// Properties of a whole graph: the degree-parity Euler test and one step of the transitive closure.
#pragma once

#include <cstdint>

#include "graphlib/graph.h"

// Whether a trail passes through every arc exactly once: a closed one (a circuit), an open one (a
// path), or none. Every arc must lie in one piece (for an oriented graph, one piece when directions
// are ignored). Unoriented: 0 odd vertices for a circuit, 2 for a path, a loop adding 2 to its
// vertex's degree. Oriented: in-degree equal to out-degree everywhere for a circuit; for a path, one
// vertex with one more arc out than in, one with one more in than out, the others balanced.
enum class EulerKind { NONE, CIRCUIT, PATH };
EulerKind EULER_KIND(const Graph& graph);

// 1 when the graph has an Euler trail (EULER_KIND) and every vertex has at least one arc; 0
// otherwise. A graph without vertices gives 1.
int32_t ISEULERIAN(const Graph& graph);

// The arcs of an oriented graph leaving and entering a vertex (a loop counts once each way).
struct DirectedDegree {
    int32_t Out = 0;
    int32_t In = 0;
};
DirectedDegree DIRECTED_DEGREE(const Graph& graph, int32_t slot);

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
    int32_t Needed = 0;          // the arcs the whole step would hold, had the arc slots room for them
};
void CLOSURE_ARCS(Graph& graph, ClosureArcs& added);
void ADD_CLOSURE_ARCS(Graph& closure, const ClosureArcs& added);
