// Seeded random graphs of several families, for the equivalence tests and the benchmarks.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "graphlib/graph.h"

struct GraphFamily {
    const char* name;
    int32_t min_weight;
    int32_t max_weight;
};

// Fills graph with `vertices` vertices at random positions and up to `arcs` distinct arcs (loops
// included, one in `loop_odds` arcs a loop when possible) with weights drawn from the family.
inline void fill_random_graph(Graph& graph, std::mt19937& random, int32_t vertices, int32_t arcs,
                              const GraphFamily& family, int32_t oriented, int32_t weighted,
                              int32_t loop_odds = 20) {
    graph = Graph();
    graph.Nb_Vertices = vertices;
    graph.Oriented = oriented;
    graph.Weighted = weighted;
    std::uniform_int_distribution<int32_t> position(50, 550);
    for (int32_t i = 1; i <= vertices; ++i) {
        graph.Vertices[i].ID = i;
        graph.Vertices[i].X = position(random);
        graph.Vertices[i].Y = position(random);
        if (i % 7 == 0) graph.Vertices[i].Value = "v" + std::to_string(i);
    }
    if (vertices == 0) return;
    std::uniform_int_distribution<int32_t> slot(1, vertices);
    std::uniform_int_distribution<int32_t> weight(family.min_weight, family.max_weight);
    std::uniform_int_distribution<int32_t> loop(1, loop_odds);
    for (int32_t attempt = 0; graph.Nb_Arcs < arcs && attempt < arcs * 20; ++attempt) {
        const int32_t from = slot(random);
        const int32_t to = loop(random) == 1 ? from : slot(random);
        ADDARCTOGRAPH(graph, from, to, weight(random));
    }
    graph.Weighted = weighted;  // as a file's coordinates line would set it
}
