// Depth-first search from a vertex: the library's own search from that vertex alone, its steps
// recorded by a visitor at the events it reports. One step when a vertex is discovered and one when
// it is finished, naming the back arcs found from it; the vertices on the stack wait, the one whose
// arcs are being explored is current. A vertex's label is its discovery order, then "order/finish".
#include <boost/graph/depth_first_search.hpp>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/sentence_lists.h"
#include "core/number.h"

namespace {

struct DfsState {
    const Graph& Source;
    Recorder& Record;
    Entries Order, Finish, Parent;
    std::vector<int32_t> Parent_Arc;  // the tree arc that discovered each vertex; 0 for none
    int64_t Discovered = 0, Finished = 0, Back_Arcs = 0;
    // Per vertex, the back arcs found while its arcs were explored: named when it finishes.
    std::vector<std::vector<std::string>> Back_From;
};

class DfsSteps : public boost::default_dfs_visitor {
public:
    explicit DfsSteps(DfsState& state) : state_(&state) {}

    void discover_vertex(size_t u, const DirectedView&) const {
        const int32_t slot = slot_of(u);
        const int64_t order = ++state_->Discovered;
        state_->Order[static_cast<size_t>(slot)] = order;
        const int32_t parent = static_cast<int32_t>(*state_->Parent[static_cast<size_t>(slot)]);
        // The vertex below waits on the stack while this one is explored.
        if (parent != 0) state_->Record.vertex(parent, VertexState::WAITING);
        state_->Record.vertex(slot, VertexState::CURRENT);
        state_->Record.vertex_label(slot, decimal_text(order));
        state_->Record.step(parent == 0 ? "Start at " + decimal_text(slot) + " (order 1)"
                                        : "Discover " + decimal_text(slot) + " from " + decimal_text(parent) +
                                              " (order " + decimal_text(order) + ")");
    }
    void tree_edge(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        const int32_t to = slot_of(boost::target(e, view));
        state_->Parent[static_cast<size_t>(to)] = slot_of(boost::source(e, view));
        state_->Parent_Arc[static_cast<size_t>(to)] = view[e].Slot;
        state_->Record.arc(view[e].Slot, ArcState::TREE);
    }
    void back_edge(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        const int32_t from = slot_of(boost::source(e, view));
        // An unoriented arc is seen again from the vertex it discovered: it is that vertex's tree
        // arc, not a way back.
        if (view[e].Slot == state_->Parent_Arc[static_cast<size_t>(from)]) return;
        state_->Record.arc(view[e].Slot, ArcState::BACK);
        state_->Back_From[static_cast<size_t>(from)].push_back(
            arc_text(state_->Source, from, slot_of(boost::target(e, view))));
        ++state_->Back_Arcs;
    }
    void forward_or_cross_edge(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        // An unoriented back arc comes round again from its upper end: it stays a back arc.
        if (state_->Record.Now.Arc[static_cast<size_t>(view[e].Slot)] == ArcState::NONE)
            state_->Record.arc(view[e].Slot, ArcState::EXAMINED);
    }
    void finish_vertex(size_t u, const DirectedView&) const {
        const auto slot = static_cast<size_t>(slot_of(u));
        const int64_t finish = ++state_->Finished;
        state_->Finish[slot] = finish;
        const int32_t parent = static_cast<int32_t>(*state_->Parent[slot]);
        state_->Record.vertex(static_cast<int32_t>(slot), VertexState::DONE);
        state_->Record.vertex_label(static_cast<int32_t>(slot), decimal_text(*state_->Order[slot]) + "/" + decimal_text(finish));
        if (parent != 0) state_->Record.vertex(parent, VertexState::CURRENT);
        const std::vector<std::string>& back = state_->Back_From[slot];
        std::string text = "Finish " + decimal_text(static_cast<int64_t>(slot)) + " (finish " + decimal_text(finish) + ")";
        if (!back.empty()) text += std::string("; back arc") + (back.size() > 1 ? "s " : " ") + listed_cut(back);
        text += parent != 0 ? "; return to " + decimal_text(parent) : "; the search ends";
        state_->Record.step(text);
    }

private:
    DfsState* state_;
};

}  // namespace

void RUN_DFS(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run) {
    const DirectedView view = directed_view(graph);
    const size_t n = static_cast<size_t>(used_vertices(graph));
    Recorder record(graph, run.Steps);
    DfsState state{graph, record, Entries(n + 1), Entries(n + 1), Entries(n + 1, 0), std::vector<int32_t>(n + 1, 0),
                   0, 0, 0, std::vector<std::vector<std::string>>(n + 1)};
    // depth_first_visit, not depth_first_search: the search stays in what the start vertex reaches.
    std::vector<boost::default_color_type> colour(n, boost::white_color);
    boost::depth_first_visit(view, bgl_vertex(parameters.From), DfsSteps(state),
                             boost::make_iterator_property_map(colour.begin(), boost::get(boost::vertex_index, view)));

    std::vector<int32_t> unreached;
    for (size_t v = 1; v <= n; ++v)
        if (!state.Order[v]) unreached.push_back(static_cast<int32_t>(v));
    run.Sentence = "From " + decimal_text(parameters.From) + " the search reaches " + decimal_text(state.Discovered) + " of " +
                   decimal_text(static_cast<int64_t>(n)) + " vertices, with " + decimal_text(state.Back_Arcs) + " back arc" +
                   (state.Back_Arcs == 1 ? "" : "s") + (unreached.empty() ? "" : "; not reached: " + vertices_cut(unreached));
    record.step(run.Sentence);
    run.Result = {{"order", json_entries(state.Order)}, {"finish", json_entries(state.Finish)}, {"parent", json_entries(state.Parent)}};
}
