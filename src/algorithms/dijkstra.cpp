// Dijkstra's shortest paths from a vertex: the library's own algorithm, its steps recorded by a
// visitor. One step per vertex visited (taken from the queue at its final distance), naming the
// distances its arcs improve. Vertices in the queue wait with their distance so far as label; an
// arc is in the tree while it gives its far end that vertex's best distance.
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <limits>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/sentence_lists.h"
#include "algorithms/shortest_result.h"
#include "core/number.h"

namespace {

constexpr int64_t UNREACHED = std::numeric_limits<int64_t>::max();

struct DijkstraState {
    const Graph& Source;
    Recorder& Record;
    const std::vector<int64_t>& Distance;  // the library's distances, as it updates them
    std::vector<int32_t> Parent_Arc;
    std::vector<std::string> Improved;     // by the vertex being visited
};

class DijkstraSteps : public boost::default_dijkstra_visitor {
public:
    explicit DijkstraSteps(DijkstraState& state) : state_(&state) {}

    void examine_vertex(size_t u, const DirectedView&) const {
        state_->Improved.clear();
        state_->Record.vertex(slot_of(u), VertexState::CURRENT);
    }
    void edge_relaxed(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        const int32_t from = slot_of(boost::source(e, view)), to = slot_of(boost::target(e, view));
        const std::string distance = decimal_text(state_->Distance[boost::target(e, view)]);
        int32_t& parent_arc = state_->Parent_Arc[static_cast<size_t>(to)];
        // The arc that gave the old distance is no longer in the tree.
        if (parent_arc != 0) state_->Record.arc(parent_arc, ArcState::EXAMINED);
        state_->Improved.push_back(arc_text(state_->Source, from, to) + (parent_arc != 0 ? " improves " : " reaches ") +
                                   decimal_text(to) + (parent_arc != 0 ? " to " : " at ") + distance);
        parent_arc = view[e].Slot;
        state_->Record.arc(parent_arc, ArcState::TREE);
        state_->Record.vertex(to, VertexState::WAITING);
        state_->Record.vertex_label(to, distance);
    }
    void edge_not_relaxed(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        // An unoriented tree arc seen back from its far end stays in the tree.
        if (state_->Record.Now.Arc[static_cast<size_t>(view[e].Slot)] == ArcState::NONE)
            state_->Record.arc(view[e].Slot, ArcState::EXAMINED);
    }
    void finish_vertex(size_t u, const DirectedView&) const {
        const int32_t slot = slot_of(u);
        state_->Record.step("Visit " + decimal_text(slot) + " at distance " + decimal_text(state_->Distance[u]) + "; " +
                            (state_->Improved.empty() ? "nothing improves" : listed_cut(state_->Improved)));
        state_->Record.vertex(slot, VertexState::DONE);
    }

private:
    DijkstraState* state_;
};

// The first arc (in the graph's list) whose weight Dijkstra's algorithm cannot take, or 0.
int32_t negative_arc(const Graph& graph) {
    for (int32_t a = 1; a <= used_arcs(graph); ++a)
        if (has_used_ends(graph, graph.Arcs[a]) && arc_cost(graph, graph.Arcs[a]) < 0) return a;
    return 0;
}

}  // namespace

void RUN_DIJKSTRA(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run) {
    if (const int32_t a = negative_arc(graph); a != 0) {
        run.Error = "Dijkstra's algorithm needs weights of 0 or more (arc " + arc_text(graph, graph.Arcs[a]) + " weighs " +
                    decimal_text(graph.Arcs[a].Weight) + "): run Bellman-Ford instead";
        return;
    }
    const DirectedView view = directed_view(graph);
    const size_t n = static_cast<size_t>(used_vertices(graph));
    std::vector<int64_t> distance(n, UNREACHED);
    std::vector<size_t> parent(n);
    Recorder record(graph, run.Steps);
    DijkstraState state{graph, record, distance, std::vector<int32_t>(n + 1, 0), {}};
    record.vertex(parameters.From, VertexState::WAITING);
    record.vertex_label(parameters.From, "0");
    record.step("Start at " + decimal_text(parameters.From) + " at distance 0: it waits first in the queue");
    const auto index = boost::get(boost::vertex_index, view);
    boost::dijkstra_shortest_paths(view, bgl_vertex(parameters.From),
                                   boost::predecessor_map(boost::make_iterator_property_map(parent.begin(), index))
                                       .distance_map(boost::make_iterator_property_map(distance.begin(), index))
                                       .weight_map(boost::get(&ArcRef::Cost, view))
                                       .visitor(DijkstraSteps(state)));

    ShortestTree tree{Entries(n + 1), Entries(n + 1, 0), state.Parent_Arc};
    for (size_t v = 0; v < n; ++v) {
        if (distance[v] == UNREACHED) continue;
        tree.Distance[v + 1] = distance[v];
        if (parent[v] != v) tree.Parent[v + 1] = slot_of(parent[v]);
    }
    SHORTEST_RESULT(graph, parameters, tree, record, run);
}
