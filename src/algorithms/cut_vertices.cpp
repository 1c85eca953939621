// Cut vertices and bridges, directions ignored: the library's biconnected_components, a depth-first
// search from each vertex not yet visited, in increasing number, that numbers the vertices as it visits
// them and keeps for each the lowest number its branch reaches back to. A vertex is a cut vertex when
// the branch of one of its children reaches back no higher than it (the search's first vertex: when two
// branches or more hang from it); the library names them. The library has no bridges: the visitor reads
// them from its numbers (an arc to a child whose branch cannot reach back above the child). Loops join
// nothing and are left out. One step per vertex visited and per vertex finished.
#include <algorithm>
#include <boost/graph/biconnected_components.hpp>
#include <boost/graph/depth_first_search.hpp>
#include <iterator>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/vertex_lists.h"
#include "core/number.h"

namespace {

struct CutState {
    const Graph& Source;
    Recorder& Record;
    // The library's numbers, by BGL vertex: visiting number, lowest number reached back, parent.
    const std::vector<size_t>& Number;
    const std::vector<size_t>& Low;
    const std::vector<size_t>& Parent;
    std::vector<int32_t> Tree_Arc;  // by vertex number: the arc the search reached it along
    std::vector<int32_t> Branches;  // by vertex number: its children in the search
    std::vector<int32_t> Bridges;   // arc slots
};

class CutSteps : public boost::default_dfs_visitor {
public:
    explicit CutSteps(CutState& state) : state_(&state) {}

    void tree_edge(const UndirectedView::edge_descriptor& e, const UndirectedView& view) const {
        state_->Tree_Arc[static_cast<size_t>(slot_of(boost::target(e, view)))] = view[e].Slot;
        ++state_->Branches[static_cast<size_t>(slot_of(boost::source(e, view)))];
        state_->Record.arc(view[e].Slot, ArcState::TREE);
    }
    void back_edge(const UndirectedView::edge_descriptor& e, const UndirectedView& view) const {
        // A tree arc is reported again from its far end: it stays a tree arc.
        if (state_->Record.Now.Arc[static_cast<size_t>(view[e].Slot)] == ArcState::NONE)
            state_->Record.arc(view[e].Slot, ArcState::BACK);
    }
    void discover_vertex(size_t u, const UndirectedView&) const {
        const int32_t slot = slot_of(u);
        const std::string number = decimal_text(static_cast<int64_t>(state_->Number[u]));
        const int32_t arc = state_->Tree_Arc[static_cast<size_t>(slot)];
        Recorder& record = state_->Record;
        record.vertex(slot, VertexState::CURRENT);
        record.vertex_label(slot, number);
        record.step(arc == 0 ? "Start at " + decimal_text(slot) + ", the lowest vertex not yet visited: number " + number
                             : "Visit " + decimal_text(slot) + " along " + arc_text(state_->Source, state_->Source.Arcs[arc]) +
                                   ": number " + number);
        record.vertex(slot, VertexState::WAITING);  // open until finished
    }
    // Called once the library has passed the vertex's lowest number on to its parent.
    void finish_vertex(size_t u, const UndirectedView&) const {
        const int32_t slot = slot_of(u);
        Recorder& record = state_->Record;
        record.vertex_label(slot, decimal_text(static_cast<int64_t>(state_->Number[u])) + "/" +
                                      decimal_text(static_cast<int64_t>(state_->Low[u])));
        if (record.Now.Vertex[static_cast<size_t>(slot)] != VertexState::ANSWER) record.vertex(slot, VertexState::CURRENT);
        record.step(state_->Parent[u] == u ? root_finished(slot) : branch_finished(u));
        if (record.Now.Vertex[static_cast<size_t>(slot)] != VertexState::ANSWER) record.vertex(slot, VertexState::DONE);
    }

private:
    std::string root_finished(int32_t slot) const {
        const int32_t branches = state_->Branches[static_cast<size_t>(slot)];
        const std::string text = "Finish " + decimal_text(slot) + ", where the search started: ";
        if (branches == 0) return text + "no branch hangs from it";
        if (branches == 1) return text + "one branch hangs from it, so it is no cut vertex";
        state_->Record.vertex(slot, VertexState::ANSWER);
        return text + decimal_text(branches) + " branches hang from it, joined only through it, so it is a cut vertex";
    }

    std::string branch_finished(size_t u) const {
        const size_t parent = state_->Parent[u], low = state_->Low[u], parent_number = state_->Number[parent];
        const int32_t slot = slot_of(u), parent_slot = slot_of(parent);
        std::string text = "Finish " + decimal_text(slot) + ": its branch reaches back to number " +
                           decimal_text(static_cast<int64_t>(low)) + ", ";
        if (low < parent_number) return text + "above its parent " + decimal_text(parent_slot);
        text += "not above its parent " + decimal_text(parent_slot);
        std::vector<std::string> found;
        if (state_->Parent[parent] == parent) {
            text += ", where the search started";
        } else {
            found.push_back(decimal_text(parent_slot) + " is a cut vertex");
            state_->Record.vertex(parent_slot, VertexState::ANSWER);
        }
        if (low > parent_number) {
            const int32_t arc = state_->Tree_Arc[static_cast<size_t>(slot)];
            found.push_back(arc_text(state_->Source, state_->Source.Arcs[arc]) + " is a bridge");
            state_->Bridges.push_back(arc);
            state_->Record.arc(arc, ArcState::ANSWER);
        }
        if (!found.empty()) text += ", so " + found[0] + (found.size() > 1 ? " and " + found[1] : "");
        return text;
    }

    CutState* state_;
};

UndirectedView without_loops(const Graph& graph) {
    UndirectedView view = undirected_view(graph);
    boost::remove_edge_if(
        [&view](const UndirectedView::edge_descriptor& e) { return boost::source(e, view) == boost::target(e, view); }, view);
    return view;
}

// The ends of an arc, the lower first.
std::pair<int64_t, int64_t> ends(const Arc& arc) { return {std::min(arc.From, arc.To), std::max(arc.From, arc.To)}; }

std::string cut_sentence(const Graph& graph, const std::vector<int32_t>& cut, const std::vector<int32_t>& bridges) {
    std::string vertices =
        cut.empty() ? "No cut vertex" : (cut.size() == 1 ? "Cut vertex: " : "Cut vertices: ") + listed_cut(cut);
    if (bridges.empty()) return vertices + (cut.empty() ? " and no bridge" : "; no bridge");
    std::string arcs;
    const size_t keep = 8;
    for (size_t i = 0; i < bridges.size() && i < keep; ++i) {
        if (i > 0) arcs += i + 1 == bridges.size() ? " and " : ", ";
        arcs += arc_text(graph, graph.Arcs[bridges[i]]);
    }
    if (bridges.size() > keep) arcs += " and " + decimal_text(static_cast<int64_t>(bridges.size() - keep)) + " more";
    return vertices + (bridges.size() == 1 ? "; bridge: " : "; bridges: ") + arcs;
}

}  // namespace

void RUN_CUT_VERTICES(const Graph& graph, const RunParameters&, AlgorithmRun& run) {
    const UndirectedView view = without_loops(graph);
    const size_t n = boost::num_vertices(view);
    std::vector<size_t> number(n), low(n), parent(n), found;
    const auto index = boost::get(boost::vertex_index, view);

    Recorder record(graph, run.Steps);
    CutState state{graph, record, number, low, parent, std::vector<int32_t>(n + 1, 0), std::vector<int32_t>(n + 1, 0), {}};
    if (n > 0)
        boost::biconnected_components(view, boost::dummy_property_map(), std::back_inserter(found),
                                      boost::visitor(CutSteps(state))
                                          .discover_time_map(boost::make_iterator_property_map(number.begin(), index))
                                          .lowpoint_map(boost::make_iterator_property_map(low.begin(), index))
                                          .predecessor_map(boost::make_iterator_property_map(parent.begin(), index)));

    std::vector<int32_t> cut;
    for (const size_t v : found) cut.push_back(slot_of(v));
    std::sort(cut.begin(), cut.end());
    std::vector<int32_t>& bridges = state.Bridges;
    std::sort(bridges.begin(), bridges.end(),
              [&graph](int32_t a, int32_t b) { return ends(graph.Arcs[a]) < ends(graph.Arcs[b]); });
    std::vector<std::pair<int64_t, int64_t>> pairs;
    for (const int32_t slot : bridges) pairs.push_back(ends(graph.Arcs[slot]));

    for (const int32_t v : cut) record.vertex(v, VertexState::ANSWER);
    run.Sentence = n == 0 ? "The graph has no vertices" : cut_sentence(graph, cut, bridges);
    record.step(run.Sentence);
    run.Result = {{"vertices", json_numbers(std::vector<int64_t>(cut.begin(), cut.end()))}, {"bridges", json_pairs(pairs)}};
}
