#include "graphlib/kruskal.h"

#include <algorithm>

#include "graphlib/floyd.h"
#include "graphlib/graph.h"

namespace {

void start_tree(const Graph& graph, Graph& tree) {
    const int32_t n = graph.Nb_Vertices;
    if (n == 0) {
        // CREATEGRAPH would leave the old vertex count; an empty graph's tree is empty.
        tree.Nb_Vertices = 0;
        tree.Oriented = 0;
        tree.Weighted = 1;
    }
    CREATEGRAPH(tree, n, 0, 1);
    tree.Nb_Arcs = 0;
    for (int32_t i = 1; i <= tree.Nb_Vertices; ++i) {
        tree.Vertices[i].X = graph.Vertices[i].X;
        tree.Vertices[i].Y = graph.Vertices[i].Y;
        tree.Vertices[i].Value = graph.Vertices[i].Value;
    }
}

// True when the tree's Floyd table holds a path between u and v.
bool connected_in_tree(const Graph& tree, int32_t u, int32_t v) {
    if (!is_vertex_slot(u) || !is_vertex_slot(v)) return false;
    int32_t steps[MAX_VERTEX];
    return FLOYD_WALK(tree, tree.Vertices[u], tree.Vertices[v], 0, steps) > 0;
}

}  // namespace

void BUILD_COVERING_TREE(const Graph& graph, Graph& tree) {
    start_tree(graph, tree);

    // Lightest first; arcs of equal weight keep their order in graph's list.
    Arc sorted[MAX_ARC + 1];
    const int32_t count = graph.Nb_Arcs;
    std::copy(graph.Arcs + 1, graph.Arcs + 1 + count, sorted);
    std::stable_sort(sorted, sorted + count, [](const Arc& a, const Arc& b) { return a.Weight < b.Weight; });

    CALC_FLOYD(tree);
    for (int32_t i = 0; i < count; ++i) {
        const Arc& arc = sorted[i];
        if (connected_in_tree(tree, arc.From, arc.To)) continue;
        ADDARCTOGRAPH(tree, arc.From, arc.To, arc.Weight);
        CALC_FLOYD(tree);
    }
}

void COVERINGTREE_KRUSKAL(const Graph& graph, Graph& tree) {
    BUILD_COVERING_TREE(graph, tree);
    // The raster screen's drawing of the tree goes here.
}
