// Prim's minimum covering forest: the library's own algorithm grows a tree from the start vertex,
// then from the lowest-numbered vertex of each piece not reached, directions ignored. Steps are
// recorded by a visitor: one per vertex added, naming the arc it came by and the better offers its
// arcs make. A vertex waiting outside the tree shows the weight of its best offer; that offer's arc
// is examined, offers beaten or refused are rejected.
#include <boost/graph/prim_minimum_spanning_tree.hpp>
#include <algorithm>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/covering_result.h"
#include "algorithms/sentence_lists.h"
#include "core/number.h"

namespace {

struct PrimState {
    const Graph& Source;
    Recorder& Record;
    std::vector<int32_t> Best_Arc;  // per vertex, the arc of its best offer so far; 0 for none
    std::vector<bool> In_Tree;
    std::vector<int32_t> Taken;     // arcs in the order taken
    std::vector<std::string> Offers;  // made by the vertex being added
};

int32_t other_end(const Arc& arc, int32_t end) { return arc.From == end ? arc.To : arc.From; }

class PrimSteps : public boost::default_dijkstra_visitor {
public:
    explicit PrimSteps(PrimState& state) : state_(&state) {}

    void examine_vertex(size_t u, const UndirectedView&) const {
        const auto slot = static_cast<size_t>(slot_of(u));
        state_->In_Tree[slot] = true;
        state_->Offers.clear();
        if (state_->Best_Arc[slot] != 0) {
            state_->Taken.push_back(state_->Best_Arc[slot]);
            state_->Record.arc(state_->Best_Arc[slot], ArcState::TREE);
        }
        state_->Record.vertex(static_cast<int32_t>(slot), VertexState::CURRENT);
    }
    void edge_relaxed(const UndirectedView::edge_descriptor& e, const UndirectedView& view) const {
        const int32_t to = slot_of(boost::target(e, view)), arc = view[e].Slot;
        int32_t& best = state_->Best_Arc[static_cast<size_t>(to)];
        if (best != 0) state_->Record.arc(best, ArcState::REJECTED);
        best = arc;
        const std::string weight = decimal_text(state_->Source.Arcs[arc].Weight);
        state_->Offers.push_back(arc_from(state_->Source, arc, slot_of(boost::source(e, view))) + " offers " + decimal_text(to) + " at " + weight);
        state_->Record.arc(arc, ArcState::EXAMINED);
        state_->Record.vertex(to, VertexState::WAITING);
        state_->Record.vertex_label(to, weight);
    }
    void edge_not_relaxed(const UndirectedView::edge_descriptor& e, const UndirectedView& view) const {
        if (state_->Record.Now.Arc[static_cast<size_t>(view[e].Slot)] == ArcState::NONE)
            state_->Record.arc(view[e].Slot, ArcState::REJECTED);
    }
    void finish_vertex(size_t u, const UndirectedView&) const {
        const int32_t slot = slot_of(u);
        const int32_t arc = state_->Best_Arc[static_cast<size_t>(slot)];
        const std::string offers = state_->Offers.empty() ? "no new offer" : listed_cut(state_->Offers);
        state_->Record.step(arc == 0 ? "Start a tree at " + decimal_text(slot) + "; " + offers
                                     : "Add " + decimal_text(slot) + " by " + arc_from(state_->Source, arc, other_end(state_->Source.Arcs[arc], slot)) +
                                           " (weight " + decimal_text(state_->Source.Arcs[arc].Weight) + "); " + offers);
        state_->Record.vertex(slot, VertexState::DONE);
    }

private:
    PrimState* state_;
};

// Directions ignored and loops left out: a loop is never in a tree, and one lighter than its vertex's
// offer would make the library update a vertex no longer in its queue. Each arc costs its stored
// weight less the lowest: the library refuses negative costs, and the same shift for every arc
// leaves every comparison Prim makes, and so its choices, as they were.
UndirectedView prim_view(const Graph& graph) {
    const UndirectedView all = undirected_view(graph);
    int64_t lowest = 0;
    for (const auto& e : boost::make_iterator_range(boost::edges(all)))
        lowest = std::min<int64_t>(lowest, graph.Arcs[all[e].Slot].Weight);
    UndirectedView view(boost::num_vertices(all));
    for (const auto& e : boost::make_iterator_range(boost::edges(all))) {
        if (boost::source(e, all) == boost::target(e, all)) continue;
        const int32_t slot = all[e].Slot;
        boost::add_edge(boost::source(e, all), boost::target(e, all), ArcRef{slot, graph.Arcs[slot].Weight - lowest}, view);
    }
    return view;
}

}  // namespace

void RUN_PRIM(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run) {
    const UndirectedView view = prim_view(graph);
    const size_t n = static_cast<size_t>(used_vertices(graph));
    Recorder record(graph, run.Steps);
    PrimState state{graph, record, std::vector<int32_t>(n + 1, 0), std::vector<bool>(n + 1, false), {}, {}};
    std::vector<size_t> parent(n);
    std::vector<int64_t> key(n);
    const auto index = boost::get(boost::vertex_index, view);
    // The start vertex's tree, then one tree per piece not reached, each from its lowest vertex.
    for (size_t root = static_cast<size_t>(parameters.From);;) {
        boost::prim_minimum_spanning_tree(view, bgl_vertex(static_cast<int32_t>(root)),
                                          boost::make_iterator_property_map(parent.begin(), index),
                                          boost::make_iterator_property_map(key.begin(), index),
                                          boost::get(&ArcRef::Cost, view), index, PrimSteps(state));
        root = static_cast<size_t>(std::find(state.In_Tree.begin() + 1, state.In_Tree.end(), false) - state.In_Tree.begin());
        if (root > n) break;
    }
    COVERING_RESULT(graph, state.Taken, run);
    record.step(run.Sentence);
}
