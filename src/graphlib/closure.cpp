#include "graphlib/closure.h"

#include <algorithm>
#include <iterator>

#include "graphlib/graph.h"
#include "graphlib/matrices.h"

int32_t ISEULERIAN(const Graph& graph) {
    int32_t all_nonzero = 1;
    int32_t odd = 0;
    for (int32_t i = 1; i <= used_vertices(graph); ++i) {
        const int32_t degree = VERTEXDEGREE(graph, graph.Vertices[i].ID);
        if (degree == 0)
            all_nonzero = 0;
        else if (degree % 2 != 0)
            ++odd;
    }
    return all_nonzero == 1 && (odd == 0 || odd == 2) ? 1 : 0;
}

void BUILD_CLOSURE(Graph& graph, Graph& closure) {
    closure = graph;
    CALCADJACENTMATRIX(graph, 0);

    // Each candidate would go through ADDARCTOGRAPH, which rebuilds the closure's adjacency every
    // time. Its refusals only ask whether the two vertices are already joined (in either direction,
    // oriented or not) and whether the arcs are full, so a local table of joined pairs filters the
    // candidates; the closure's Adjacent is then set once to what the last candidate's rebuild left.
    static bool joined[MAX_VERTEX + 1][MAX_VERTEX + 1];
    for (auto& row : joined) std::fill(std::begin(row), std::end(row), false);
    for (int32_t a = 1; a <= used_arcs(closure); ++a) {
        const Arc& arc = closure.Arcs[a];
        if (!is_vertex_slot(arc.From) || !is_vertex_slot(arc.To)) continue;
        joined[arc.From][arc.To] = joined[arc.To][arc.From] = true;
    }

    const int32_t n = used_vertices(graph);
    bool any_candidate = false;
    bool last_accepted = false;
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= n; ++j) {
            if (graph.Adjacent[i][j] < 1) continue;
            for (int32_t k = 1; k <= n; ++k) {
                if (graph.Adjacent[j][k] < 1 || i == k) continue;
                any_candidate = true;
                last_accepted = !joined[i][k] && closure.Nb_Arcs < MAX_ARC;
                if (!last_accepted) continue;
                joined[i][k] = joined[k][i] = true;
                // Adjacent[i][j] is the arc j -> i and Adjacent[j][k] the arc k -> j: the path
                // k -> j -> i closes with k -> i. Without orientation the pair is entered as i, k.
                Arc& arc = closure.Arcs[++closure.Nb_Arcs];
                arc.From = graph.Oriented == 1 ? k : i;
                arc.To = graph.Oriented == 1 ? i : k;
                arc.Weight = 1;
            }
        }
    }
    if (!any_candidate) return;
    // The last rebuild saw every arc but the one its own call appended.
    const int32_t all_arcs = closure.Nb_Arcs;
    if (last_accepted) closure.Nb_Arcs -= 1;
    CALCADJACENTMATRIX(closure, 0);
    closure.Nb_Arcs = all_arcs;
}
