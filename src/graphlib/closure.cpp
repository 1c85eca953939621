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

void CLOSURE_ARCS(Graph& graph, ClosureArcs& added) {
    added = ClosureArcs{};
    CALCADJACENTMATRIX(graph, 0);

    // Each candidate would go through ADDARCTOGRAPH, which rebuilds the closure's adjacency every
    // time. Its refusals only ask whether the two vertices are already joined (in either direction,
    // oriented or not) and whether the arcs are full, so a local table of joined pairs filters the
    // candidates; the closure's Adjacent is then set once to what the last candidate's rebuild left.
    static bool joined[MAX_VERTEX + 1][MAX_VERTEX + 1];
    for (auto& row : joined) std::fill(std::begin(row), std::end(row), false);
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        if (!is_vertex_slot(arc.From) || !is_vertex_slot(arc.To)) continue;
        joined[arc.From][arc.To] = joined[arc.To][arc.From] = true;
    }

    const int32_t n = used_vertices(graph);
    int32_t arcs = graph.Nb_Arcs;
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= n; ++j) {
            if (graph.Adjacent[i][j] < 1) continue;
            for (int32_t k = 1; k <= n; ++k) {
                if (graph.Adjacent[j][k] < 1 || i == k) continue;
                added.Any_Candidate = true;
                added.Last_Accepted = !joined[i][k] && arcs < MAX_ARC;
                if (!added.Last_Accepted) continue;
                joined[i][k] = joined[k][i] = true;
                ++arcs;
                // Adjacent[i][j] is the arc j -> i and Adjacent[j][k] the arc k -> j: the path
                // k -> j -> i closes with k -> i. Without orientation the pair is entered as i, k.
                Arc& arc = added.Arcs[added.Count++];
                arc.From = graph.Oriented == 1 ? k : i;
                arc.To = graph.Oriented == 1 ? i : k;
                arc.Weight = 1;
            }
        }
    }
}

void ADD_CLOSURE_ARCS(Graph& closure, const ClosureArcs& added) {
    for (int32_t a = 0; a < added.Count && closure.Nb_Arcs < MAX_ARC; ++a) closure.Arcs[++closure.Nb_Arcs] = added.Arcs[a];
    if (!added.Any_Candidate) return;
    // The last rebuild saw every arc but the one its own call appended.
    const int32_t all_arcs = closure.Nb_Arcs;
    if (added.Last_Accepted) closure.Nb_Arcs -= 1;
    CALCADJACENTMATRIX(closure, 0);
    closure.Nb_Arcs = all_arcs;
}

void BUILD_CLOSURE(Graph& graph, Graph& closure) {
    static ClosureArcs added;
    closure = graph;
    CLOSURE_ARCS(graph, added);
    ADD_CLOSURE_ARCS(closure, added);
}
