#include "ui/overlays.h"

#include <algorithm>

#include "app/state.h"
#include "graphlib/closure.h"
#include "graphlib/floyd.h"
#include "graphlib/kruskal.h"
#include "graphlib/matrices.h"
#include "render/render_graph.h"
#include "ui/graph_source.h"

namespace {

GraphSource Last_Tree_Source;

// The closure's added arcs depend on the vertex count, the orientation and the arcs' ends; the record
// carries the weights too.
GraphSource Last_Closure_Source;
ClosureArcs Last_Closure_Added;

// The shown path's source and its predecessor table itself: a load or an update replaces the table
// along with the graph, even when the arcs come back the same.
GraphSource Last_Floyd_Source;
int32_t Last_Floyd_Pred[MAX_VERTEX + 1][MAX_VERTEX + 1];
FloydDistances Last_Floyd_Distances;

bool same_floyd_table(const Graph& graph) {
    for (int32_t i = 1; i <= used_vertices(graph); ++i)
        if (!std::equal(graph.Vertices[i].Floyd_Pred, graph.Vertices[i].Floyd_Pred + MAX_VERTEX + 1, Last_Floyd_Pred[i]))
            return false;
    return true;
}

}  // namespace

void FOLLOW_FLOYD_TABLE(Graph& graph) {
    if (same_source(Last_Floyd_Source, graph, SOURCE_ORIENTED | SOURCE_WEIGHTED) && same_floyd_table(graph)) return;
    CALC_FLOYD(graph, Last_Floyd_Distances);
    remember_source(Last_Floyd_Source, graph);
    for (int32_t i = 1; i <= used_vertices(graph); ++i)
        std::copy(graph.Vertices[i].Floyd_Pred, graph.Vertices[i].Floyd_Pred + MAX_VERTEX + 1, Last_Floyd_Pred[i]);
}

FloydPath FOLLOWED_FLOYD_PATH(Graph& graph, int32_t from, int32_t to) {
    FOLLOW_FLOYD_TABLE(graph);
    return FLOYD_PATH(graph, Last_Floyd_Distances, from, to);
}

void COVERINGTREE_KRUSKAL_GL(Graph& graph) {
    if (same_source(Last_Tree_Source, graph, 0)) {
        for (int32_t i = 1; i <= Tree_Graph.Nb_Vertices; ++i) {
            Tree_Graph.Vertices[i].X = graph.Vertices[i].X;
            Tree_Graph.Vertices[i].Y = graph.Vertices[i].Y;
            Tree_Graph.Vertices[i].Value = graph.Vertices[i].Value;
        }
    } else {
        BUILD_COVERING_TREE(graph, Tree_Graph);
        remember_source(Last_Tree_Source, graph);
    }
    RENDER_GL(Tree_Graph, 1, 0, ARC_STYLE_TREE);
}

void TRANSITIVECLOSURE_GL(Graph& graph) {
    // Finding the added arcs is the costly half, and so is copying a whole record every pass; both
    // are redone only when the closure's inputs change or a Keep is about to take the record.
    if (!same_source(Last_Closure_Source, graph, SOURCE_ORIENTED)) {
        Closure_Graph = graph;
        CLOSURE_ARCS(graph, Last_Closure_Added);
        ADD_CLOSURE_ARCS(Closure_Graph, Last_Closure_Added);
        remember_source(Last_Closure_Source, graph);
    } else if (Pending_Command == CMD_KEEP_CLOSURE) {
        Closure_Graph = graph;
        CALCADJACENTMATRIX(graph, 0);
        ADD_CLOSURE_ARCS(Closure_Graph, Last_Closure_Added);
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

int32_t closure_added_arcs() { return Last_Closure_Added.Count; }
int32_t closure_needed_arcs() { return Last_Closure_Added.Needed; }

void forget_overlay_cache() {
    Last_Tree_Source.Valid = false;
    Last_Closure_Source.Valid = false;
    Last_Floyd_Source.Valid = false;
}
