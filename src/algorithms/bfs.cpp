// Breadth-first search from a vertex: the library's own search, its steps recorded by a visitor at
// the events it reports. One step per vertex visited, naming what it discovers.
#include <boost/graph/breadth_first_search.hpp>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "core/number.h"

namespace {

// Order, Depth and Parent are indexed by vertex number from 1, with n + 1 entries and slot 0
// unused. Parent starts at 0 for every vertex, while Order and Depth start empty, so a vertex the
// search never reaches keeps an empty order and depth and a parent of 0.
struct BfsState {
    const Graph& Source;
    Recorder& Record;
    Entries Order, Depth, Parent;
    int64_t Visited = 0;
    std::vector<int32_t> Discovered;  // by the vertex being visited
};

class BfsSteps : public boost::default_bfs_visitor {
public:
    explicit BfsSteps(BfsState& state) : state_(&state) {}

    // Called as a vertex leaves the queue: vertices are numbered 1, 2, 3… in that order.
    // Discovered is cleared so the step written at finish_vertex names only this vertex's own
    // discoveries.
    void examine_vertex(size_t u, const DirectedView&) const {
        const int32_t slot = slot_of(u);
        state_->Order[static_cast<size_t>(slot)] = ++state_->Visited;
        state_->Discovered.clear();
        state_->Record.vertex(slot, VertexState::CURRENT);
    }
    // The source was discovered earlier (or is the start, given depth 0 before the search), so its
    // depth is set and can be read. Example: from the start at depth 0, each neighbour gets depth
    // 1 and the start as parent.
    void tree_edge(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        const int32_t from = slot_of(boost::source(e, view)), to = slot_of(boost::target(e, view));
        const int64_t depth = *state_->Depth[static_cast<size_t>(from)] + 1;
        state_->Depth[static_cast<size_t>(to)] = depth;
        state_->Parent[static_cast<size_t>(to)] = from;
        state_->Discovered.push_back(to);
        state_->Record.vertex(to, VertexState::WAITING);
        state_->Record.vertex_label(to, decimal_text(depth));
        state_->Record.arc(view[e].Slot, ArcState::TREE);
    }
    void non_tree_edge(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        // An unoriented tree arc comes back from its far end: it stays a tree arc.
        if (state_->Record.Now.Arc[static_cast<size_t>(view[e].Slot)] == ArcState::NONE)
            state_->Record.arc(view[e].Slot, ArcState::EXAMINED);
    }
    // The library calls this after every out-edge of u has been examined, so Discovered is
    // complete when the step is written.
    void finish_vertex(size_t u, const DirectedView&) const {
        const int32_t slot = slot_of(u);
        const std::string depth = decimal_text(*state_->Depth[static_cast<size_t>(slot)]);
        state_->Record.step("Visit " + decimal_text(slot) + " at depth " + depth + ": " +
                            (state_->Discovered.empty() ? "nothing new" : "discovers " + listed(state_->Discovered)));
        state_->Record.vertex(slot, VertexState::DONE);
    }

private:
    BfsState* state_;
};

}  // namespace

// Depth of From must be set before the search, because tree_edge reads the depth of each edge's
// source.
void RUN_BFS(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run) {
    const DirectedView view = directed_view(graph);
    const size_t n = static_cast<size_t>(used_vertices(graph));
    Recorder record(graph, run.Steps);
    BfsState state{graph, record, Entries(n + 1), Entries(n + 1), Entries(n + 1, 0), 0, {}};
    state.Depth[static_cast<size_t>(parameters.From)] = 0;
    record.vertex(parameters.From, VertexState::WAITING);
    record.vertex_label(parameters.From, "0");
    record.step("Start at " + decimal_text(parameters.From) + ", at depth 0: it waits first in the queue");
    boost::breadth_first_search(view, bgl_vertex(parameters.From), boost::visitor(BfsSteps(state)));

    // A vertex with an empty Order entry was never taken from the queue, so it is unreachable from
    // From.
    std::vector<int32_t> unreached;
    for (size_t v = 1; v <= n; ++v)
        if (!state.Order[v]) unreached.push_back(static_cast<int32_t>(v));
    run.Sentence = "From " + decimal_text(parameters.From) + " the search reaches " + decimal_text(state.Visited) + " of " +
                   decimal_text(static_cast<int64_t>(n)) + " vertices" +
                   (unreached.empty() ? "" : "; not reached: " + listed(unreached));
    record.step(run.Sentence);
    // Entries still empty for unreached vertices are passed to json_entries as they stand.
    run.Result = {{"order", json_entries(state.Order)}, {"depth", json_entries(state.Depth)}, {"parent", json_entries(state.Parent)}};
}
