// Small graphs for tests, built the way the program builds them (through ADDARCTOGRAPH).
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "graphlib/graph.h"

struct ArcPlan {
    int32_t from;
    int32_t to;
    int32_t weight = 1;
};

// A heap graph with `vertices` vertices at (10 * slot, 20 * slot) and the given arcs, in order.
inline std::unique_ptr<Graph> build_graph(int32_t vertices, std::initializer_list<ArcPlan> arcs,
                                          int32_t oriented = 0, int32_t weighted = 0) {
    auto graph = make_graph();
    graph->Nb_Vertices = vertices;
    graph->Oriented = oriented;
    graph->Weighted = weighted;
    for (int32_t i = 1; i <= vertices; ++i) {
        graph->Vertices[i].ID = i;
        graph->Vertices[i].X = 10 * i;
        graph->Vertices[i].Y = 20 * i;
    }
    for (const ArcPlan& arc : arcs) ADDARCTOGRAPH(*graph, arc.from, arc.to, arc.weight);
    return graph;
}

// The largest graph the editor holds: 150 vertices with values of 10 characters (as the readers cut
// them) and 200 weighted arcs: a ring, then 50 chords.
inline std::unique_ptr<Graph> build_largest_graph() {
    auto graph = build_graph(MAX_VERTEX, {}, 0, 1);
    for (int32_t i = 1; i <= MAX_VERTEX; ++i) graph->Vertices[i].Value = "value " + std::to_string(1000 + i);
    for (int32_t i = 1; i <= MAX_VERTEX; ++i) ADDARCTOGRAPH(*graph, i, i % MAX_VERTEX + 1, i);
    for (int32_t i = 1; i <= MAX_ARC - MAX_VERTEX; ++i) ADDARCTOGRAPH(*graph, i, i + 2, i);
    return graph;
}
