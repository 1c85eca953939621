// Topological order of an oriented graph, the library's way: its depth-first search from each vertex
// not yet visited, in increasing number, puts each vertex in front of the order as it finishes. The
// library's own topological_sort only says that there is a cycle; a student wants the cycle, so the
// visitor here does what topological_sort's does and, at the first arc that leads back to a vertex
// still open, follows the search's tree back to name the cycle. One step per vertex visited and per
// vertex placed.
#include <boost/graph/depth_first_search.hpp>
#include <deque>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/vertex_lists.h"
#include "core/number.h"

namespace {

struct OrderState {
    const Graph& Source;
    Recorder& Record;
    std::deque<int32_t> Order;        // the vertices finished, the last one first
    std::vector<int32_t> Parent_Arc;  // by vertex: the tree arc the search reached it along; 0 at a start
    std::vector<int32_t> Cycle;       // once found, the search is over for the steps
    int32_t Tree_Arc = 0;
};

// A cycle as a walk that comes back to its start: "2->3->4->2".
std::string cycle_text(std::vector<int32_t> cycle) {
    cycle.push_back(cycle.front());
    return sequence_text(cycle, "->");
}

class OrderSteps : public boost::default_dfs_visitor {
public:
    explicit OrderSteps(OrderState& state) : state_(&state) {}

    void start_vertex(size_t, const DirectedView&) const { state_->Tree_Arc = 0; }
    void tree_edge(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        if (!state_->Cycle.empty()) return;
        state_->Tree_Arc = view[e].Slot;
        state_->Parent_Arc[static_cast<size_t>(slot_of(boost::target(e, view)))] = view[e].Slot;
        state_->Record.arc(view[e].Slot, ArcState::TREE);
    }
    void forward_or_cross_edge(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        if (state_->Cycle.empty()) state_->Record.arc(view[e].Slot, ArcState::EXAMINED);
    }
    void back_edge(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        if (state_->Cycle.empty()) name_cycle(slot_of(boost::source(e, view)), slot_of(boost::target(e, view)), view[e].Slot);
    }
    void discover_vertex(size_t u, const DirectedView&) const {
        if (!state_->Cycle.empty()) return;
        const int32_t slot = slot_of(u);
        Recorder& record = state_->Record;
        record.vertex(slot, VertexState::CURRENT);
        if (state_->Tree_Arc == 0)
            record.step("Start a search at " + decimal_text(slot) + ", the lowest vertex not yet visited");
        else
            record.step("Visit " + decimal_text(slot) + " along " +
                        arc_text(state_->Source, state_->Source.Arcs[state_->Tree_Arc]));
        record.vertex(slot, VertexState::WAITING);  // open until finished
        state_->Tree_Arc = 0;
    }
    void finish_vertex(size_t u, const DirectedView& view) const {
        if (!state_->Cycle.empty()) return;
        const int32_t slot = slot_of(u);
        state_->Order.push_front(slot);
        // Places are counted from the front: the first vertex finished takes the last place.
        const std::string place = decimal_text(static_cast<int64_t>(boost::num_vertices(view) - state_->Order.size() + 1));
        Recorder& record = state_->Record;
        record.vertex(slot, VertexState::CURRENT);
        record.vertex_label(slot, place);
        record.step("Finish " + decimal_text(slot) + ": all it leads to is placed after it, so it takes place " + place + " of " +
                    decimal_text(static_cast<int64_t>(boost::num_vertices(view))));
        record.vertex(slot, VertexState::DONE);
    }

private:
    // from -> to leads back to an open vertex: the tree path from `to` down to `from` and this arc
    // close a cycle.
    void name_cycle(int32_t from, int32_t to, int32_t arc) const {
        Recorder& record = state_->Record;
        std::vector<int32_t>& cycle = state_->Cycle;
        record.arc(arc, ArcState::ANSWER);
        for (int32_t v = from; v != to; v = state_->Source.Arcs[state_->Parent_Arc[static_cast<size_t>(v)]].From) {
            cycle.insert(cycle.begin(), v);
            record.arc(state_->Parent_Arc[static_cast<size_t>(v)], ArcState::ANSWER);
        }
        cycle.insert(cycle.begin(), to);
        for (const int32_t v : cycle) record.vertex(v, VertexState::ANSWER);
        record.step(arc_text(state_->Source, from, to) + " leads back to " + decimal_text(to) + ", still open: the cycle " +
                    cycle_text(state_->Cycle) + " allows no order");
    }

    OrderState* state_;
};

}  // namespace

void RUN_TOPOLOGICAL(const Graph& graph, const RunParameters&, AlgorithmRun& run) {
    if (graph.Oriented != 1) {
        run.Error = "A topological order needs an oriented graph";
        return;
    }
    const DirectedView view = directed_view(graph);
    const size_t n = boost::num_vertices(view);
    Recorder record(graph, run.Steps);
    OrderState state{graph, record, {}, std::vector<int32_t>(n + 1, 0), {}};
    boost::depth_first_search(view, boost::visitor(OrderSteps(state)));

    std::vector<int64_t> numbers;
    if (!state.Cycle.empty()) {
        numbers.assign(state.Cycle.begin(), state.Cycle.end());
        run.Sentence = "No topological order: " + cycle_text(state.Cycle) + " is a cycle";
        run.Result = {{"cycle", json_numbers(numbers)}};
    } else {
        numbers.assign(state.Order.begin(), state.Order.end());
        run.Sentence =
            n == 0 ? "The graph has no vertices"
                   : "Topological order: " + sequence_text(std::vector<int32_t>(state.Order.begin(), state.Order.end()), ", ");
        run.Result = {{"order", json_numbers(numbers)}};
    }
    record.step(run.Sentence);
}
