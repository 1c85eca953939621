/*
 * Builds Boost views of a Graph for the algorithms to run on. sorted_edges collects the arcs whose
 * ends are used vertices and sorts them; build then adds them to a view of used_vertices(graph)
 * vertices in that order. Each edge carries an ArcRef holding the arc's slot and its cost from
 * arc_cost, so visitors can map a library edge back to its arc. A non-oriented graph's directed
 * view holds each arc in both directions, while the undirected view holds each arc once with its
 * lower end first.
 */
#include "algorithms/boost_view.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "algorithms/run.h"

namespace {

// Slot is the arc's index in graph.Arcs; both directions of one arc share it.
struct Edge {
    int32_t From;
    int32_t To;
    int32_t Slot;
};

// The arcs whose ends are vertices of the graph, as edges from..to; sorted by (from, to), every
// vertex's list then comes out in increasing order of the neighbour.
std::vector<Edge> sorted_edges(const Graph& graph, bool both_ways, bool ignore_direction) {
    std::vector<Edge> edges;
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        if (!has_used_ends(graph, arc)) continue;
        if (ignore_direction)
            edges.push_back({std::min(arc.From, arc.To), std::max(arc.From, arc.To), a});
        else
            edges.push_back({arc.From, arc.To, a});
        // A loop is not added a second time: its reverse would be the same edge.
        if (both_ways && arc.From != arc.To) edges.push_back({arc.To, arc.From, a});
    }
    // stable_sort keeps parallel arcs in slot order: two arcs 1→2 in slots 3 and 5 stay 3 then 5.
    std::stable_sort(edges.begin(), edges.end(),
                     [](const Edge& x, const Edge& y) { return std::tie(x.From, x.To) < std::tie(y.From, y.To); });
    return edges;
}

template <typename View>
View build(const Graph& graph, const std::vector<Edge>& edges) {
    View view(static_cast<size_t>(used_vertices(graph)));
    for (const Edge& edge : edges)
        boost::add_edge(bgl_vertex(edge.From), bgl_vertex(edge.To), ArcRef{edge.Slot, arc_cost(graph, graph.Arcs[edge.Slot])},
                        view);
    return view;
}

}  // namespace

DirectedView directed_view(const Graph& graph) {
    // Any Oriented value other than 1 adds each arc in both directions.
    return build<DirectedView>(graph, sorted_edges(graph, graph.Oriented != 1, false));
}

UndirectedView undirected_view(const Graph& graph) {
    return build<UndirectedView>(graph, sorted_edges(graph, false, true));
}
