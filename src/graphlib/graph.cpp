/*
 * Builds graphs from vertex and arc records. CREATEGRAPH places vertices at random inside the
 * canvas, and ADDARCTOGRAPH appends one arc after checking the adjacency matrix for an existing
 * join. VERTEXDEGREE counts arcs from the arc list directly.
 */
#include "graphlib/graph.h"

#include "core/number.h"
#include "core/random.h"
#include "graphlib/editor_state.h"
#include "graphlib/matrices.h"

std::unique_ptr<Graph> make_graph() { return std::make_unique<Graph>(); }

void CREATEGRAPH(Graph& graph, int32_t count, int32_t oriented, int32_t weighted) {
    if (count <= 0 || count > MAX_VERTEX) return;
    graph.Nb_Vertices = count;
    graph.Oriented = oriented == 1 ? 1 : 0;
    graph.Weighted = weighted == 1 ? 1 : 0;
    for (int32_t i = 1; i <= count; ++i) {
        Vertex& v = graph.Vertices[i];
        // The position is u * (width - 100) + 50, so with the default width 622 and u from 0 to 1,
        // X runs from 50 to 572.
        v.X = round_nearest(random_uniform() * (Canvas_Width - 100) + 50);
        v.Y = round_nearest(random_uniform() * (Canvas_Height - 100) + 50);
        v.ID = i;
    }
}

void ADDARCTOGRAPH(Graph& graph, int32_t from, int32_t to, int32_t weight) {
    // The rebuild comes before the checks so that arcs appended since the last rebuild are seen as
    // joins.
    CALCADJACENTMATRIX(graph, 0);
    if (!is_vertex_slot(from) || !is_vertex_slot(to)) return;
    if (graph.Adjacent[from][to] >= 1) return;
    if (graph.Oriented == 1 && graph.Adjacent[to][from] >= 1) return;
    if (graph.Nb_Arcs < 0 || graph.Nb_Arcs + 1 > MAX_ARC || from > graph.Nb_Vertices || to > graph.Nb_Vertices) return;
    graph.Nb_Arcs += 1;
    // Once set, Weighted is never cleared here.
    if (weight != 1) graph.Weighted = 1;
    Arc& arc = graph.Arcs[graph.Nb_Arcs];
    arc.Weight = weight;
    arc.From = from;
    arc.To = to;
}

int32_t VERTEXDEGREE(const Graph& graph, int32_t slot) {
    if (!is_vertex_slot(slot)) return 0;
    const int32_t id = graph.Vertices[slot].ID;
    int32_t degree = 0;
    for (int32_t i = 1; i <= used_arcs(graph); ++i) {
        const Arc& arc = graph.Arcs[i];
        if (graph.Oriented == 1) {
            if (arc.From == id) ++degree;
        } else if (arc.From == id || arc.To == id) {
            ++degree;
        }
    }
    return degree;
}
