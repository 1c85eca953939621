// Strongly connected components of an oriented graph: the library's own (Tarjan's depth-first search
// from each vertex not yet visited, in increasing number). The steps retrace that search through its
// visitor: one step per vertex visited, and one when a component closes, at the first vertex visited
// in it, once the search has finished it. An unoriented arc goes both ways, so the strong components
// of an unoriented graph are its components, and the run is theirs.
#include <boost/graph/depth_first_search.hpp>
#include <boost/graph/strong_components.hpp>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/vertex_lists.h"
#include "core/number.h"

namespace {

struct StrongState {
    const Graph& Source;
    Recorder& Record;
    const std::vector<int32_t>& Component;             // by vertex number, from 1
    const std::vector<std::vector<int32_t>>& Members;  // by component number, from 1
    std::vector<int32_t> Root;                         // by component: its first vertex visited; 0 until then
    int32_t Tree_Arc = 0;
};

class StrongSteps : public boost::default_dfs_visitor {
public:
    explicit StrongSteps(StrongState& state) : state_(&state) {}

    void start_vertex(size_t, const DirectedView&) const { state_->Tree_Arc = 0; }
    void tree_edge(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        state_->Tree_Arc = view[e].Slot;
        state_->Record.arc(view[e].Slot, ArcState::TREE);
    }
    void back_edge(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        state_->Record.arc(view[e].Slot, ArcState::BACK);
    }
    void forward_or_cross_edge(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        state_->Record.arc(view[e].Slot, ArcState::EXAMINED);
    }
    void discover_vertex(size_t u, const DirectedView&) const {
        const int32_t slot = slot_of(u);
        int32_t& root = state_->Root[static_cast<size_t>(state_->Component[static_cast<size_t>(slot)])];
        if (root == 0) root = slot;
        Recorder& record = state_->Record;
        record.vertex(slot, VertexState::CURRENT);
        if (state_->Tree_Arc == 0)
            record.step("Start a search at " + decimal_text(slot) + ", the lowest vertex not yet visited");
        else
            record.step("Visit " + decimal_text(slot) + " along " +
                        arc_text(state_->Source, state_->Source.Arcs[state_->Tree_Arc]));
        // Open until its component closes.
        record.vertex(slot, VertexState::WAITING);
        state_->Tree_Arc = 0;
    }
    void finish_vertex(size_t u, const DirectedView&) const {
        const int32_t slot = slot_of(u);
        const int32_t component = state_->Component[static_cast<size_t>(slot)];
        if (state_->Root[static_cast<size_t>(component)] != slot) return;  // it leads back to an open vertex before it
        const std::vector<int32_t>& members = state_->Members[static_cast<size_t>(component)];
        for (const int32_t v : members) {
            state_->Record.vertex(v, VertexState::DONE);
            state_->Record.vertex_label(v, decimal_text(component));
        }
        state_->Record.vertex(slot, VertexState::CURRENT);
        state_->Record.step("Finish " + decimal_text(slot) +
                            ": nothing visited from it leads back before it, so strong component " + decimal_text(component) +
                            " closes: " + listed_cut(members));
        state_->Record.vertex(slot, VertexState::DONE);
    }

private:
    StrongState* state_;
};

std::string strong_sentence(int32_t n, const std::vector<int32_t>& component, int32_t count) {
    if (n == 0) return "The graph has no vertices";
    if (count == 1) return "Strongly connected: every vertex reaches every other";
    return decimal_text(count) + " strong components: " + pieces_text(component, count);
}

}  // namespace

void RUN_STRONG_COMPONENTS(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run) {
    if (graph.Oriented != 1) {
        RUN_COMPONENTS(graph, parameters, run);
        return;
    }
    const DirectedView view = directed_view(graph);
    const size_t n = boost::num_vertices(view);
    std::vector<int> found(n);
    const int32_t count = n == 0 ? 0 : static_cast<int32_t>(boost::strong_components(view, found.data()));

    // The library numbers components as they close; ours go by their lowest vertex.
    std::vector<int32_t> renumber(static_cast<size_t>(count), 0), component(n + 1, 0);
    std::vector<std::vector<int32_t>> members(static_cast<size_t>(count) + 1);
    Entries entries(n + 1);
    int32_t next = 0;
    for (size_t v = 0; v < n; ++v) {
        int32_t& number = renumber[static_cast<size_t>(found[v])];
        if (number == 0) number = ++next;
        component[v + 1] = number;
        entries[v + 1] = number;
        members[static_cast<size_t>(number)].push_back(slot_of(v));
    }

    Recorder record(graph, run.Steps);
    StrongState state{graph, record, component, members, std::vector<int32_t>(static_cast<size_t>(count) + 1, 0)};
    boost::depth_first_search(view, boost::visitor(StrongSteps(state)));

    run.Sentence = strong_sentence(static_cast<int32_t>(n), component, count);
    record.step(run.Sentence);
    run.Result = {{"count", decimal_text(count)}, {"component", json_entries(entries)}};
}
