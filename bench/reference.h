// A plain, literal transcription of the graph algorithms as first written: every arc added through a
// full adjacency rebuild, the covering tree's restart-after-swap sort and its Floyd run after every
// accepted arc. Slow on purpose. The benchmarks time the program's own code against it, and the
// equivalence tests require both to leave exactly the same results.
#pragma once

#include <cstdint>

struct Graph;
struct Vertex;

void REF_ADDARCTOGRAPH(Graph& graph, int32_t from, int32_t to, int32_t weight);
void REF_CALC_FLOYD(Graph& graph);
int32_t REF_SHORTESTPATH_FLOYD(const Graph& graph, const Vertex& target, const Vertex& current, int32_t last);
void REF_COVERINGTREE(Graph& graph, Graph& tree);
void REF_TRANSITIVECLOSURE(Graph& graph, Graph& closure);
