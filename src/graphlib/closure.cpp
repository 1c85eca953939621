#include "graphlib/closure.h"

#include <algorithm>
#include <iterator>

#include "graphlib/graph.h"
#include "graphlib/matrices.h"

namespace {

// Whether every vertex that has an arc lies in one piece with the others (directions ignored).
bool arcs_in_one_piece(const Graph& graph) {
    int32_t piece[MAX_VERTEX + 1];
    for (int32_t v = 0; v <= MAX_VERTEX; ++v) piece[v] = v;
    const auto find = [&piece](int32_t v) {
        while (piece[v] != v) v = piece[v] = piece[piece[v]];
        return v;
    };
    int32_t first = 0;
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        if (!has_used_ends(graph, arc)) continue;
        piece[find(arc.From)] = find(arc.To);
        if (first == 0) first = arc.From;
    }
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        if (has_used_ends(graph, arc) && find(arc.From) != find(first)) return false;
    }
    return true;
}

}  // namespace

DirectedDegree DIRECTED_DEGREE(const Graph& graph, int32_t slot) {
    DirectedDegree degree;
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        if (!has_used_ends(graph, arc)) continue;
        if (arc.From == slot) ++degree.Out;
        if (arc.To == slot) ++degree.In;
    }
    return degree;
}

EulerKind EULER_KIND(const Graph& graph) {
    if (!arcs_in_one_piece(graph)) return EulerKind::NONE;
    int32_t out_minus_in[MAX_VERTEX + 1] = {};
    int32_t ends[MAX_VERTEX + 1] = {};  // arc ends at each vertex, a loop's two both counted
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        if (!has_used_ends(graph, arc)) continue;
        ++out_minus_in[arc.From];
        --out_minus_in[arc.To];
        ++ends[arc.From];
        ++ends[arc.To];
    }
    int32_t odd = 0, more_out = 0, more_in = 0, unbalanced = 0;
    for (int32_t v = 1; v <= used_vertices(graph); ++v) {
        if (ends[v] % 2 != 0) ++odd;
        if (out_minus_in[v] == 1) ++more_out;
        if (out_minus_in[v] == -1) ++more_in;
        if (out_minus_in[v] != 0) ++unbalanced;
    }
    if (graph.Oriented == 1) {
        if (unbalanced == 0) return EulerKind::CIRCUIT;
        return more_out == 1 && more_in == 1 && unbalanced == 2 ? EulerKind::PATH : EulerKind::NONE;
    }
    return odd == 0 ? EulerKind::CIRCUIT : odd == 2 ? EulerKind::PATH : EulerKind::NONE;
}

int32_t ISEULERIAN(const Graph& graph) {
    // A vertex without arcs makes the graph no Eulerian one, whatever the rest.
    bool has_arc[MAX_VERTEX + 1] = {};
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        if (!has_used_ends(graph, arc)) continue;
        has_arc[arc.From] = has_arc[arc.To] = true;
    }
    for (int32_t v = 1; v <= used_vertices(graph); ++v)
        if (!has_arc[v]) return 0;
    return EULER_KIND(graph) == EulerKind::NONE ? 0 : 1;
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
    added.Needed = arcs;
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= n; ++j) {
            if (graph.Adjacent[i][j] < 1) continue;
            for (int32_t k = 1; k <= n; ++k) {
                if (graph.Adjacent[j][k] < 1 || i == k) continue;
                added.Any_Candidate = true;
                added.Last_Accepted = false;
                if (joined[i][k]) continue;
                // A new pair, counted once whether or not there is room for it.
                joined[i][k] = joined[k][i] = true;
                ++added.Needed;
                added.Last_Accepted = arcs < MAX_ARC;
                if (!added.Last_Accepted) continue;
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
