#include "ui/overlays.h"

#include <algorithm>

#include "app/state.h"
#include "graphlib/closure.h"
#include "graphlib/kruskal.h"
#include "render/render_graph.h"

namespace {

// What the last tree was built from.
struct TreeSource {
    bool valid = false;
    int32_t Nb_Vertices = 0;
    int32_t Nb_Arcs = 0;
    Arc Arcs[MAX_ARC + 1];
};
TreeSource Last_Tree_Source;

bool same_tree_source(const Graph& graph) {
    const TreeSource& last = Last_Tree_Source;
    if (!last.valid || last.Nb_Vertices != graph.Nb_Vertices || last.Nb_Arcs != graph.Nb_Arcs) return false;
    return std::equal(graph.Arcs + 1, graph.Arcs + 1 + graph.Nb_Arcs, last.Arcs + 1, [](const Arc& a, const Arc& b) {
        return a.From == b.From && a.To == b.To && a.Weight == b.Weight;
    });
}

void remember_tree_source(const Graph& graph) {
    TreeSource& last = Last_Tree_Source;
    last.valid = true;
    last.Nb_Vertices = graph.Nb_Vertices;
    last.Nb_Arcs = graph.Nb_Arcs;
    std::copy(graph.Arcs + 1, graph.Arcs + 1 + graph.Nb_Arcs, last.Arcs + 1);
}

}  // namespace

void COVERINGTREE_KRUSKAL_GL(Graph& graph) {
    if (same_tree_source(graph)) {
        for (int32_t i = 1; i <= Tree_Graph.Nb_Vertices; ++i) {
            Tree_Graph.Vertices[i].X = graph.Vertices[i].X;
            Tree_Graph.Vertices[i].Y = graph.Vertices[i].Y;
            Tree_Graph.Vertices[i].Value = graph.Vertices[i].Value;
        }
    } else {
        BUILD_COVERING_TREE(graph, Tree_Graph);
        remember_tree_source(graph);
    }
    RENDER_GL(Tree_Graph, 1, 0, ARC_STYLE_TREE);
}

void TRANSITIVECLOSURE_GL(Graph& graph) {
    BUILD_CLOSURE(graph, Closure_Graph);
    RENDER_GL(Closure_Graph, 1, 0, ARC_STYLE_CLOSURE);
}

void forget_overlay_cache() { Last_Tree_Source.valid = false; }
