// Connected components: the library's own (a depth-first search from each vertex in no component yet,
// in increasing number), with directions ignored, so that an oriented graph gives its weak components.
// The steps retrace that search through its visitor: one step per vertex reached, naming its component.
#include <boost/graph/connected_components.hpp>
#include <boost/graph/depth_first_search.hpp>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/vertex_lists.h"
#include "core/number.h"

namespace {

struct ComponentState {
    const Graph& Source;
    Recorder& Record;
    const std::vector<int32_t>& Component;  // by vertex number, from 1
    int32_t Tree_Arc = 0;                   // the arc the search just came along; 0 at a start
};

class ComponentSteps : public boost::default_dfs_visitor {
public:
    explicit ComponentSteps(ComponentState& state) : state_(&state) {}

    void start_vertex(size_t, const UndirectedView&) const { state_->Tree_Arc = 0; }
    void tree_edge(const UndirectedView::edge_descriptor& e, const UndirectedView& view) const {
        state_->Tree_Arc = view[e].Slot;
        state_->Record.arc(view[e].Slot, ArcState::TREE);
    }
    void back_edge(const UndirectedView::edge_descriptor& e, const UndirectedView& view) const {
        // The tree arc is reported again from its far end: it stays a tree arc.
        if (state_->Record.Now.Arc[static_cast<size_t>(view[e].Slot)] == ArcState::NONE)
            state_->Record.arc(view[e].Slot, ArcState::EXAMINED);
    }
    void discover_vertex(size_t u, const UndirectedView&) const {
        const int32_t slot = slot_of(u);
        const std::string component = decimal_text(state_->Component[static_cast<size_t>(slot)]);
        Recorder& record = state_->Record;
        record.vertex(slot, VertexState::CURRENT);
        record.vertex_label(slot, component);
        if (state_->Tree_Arc == 0)
            record.step("Start component " + component + " at " + decimal_text(slot) + ", the lowest vertex in no component yet");
        else
            record.step("Reach " + decimal_text(slot) + " along " +
                        arc_text(state_->Source, state_->Source.Arcs[state_->Tree_Arc]) + ": component " + component);
        record.vertex(slot, VertexState::WAITING);  // on the search's stack until finished
        state_->Tree_Arc = 0;
    }
    void finish_vertex(size_t u, const UndirectedView&) const { state_->Record.vertex(slot_of(u), VertexState::DONE); }

private:
    ComponentState* state_;
};

std::string components_sentence(const Graph& graph, const std::vector<int32_t>& component, int32_t count) {
    const int32_t n = used_vertices(graph);
    const bool oriented = graph.Oriented == 1;
    if (n == 0) return "The graph has no vertices";
    if (n == 1) return "Connected: the graph has one vertex";
    if (count == 1)
        return std::string(oriented ? "Weakly connected" : "Connected") + ": all " + decimal_text(n) +
               " vertices lie in one component" + (oriented ? " when directions are ignored" : "");
    return decimal_text(count) + (oriented ? " weak components (directions ignored): " : " connected components: ") +
           pieces_text(component, count);
}

}  // namespace

void RUN_COMPONENTS(const Graph& graph, const RunParameters&, AlgorithmRun& run) {
    const UndirectedView view = undirected_view(graph);
    const size_t n = boost::num_vertices(view);
    std::vector<int> found(n);
    const int32_t count = n == 0 ? 0 : static_cast<int32_t>(boost::connected_components(view, found.data()));
    // Numbered from 1 by vertex number; the library numbers them in order of their lowest vertex.
    std::vector<int32_t> component(n + 1, 0);
    Entries entries(n + 1);
    for (size_t v = 0; v < n; ++v) entries[v + 1] = component[v + 1] = found[v] + 1;

    Recorder record(graph, run.Steps);
    ComponentState state{graph, record, component};
    boost::depth_first_search(view, boost::visitor(ComponentSteps(state)));

    run.Sentence = components_sentence(graph, component, count);
    record.step(run.Sentence);
    run.Result = {{"count", decimal_text(count)}, {"component", json_entries(entries)}};
}
