// Bellman-Ford shortest paths from a vertex: the library's own passes over every arc (arcs from 1
// first, each vertex's in increasing order of the far end), its steps recorded by a visitor. One
// step per pass, naming the distances it improved: a student follows the passes, not each of the
// hundreds of relaxations. When the library reports an arc that still improves after its passes, a
// cycle of negative total cost is reachable; the parents lead back into it and it is the answer.
#include <boost/graph/bellman_ford_shortest_paths.hpp>
#include <algorithm>
#include <functional>
#include <limits>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/sentence_lists.h"
#include "algorithms/shortest_result.h"
#include "core/number.h"

namespace {

constexpr int64_t UNREACHED = std::numeric_limits<int64_t>::max();

struct BellmanFordState {
    Recorder& Record;
    const std::vector<int64_t>& Distance;  // the library's distances, as it updates them
    size_t Arcs_Per_Pass;                  // edges of the view: one pass examines each once
    size_t Examined = 0;
    int64_t Passes = 0;
    std::vector<int32_t> Parent_Arc;
    std::vector<char> Improved;            // per vertex, whether the pass under way improved it
    int32_t Still_Improving = 0;           // the arc slot found improving after the passes
    size_t Improving_From = 0, Improving_To = 0;
};

class BellmanFordSteps {
public:
    explicit BellmanFordSteps(BellmanFordState& state) : state_(&state) {}

    void examine_edge(const DirectedView::edge_descriptor&, const DirectedView&) const { ++state_->Examined; }
    void edge_relaxed(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        const size_t target = boost::target(e, view);
        const int32_t to = slot_of(target);
        int32_t& parent_arc = state_->Parent_Arc[static_cast<size_t>(to)];
        if (parent_arc != 0 && parent_arc != view[e].Slot) state_->Record.arc(parent_arc, ArcState::EXAMINED);
        parent_arc = view[e].Slot;
        state_->Record.arc(parent_arc, ArcState::TREE);
        state_->Improved[static_cast<size_t>(to)] = 1;
        end_of_pass();
    }
    void edge_not_relaxed(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        if (state_->Record.Now.Arc[static_cast<size_t>(view[e].Slot)] == ArcState::NONE &&
            state_->Distance[boost::source(e, view)] != UNREACHED)
            state_->Record.arc(view[e].Slot, ArcState::EXAMINED);
        end_of_pass();
    }
    void edge_minimized(const DirectedView::edge_descriptor&, const DirectedView&) const {}
    void edge_not_minimized(const DirectedView::edge_descriptor& e, const DirectedView& view) const {
        state_->Still_Improving = view[e].Slot;
        state_->Improving_From = boost::source(e, view);
        state_->Improving_To = boost::target(e, view);
    }

private:
    // The library tells of no pass as such: a pass ends with the last arc of the view. What it
    // improved is labelled and named then, once, however often it improved within the pass.
    void end_of_pass() const {
        if (state_->Examined % state_->Arcs_Per_Pass != 0) return;
        ++state_->Passes;
        std::vector<std::string> named;
        size_t count = 0;
        Recorder& record = state_->Record;
        for (size_t v = 1; v < state_->Improved.size(); ++v) {
            if (!state_->Improved[v]) continue;
            const std::string distance = decimal_text(state_->Distance[v - 1]);
            if (++count <= SENTENCE_ITEMS) named.push_back(decimal_text(static_cast<int64_t>(v)) + " to " + distance);
            record.vertex(static_cast<int32_t>(v), VertexState::CURRENT);
            record.vertex_label(static_cast<int32_t>(v), distance);
        }
        const std::string pass = "Pass " + decimal_text(state_->Passes);
        record.step(count == 0 ? pass + " improves nothing: the distances are final"
                               : pass + " improves " + listed_cut(named, count));
        // What the pass improved waits for the next pass to carry it further.
        for (size_t v = 1; v < state_->Improved.size(); ++v) {
            if (state_->Improved[v]) record.vertex(static_cast<int32_t>(v), VertexState::WAITING);
            state_->Improved[v] = 0;
        }
    }

    BellmanFordState* state_;
};

// A cycle of the parent links, found from a vertex whose distance improved after the passes: such a
// vertex has no parent path back to the start that could explain its distance, so walking n parents
// lands on a cycle, of negative total cost. In arc order, its lowest vertex first.
std::vector<int32_t> parent_cycle(const std::vector<size_t>& parent, size_t improved) {
    size_t v = improved;
    for (size_t i = 0; i < parent.size(); ++i) v = parent[v];
    std::vector<int32_t> cycle{slot_of(v)};
    for (size_t u = parent[v]; u != v; u = parent[u]) cycle.push_back(slot_of(u));
    std::reverse(cycle.begin(), cycle.end());
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    return cycle;
}

void negative_cycle_result(const Graph& graph, const BellmanFordState& state, std::vector<size_t>& parent,
                           Recorder& record, AlgorithmRun& run) {
    // One more relaxation, by the arc the library found still improving, before following parents.
    std::vector<int32_t> parent_arc = state.Parent_Arc;
    parent[state.Improving_To] = state.Improving_From;
    parent_arc[static_cast<size_t>(slot_of(state.Improving_To))] = state.Still_Improving;
    const std::vector<int32_t> cycle = parent_cycle(parent, state.Improving_To);
    int64_t cost = 0;
    for (const int32_t v : cycle) {
        const int32_t arc = parent_arc[static_cast<size_t>(v)];
        cost += arc_cost(graph, graph.Arcs[arc]);
        record.vertex(v, VertexState::ANSWER);
        record.arc(arc, ArcState::ANSWER);
    }
    std::vector<int32_t> closed = cycle;
    closed.push_back(cycle.front());
    const std::string cycle_text = path_text(graph, closed);
    record.step("After " + decimal_text(state.Passes) + " passes " +
                arc_text(graph, slot_of(state.Improving_From), slot_of(state.Improving_To)) + " still improves " +
                decimal_text(slot_of(state.Improving_To)) + ": the cycle " + cycle_text + " costs " +
                decimal_text(cost) + " in total");
    std::vector<int64_t> numbers(cycle.begin(), cycle.end());
    run.Result = {{"negative_cycle", json_numbers(numbers)}};
    run.Sentence = "A cycle of negative total cost is reached: " + cycle_text + " (cost " + decimal_text(cost) +
                   "), so there are no shortest distances";
    record.step(run.Sentence);
}

}  // namespace

void RUN_BELLMAN_FORD(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run) {
    const DirectedView view = directed_view(graph);
    const size_t n = static_cast<size_t>(used_vertices(graph));
    const size_t start = bgl_vertex(parameters.From);
    std::vector<int64_t> distance(n, UNREACHED);
    std::vector<size_t> parent(n);
    for (size_t v = 0; v < n; ++v) parent[v] = v;
    distance[start] = 0;
    Recorder record(graph, run.Steps);
    BellmanFordState state{record, distance, boost::num_edges(view), 0, 0, std::vector<int32_t>(n + 1, 0), std::vector<char>(n + 1, 0), 0, 0, 0};
    record.vertex(parameters.From, VertexState::WAITING);
    record.vertex_label(parameters.From, "0");
    record.step("Start at " + decimal_text(parameters.From) + " at distance 0; each pass tries every arc in turn");
    const auto index = boost::get(boost::vertex_index, view);
    const bool settled = boost::bellman_ford_shortest_paths(
        view, n, boost::get(&ArcRef::Cost, view), boost::make_iterator_property_map(parent.begin(), index),
        boost::make_iterator_property_map(distance.begin(), index), boost::closed_plus<int64_t>(UNREACHED),
        std::less<int64_t>(), BellmanFordSteps(state));
    if (!settled) return negative_cycle_result(graph, state, parent, record, run);

    ShortestTree tree{Entries(n + 1), Entries(n + 1, 0), state.Parent_Arc};
    for (size_t v = 0; v < n; ++v) {
        if (distance[v] == UNREACHED) continue;
        tree.Distance[v + 1] = distance[v];
        if (parent[v] != v) tree.Parent[v + 1] = slot_of(parent[v]);
    }
    SHORTEST_RESULT(graph, parameters, tree, record, run);
}
