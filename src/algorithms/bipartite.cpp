// Bipartite test, directions ignored: the library's find_odd_cycle, a depth-first search from each
// vertex not yet visited, in increasing number, that puts that vertex (the lowest of its piece) on side
// 0 and each vertex it reaches on the side opposite the one it came from, until an arc joins two
// vertices of one side: the tree paths from its ends close an odd cycle. The steps retrace that search
// through its visitor: one step per vertex placed, and one for the arc that breaks the two sides.
#include <boost/graph/bipartite.hpp>
#include <boost/graph/depth_first_search.hpp>
#include <iterator>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/vertex_lists.h"
#include "core/number.h"

namespace {

struct SideState {
    const Graph& Source;
    Recorder& Record;
    const std::vector<int32_t>& Odd_Cycle;  // the library's, empty when there is none
    std::vector<int32_t> Side;              // by vertex number, from 1
    bool Broken = false;                    // the odd cycle is shown: the steps end there
    int32_t Tree_Arc = 0;
};

// The slot of the arc joining a and b, in either direction.
int32_t arc_between(const Graph& graph, int32_t a, int32_t b) {
    for (int32_t slot = 1; slot <= used_arcs(graph); ++slot) {
        const Arc& arc = graph.Arcs[slot];
        if ((arc.From == a && arc.To == b) || (arc.From == b && arc.To == a)) return slot;
    }
    return 0;
}

// An odd cycle as a walk back to its start: "1-2-3-1".
std::string cycle_text(std::vector<int32_t> cycle) {
    cycle.push_back(cycle.front());
    return sequence_text(cycle, "-");
}

class SideSteps : public boost::default_dfs_visitor {
public:
    explicit SideSteps(SideState& state) : state_(&state) {}

    void start_vertex(size_t u, const UndirectedView&) const {
        state_->Tree_Arc = 0;
        state_->Side[static_cast<size_t>(slot_of(u))] = 0;
    }
    void tree_edge(const UndirectedView::edge_descriptor& e, const UndirectedView& view) const {
        if (state_->Broken) return;
        std::vector<int32_t>& side = state_->Side;
        side[static_cast<size_t>(slot_of(boost::target(e, view)))] =
            1 - side[static_cast<size_t>(slot_of(boost::source(e, view)))];
        state_->Tree_Arc = view[e].Slot;
        state_->Record.arc(view[e].Slot, ArcState::TREE);
    }
    void back_edge(const UndirectedView::edge_descriptor& e, const UndirectedView& view) const {
        if (state_->Broken) return;
        const int32_t from = slot_of(boost::source(e, view)), to = slot_of(boost::target(e, view));
        if (state_->Side[static_cast<size_t>(from)] == state_->Side[static_cast<size_t>(to)])
            show_odd_cycle(view[e].Slot, from, to);
        else if (state_->Record.Now.Arc[static_cast<size_t>(view[e].Slot)] == ArcState::NONE)
            state_->Record.arc(view[e].Slot, ArcState::EXAMINED);  // a tree arc comes back from its far end: it stays one
    }
    void discover_vertex(size_t u, const UndirectedView&) const {
        if (state_->Broken) return;
        const int32_t slot = slot_of(u);
        const std::string side = decimal_text(state_->Side[static_cast<size_t>(slot)]);
        Recorder& record = state_->Record;
        record.vertex(slot, VertexState::CURRENT);
        record.vertex_label(slot, side);
        if (state_->Tree_Arc == 0) {
            record.step("Start at " + decimal_text(slot) + ", the lowest vertex of a new piece: side 0");
        } else {
            const Arc& arc = state_->Source.Arcs[state_->Tree_Arc];
            const int32_t parent = arc.From == slot ? arc.To : arc.From;
            record.step("Visit " + decimal_text(slot) + " along " + arc_text(state_->Source, arc) + ": side " + side +
                        ", opposite " + decimal_text(parent));
        }
        record.vertex(slot, VertexState::WAITING);  // open until finished
        state_->Tree_Arc = 0;
    }
    void finish_vertex(size_t u, const UndirectedView&) const {
        if (!state_->Broken) state_->Record.vertex(slot_of(u), VertexState::DONE);
    }

private:
    // The arc from-to joins two vertices of one side: the library's odd cycle goes through it.
    void show_odd_cycle(int32_t arc, int32_t from, int32_t to) const {
        state_->Broken = true;
        Recorder& record = state_->Record;
        const std::vector<int32_t>& cycle = state_->Odd_Cycle;
        for (size_t i = 0; i < cycle.size(); ++i) {
            record.vertex(cycle[i], VertexState::ANSWER);
            const int32_t slot = arc_between(state_->Source, cycle[i], cycle[(i + 1) % cycle.size()]);
            if (slot != 0) record.arc(slot, ArcState::ANSWER);
        }
        record.arc(arc, ArcState::ANSWER);
        const std::string name = arc_text(state_->Source, state_->Source.Arcs[arc]);
        if (from == to)
            record.step(name + " is a loop: an odd cycle of one vertex, so " + decimal_text(from) + " has no side");
        else
            record.step(name + " joins " + decimal_text(from) + " and " + decimal_text(to) + ", both on side " +
                        decimal_text(state_->Side[static_cast<size_t>(from)]) + ": the odd cycle " + cycle_text(cycle) +
                        " cannot take two sides");
    }

    SideState* state_;
};

std::string sides_sentence(const std::vector<int32_t>& side) {
    std::vector<int32_t> sides[2];
    for (size_t v = 1; v < side.size(); ++v) sides[side[v]].push_back(static_cast<int32_t>(v));
    if (sides[0].empty()) return "The graph has no vertices";
    return "Bipartite: side 0 holds " + listed_cut(sides[0]) + "; side 1 " +
           (sides[1].empty() ? std::string("is empty") : "holds " + listed_cut(sides[1]));
}

}  // namespace

void RUN_BIPARTITE(const Graph& graph, const RunParameters&, AlgorithmRun& run) {
    const UndirectedView view = undirected_view(graph);
    const size_t n = boost::num_vertices(view);
    std::vector<size_t> found;
    boost::one_bit_color_map<boost::property_map<UndirectedView, boost::vertex_index_t>::const_type> partition(
        n, boost::get(boost::vertex_index, view));
    boost::find_odd_cycle(view, boost::get(boost::vertex_index, view), partition, std::back_inserter(found));
    std::vector<int32_t> odd_cycle;
    for (const size_t v : found) odd_cycle.push_back(slot_of(v));

    Recorder record(graph, run.Steps);
    SideState state{graph, record, odd_cycle, std::vector<int32_t>(n + 1, 0)};
    boost::depth_first_search(view, boost::visitor(SideSteps(state)));

    if (odd_cycle.empty()) {
        std::vector<int32_t> side(n + 1, 0);
        Entries entries(n + 1);
        for (size_t v = 0; v < n; ++v) entries[v + 1] = side[v + 1] = boost::get(partition, v) == boost::one_bit_white ? 0 : 1;
        run.Sentence = sides_sentence(side);
        run.Result = {{"bipartite", "true"}, {"side", json_entries(entries)}};
    } else {
        run.Sentence = odd_cycle.size() == 1
                           ? "Not bipartite: " + decimal_text(odd_cycle[0]) + " has a loop, an odd cycle of one vertex"
                           : "Not bipartite: the odd cycle " + cycle_text(odd_cycle);
        run.Result = {{"bipartite", "false"},
                      {"odd_cycle", json_numbers(std::vector<int64_t>(odd_cycle.begin(), odd_cycle.end()))}};
    }
    record.step(run.Sentence);
}
