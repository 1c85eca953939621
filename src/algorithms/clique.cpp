// Maximum clique, directions and loops ignored (a loop joins no two vertices): the most vertices all
// joined to one another. A greedy clique comes first; the library's greedy colouring bounds the answer
// from above (a clique needs a colour per vertex); then the library's Bron-Kerbosch enumeration of the
// maximal cliques looks for larger ones, until one reaches the bound or none is left. Steps: the
// greedy clique, each larger clique found, the proof or the time limit, and the result.
#include <algorithm>

#include "algorithms/algorithms.h"
#include "algorithms/exact_search.h"
#include "algorithms/vertex_lists.h"
#include "core/number.h"

namespace {

std::string vertices_text(size_t count) { return decimal_text(static_cast<int64_t>(count)) + (count == 1 ? " vertex" : " vertices"); }

void show_clique(Recorder& record, const std::vector<int32_t>& clique, const ArcSlots& arcs) {
    record.Now.Vertex.assign(record.Now.Vertex.size(), VertexState::UNSEEN);
    record.Now.Arc.assign(record.Now.Arc.size(), ArcState::NONE);
    for (const int32_t v : clique) record.vertex(v, VertexState::ANSWER);
    for (const int32_t u : clique)
        for (const int32_t v : clique)
            if (u < v) record.arc(arcs(u, v), ArcState::ANSWER);
}

}  // namespace

void RUN_CLIQUE(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run) {
    const int32_t n = used_vertices(graph);
    Recorder record(graph, run.Steps);
    if (n == 0) {
        run.Sentence = "The graph has no vertices: the largest clique is empty";
        record.step(run.Sentence);
        run.Result = {{"vertices", "[]"}, {"size", "0"}, {"exact", "true"}};
        return;
    }
    SearchControl& control = *parameters.Control;
    const std::vector<VertexSet> neighbours = neighbour_sets(graph);
    const UndirectedView view = simple_view(neighbours);
    const ArcSlots arcs(graph);

    std::vector<int32_t> clique = greedy_clique(neighbours, first_vertices(n));
    show_clique(record, clique, arcs);
    // The greedy clique begins at the vertex of most neighbours (the lowest on a tie).
    int32_t first = 1;
    for (int32_t v = 2; v <= n; ++v)
        if (neighbours[v].count() > neighbours[first].count()) first = v;
    record.step("Greedy: start at " + decimal_text(first) +
                ", a vertex of most neighbours, and add a common neighbour of most neighbours while one is left: the clique " +
                listed_cut(clique) + " (" + vertices_text(clique.size()) + ")");
    search_report(control, vertices_text(clique.size()));

    const std::vector<int32_t> colour = greedy_colouring(view);
    const int32_t ceiling = *std::max_element(colour.begin(), colour.end());
    const bool complete = largest_clique(view, control, ceiling, clique, [&](const std::vector<int32_t>& larger) {
        show_clique(record, larger, arcs);
        record.step("A larger clique: " + listed_cut(larger) + " (" + vertices_text(larger.size()) + ")");
        search_report(control, vertices_text(larger.size()));
    });
    const std::string bound = "the greedy colouring uses " + decimal_text(ceiling) + (ceiling == 1 ? " colour" : " colours") +
                              ", and a clique needs a colour for each of its vertices";
    if (!complete)
        record.step(stop_text(control) + ": no clique larger than " + vertices_text(clique.size()) + " was found; none has more than " +
                    decimal_text(ceiling) + ": " + bound);
    else if (static_cast<int32_t>(clique.size()) == ceiling)
        record.step("No clique has more than " + vertices_text(clique.size()) + ": " + bound);
    else
        record.step("Every maximal clique is examined: none has more than " + vertices_text(clique.size()));

    run.Exact = complete;
    run.Sentence = (complete ? "A largest clique: " : "A clique: ") + listed_cut(clique) + " (" + vertices_text(clique.size()) + ")";
    show_clique(record, clique, arcs);
    record.step(run.Sentence);
    run.Result = {{"vertices", json_numbers(std::vector<int64_t>(clique.begin(), clique.end()))},
                  {"size", decimal_text(static_cast<int64_t>(clique.size()))},
                  {"exact", complete ? "true" : "false"}};
}
