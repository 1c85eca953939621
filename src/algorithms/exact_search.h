// What the exact searches (colouring, cliques, independent sets, Hamiltonian cycles, tours) share:
// the simple graph they see, the library's greedy colouring and its clique enumeration, and how a
// search that ran out of time says so.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "algorithms/boost_view.h"
#include "algorithms/search_control.h"
#include "algorithms/vertex_set.h"

// The graph with directions ignored and loops left out, for the library: one edge per pair of joined
// vertices, each vertex's edges in increasing order of the neighbour.
UndirectedView simple_view(const std::vector<VertexSet>& neighbours);

// The library's greedy colouring, vertices taken in smallest-last order (each vertex coloured before
// the ones of fewest neighbours that follow it): colour[v] for v from 1, colours numbered from 1.
std::vector<int32_t> greedy_colouring(const UndirectedView& view);

// The largest clique, by the library's Bron-Kerbosch enumeration of the maximal cliques. `best`
// starts as a clique found otherwise (sorted); each larger one found replaces it and is passed to
// `better`. The enumeration ends early when a clique reaches `ceiling` vertices (none can be larger)
// or when the control says to stop; the result says whether it ran to its end (the clique is then
// proven largest).
bool largest_clique(const UndirectedView& view, SearchControl& control, int32_t ceiling, std::vector<int32_t>& best,
                    const std::function<void(const std::vector<int32_t>&)>& better);

// A clique built greedily: from the vertex of most neighbours, add the common neighbour of most
// neighbours while there is one (ties to the lowest number). Sorted.
std::vector<int32_t> greedy_clique(const std::vector<VertexSet>& neighbours, const VertexSet& among);

// The first words of the step after a search that did not end by itself: "The time limit is
// reached" or "The search is stopped".
std::string stop_text(SearchControl& control);
