// The graph as the Boost Graph Library sees it, built afresh for each run (cheap at 150/200): BGL
// vertex i - 1 is the graph's vertex i; each edge carries the slot of the arc it comes from and its
// cost. Every vertex's edges are stored in increasing order of the neighbour, so the library's
// algorithms take neighbours in increasing vertex number.
#pragma once

#include <boost/graph/adjacency_list.hpp>
#include <cstdint>

#include "graphlib/graph.h"

struct ArcRef {
    int32_t Slot = 0;  // the arc's slot in the graph
    int64_t Cost = 0;  // its weight, or 1 in an unweighted graph
};

// Arcs as the graph's orientation says: an unoriented arc gives an edge each way (a loop one).
using DirectedView =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::bidirectionalS, boost::no_property, ArcRef>;
// Directions ignored: one edge per arc.
using UndirectedView = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property, ArcRef>;

DirectedView directed_view(const Graph& graph);
UndirectedView undirected_view(const Graph& graph);

// Between the graph's slots and BGL's vertex numbers.
inline size_t bgl_vertex(int32_t slot) { return static_cast<size_t>(slot - 1); }
inline int32_t slot_of(size_t vertex) { return static_cast<int32_t>(vertex) + 1; }
