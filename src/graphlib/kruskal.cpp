#include "graphlib/kruskal.h"

#include <algorithm>
#include <numeric>

#include "graphlib/floyd.h"
#include "graphlib/graph.h"
#include "graphlib/raster_render.h"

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

// Lightest first; arcs of equal weight keep their order in graph's list.
int32_t sorted_arcs(const Graph& graph, Arc sorted[]) {
    const int32_t count = used_arcs(graph);
    std::copy(graph.Arcs + 1, graph.Arcs + 1 + count, sorted);
    std::stable_sort(sorted, sorted + count, [](const Arc& a, const Arc& b) { return a.Weight < b.Weight; });
    return count;
}

// The pieces of the growing forest: each vertex points towards its piece's representative.
struct Pieces {
    int32_t Parent[MAX_VERTEX + 1];

    Pieces() { std::iota(Parent, Parent + MAX_VERTEX + 1, 0); }

    int32_t find(int32_t v) {
        while (Parent[v] != v) {
            Parent[v] = Parent[Parent[v]];
            v = Parent[v];
        }
        return v;
    }

    // Joins the pieces of u and v; false when they were one already.
    bool join(int32_t u, int32_t v) {
        const int32_t a = find(u), b = find(v);
        if (a == b) return false;
        Parent[std::max(a, b)] = std::min(a, b);
        return true;
    }
};

}  // namespace

void BUILD_COVERING_TREE(const Graph& graph, Graph& tree) {
    start_tree(graph, tree);
    Arc sorted[MAX_ARC + 1];
    const int32_t count = sorted_arcs(graph, sorted);
    Pieces pieces;
    for (int32_t i = 0; i < count; ++i) {
        const Arc& arc = sorted[i];
        // An end outside the tree's vertices is no vertex to join.
        if (!has_used_ends(tree, arc) || !pieces.join(arc.From, arc.To)) continue;
        tree.Arcs[++tree.Nb_Arcs] = arc;
    }
    CALC_FLOYD(tree);
}

void COVERINGTREE_KRUSKAL(const Graph& graph, Graph& tree) {
    BUILD_COVERING_TREE(graph, tree);
    RENDERGRAPH(tree, 0xFF9696C8u, 0xFF3232FAu, 1, 0);
}

TreeSummary COVERING_TREE_SUMMARY(const Graph& tree) {
    TreeSummary summary;
    for (int32_t a = 1; a <= used_arcs(tree); ++a) summary.Weight += tree.Arcs[a].Weight;
    // A forest of n vertices and k arcs has n - k trees.
    summary.Trees = used_vertices(tree) - used_arcs(tree);
    return summary;
}
