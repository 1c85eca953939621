#include "ui/overlays.h"

#include <algorithm>

#include "app/state.h"
#include "graphlib/closure.h"
#include "graphlib/floyd.h"
#include "graphlib/kruskal.h"
#include "graphlib/matrices.h"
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
    return std::equal(graph.Arcs + 1, graph.Arcs + 1 + used_arcs(graph), last.Arcs + 1, [](const Arc& a, const Arc& b) {
        return a.From == b.From && a.To == b.To && a.Weight == b.Weight;
    });
}

void remember_tree_source(const Graph& graph) {
    TreeSource& last = Last_Tree_Source;
    last.valid = true;
    last.Nb_Vertices = graph.Nb_Vertices;
    last.Nb_Arcs = graph.Nb_Arcs;
    std::copy(graph.Arcs + 1, graph.Arcs + 1 + used_arcs(graph), last.Arcs + 1);
}

// What the last closure step was made from: the added arcs depend on the vertex count, the
// orientation and the arcs' ends; the record carries the weights too.
struct ClosureSource {
    bool valid = false;
    int32_t Nb_Vertices = 0;
    int32_t Oriented = 0;
    int32_t Nb_Arcs = 0;
    Arc Arcs[MAX_ARC + 1];
    ClosureArcs Added;
};
ClosureSource Last_Closure_Source;

bool same_closure_source(const Graph& graph) {
    const ClosureSource& last = Last_Closure_Source;
    if (!last.valid || last.Nb_Vertices != graph.Nb_Vertices || last.Oriented != graph.Oriented ||
        last.Nb_Arcs != graph.Nb_Arcs)
        return false;
    return std::equal(graph.Arcs + 1, graph.Arcs + 1 + used_arcs(graph), last.Arcs + 1,
                      [](const Arc& a, const Arc& b) { return a.From == b.From && a.To == b.To && a.Weight == b.Weight; });
}

// What the shown path's predecessor table was computed from, and the table itself: a load or an
// update replaces the table along with the graph, even when the arcs come back the same.
struct FloydSource {
    bool valid = false;
    int32_t Nb_Vertices = 0;
    int32_t Oriented = 0;
    int32_t Weighted = 0;
    int32_t Nb_Arcs = 0;
    Arc Arcs[MAX_ARC + 1];
    int32_t Pred[MAX_VERTEX + 1][MAX_VERTEX + 1];
};
FloydSource Last_Floyd_Source;

bool same_floyd_source(const Graph& graph) {
    const FloydSource& last = Last_Floyd_Source;
    if (!last.valid || last.Nb_Vertices != graph.Nb_Vertices || last.Oriented != graph.Oriented ||
        last.Weighted != graph.Weighted || last.Nb_Arcs != graph.Nb_Arcs)
        return false;
    const bool same_arcs = std::equal(graph.Arcs + 1, graph.Arcs + 1 + used_arcs(graph), last.Arcs + 1, [](const Arc& a, const Arc& b) {
        return a.From == b.From && a.To == b.To && a.Weight == b.Weight;
    });
    if (!same_arcs) return false;
    for (int32_t i = 1; i <= used_vertices(graph); ++i)
        if (!std::equal(graph.Vertices[i].Floyd_Pred, graph.Vertices[i].Floyd_Pred + MAX_VERTEX + 1, last.Pred[i]))
            return false;
    return true;
}

}  // namespace

void FOLLOW_FLOYD_TABLE(Graph& graph) {
    if (same_floyd_source(graph)) return;
    CALC_FLOYD(graph);
    FloydSource& last = Last_Floyd_Source;
    last.valid = true;
    last.Nb_Vertices = graph.Nb_Vertices;
    last.Oriented = graph.Oriented;
    last.Weighted = graph.Weighted;
    last.Nb_Arcs = graph.Nb_Arcs;
    std::copy(graph.Arcs + 1, graph.Arcs + 1 + used_arcs(graph), last.Arcs + 1);
    for (int32_t i = 1; i <= used_vertices(graph); ++i)
        std::copy(graph.Vertices[i].Floyd_Pred, graph.Vertices[i].Floyd_Pred + MAX_VERTEX + 1, last.Pred[i]);
}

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
    // Finding the added arcs is the costly half, and so is copying a whole record every pass; both
    // are redone only when the closure's inputs change or a Keep is about to take the record.
    ClosureSource& last = Last_Closure_Source;
    if (!same_closure_source(graph)) {
        Closure_Graph = graph;
        CLOSURE_ARCS(graph, last.Added);
        ADD_CLOSURE_ARCS(Closure_Graph, last.Added);
        last.valid = true;
        last.Nb_Vertices = graph.Nb_Vertices;
        last.Oriented = graph.Oriented;
        last.Nb_Arcs = graph.Nb_Arcs;
        std::copy(graph.Arcs + 1, graph.Arcs + 1 + used_arcs(graph), last.Arcs + 1);
    } else if (Pending_Command == CMD_KEEP_CLOSURE) {
        Closure_Graph = graph;
        CALCADJACENTMATRIX(graph, 0);
        ADD_CLOSURE_ARCS(Closure_Graph, last.Added);
    } else {
        // Between builds only what the drawing reads follows the graph.
        CALCADJACENTMATRIX(graph, 0);
        for (int32_t i = 1; i <= used_vertices(graph); ++i) {
            Vertex& vertex = Closure_Graph.Vertices[i];
            vertex.X = graph.Vertices[i].X;
            vertex.Y = graph.Vertices[i].Y;
            vertex.ID = graph.Vertices[i].ID;
            vertex.Value = graph.Vertices[i].Value;
        }
        Closure_Graph.Weighted = graph.Weighted;
    }
    RENDER_GL(Closure_Graph, 1, 0, ARC_STYLE_CLOSURE);
}

void forget_overlay_cache() {
    Last_Tree_Source.valid = false;
    Last_Closure_Source.valid = false;
    Last_Floyd_Source.valid = false;
}
