// Eccentricity of every vertex (its greatest distance by cost to another vertex), radius, diameter and
// centre. The distances between all vertices are the library's Johnson's method (Bellman-Ford once to
// reweight, then Dijkstra from each vertex), which takes negative weights and says when a cycle of
// negative total cost leaves no shortest distances. One step per vertex, naming the farthest vertices.
#include <algorithm>
#include <limits>

// GCC 12 at -O2 takes the edge iterators that Johnson's method copies for set before they are: a false
// warning, inside the library's headers, silenced for them alone.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/graph/johnson_all_pairs_shortest.hpp>

#include "algorithms/boost_view.h"
#pragma GCC diagnostic pop

#include "algorithms/algorithms.h"
#include "algorithms/vertex_lists.h"
#include "core/number.h"

namespace {

constexpr int64_t UNREACHED = std::numeric_limits<int64_t>::max();

using Distances = std::vector<std::vector<int64_t>>;

// Why there are no shortest distances. In an unoriented graph the first negative arc says it all.
std::string negative_cycle_error(const Graph& graph) {
    const std::string text = "There are no shortest distances: ";
    if (graph.Oriented != 1)
        for (int32_t slot = 1; slot <= used_arcs(graph); ++slot) {
            const Arc& arc = graph.Arcs[slot];
            if (!has_used_ends(graph, arc) || arc_cost(graph, arc) >= 0) continue;
            const std::string name = arc_text(graph, arc) + " weighs " + decimal_text(arc.Weight);
            return text + (arc.From == arc.To ? "the loop " + name + ", a cycle of negative total cost"
                                              : name + ", so there and back is a cycle of negative total cost");
        }
    return text + "the graph has a cycle of negative total cost";
}

// The step of one vertex: its farthest vertices, or those it does not reach.
std::string vertex_sentence(const std::vector<int64_t>& from, int32_t slot, int64_t eccentricity) {
    std::vector<int32_t> farthest, unreached;
    for (size_t u = 0; u < from.size(); ++u) {
        if (slot_of(u) == slot) continue;
        if (from[u] == UNREACHED)
            unreached.push_back(slot_of(u));
        else if (from[u] == eccentricity)
            farthest.push_back(slot_of(u));
    }
    const std::string name = decimal_text(slot);
    if (!unreached.empty())
        return listed_cut(unreached) + (unreached.size() == 1 ? " is" : " are") + " not reached from " + name +
               ": eccentricity infinite";
    if (from.size() == 1) return name + " is the only vertex: eccentricity 0";
    // Negative weights can bring every other vertex below 0: the vertex itself, at 0, is the farthest.
    if (farthest.empty()) return "From " + name + " every other vertex costs less than 0: eccentricity 0";
    return "From " + name + " the farthest " + (farthest.size() == 1 ? "is " : "are ") + listed_cut(farthest) + " at " +
           decimal_text(eccentricity) + ": eccentricity " + decimal_text(eccentricity);
}

// Radius, diameter and centre from the eccentricities.
struct Summary {
    std::optional<int64_t> Radius;    // the least finite eccentricity
    std::optional<int64_t> Diameter;  // the greatest, when every one is finite
    std::vector<int32_t> Centre;
    std::vector<int32_t> Infinite;  // the vertices that do not reach every other
};

Summary summarise(const Entries& eccentricity) {
    Summary summary;
    std::optional<int64_t> greatest;
    for (size_t v = 1; v < eccentricity.size(); ++v) {
        const std::optional<int64_t>& e = eccentricity[v];
        if (!e) {
            summary.Infinite.push_back(static_cast<int32_t>(v));
            continue;
        }
        summary.Radius = summary.Radius ? std::min(*summary.Radius, *e) : *e;
        greatest = greatest ? std::max(*greatest, *e) : *e;
    }
    if (summary.Infinite.empty()) summary.Diameter = greatest;
    for (size_t v = 1; v < eccentricity.size(); ++v)
        if (eccentricity[v] && eccentricity[v] == summary.Radius) summary.Centre.push_back(static_cast<int32_t>(v));
    return summary;
}

std::string result_sentence(const Summary& summary) {
    if (!summary.Radius && summary.Infinite.empty()) return "The graph has no vertices";
    if (!summary.Radius) return "Not connected: no vertex reaches every other, so there is no radius, diameter or centre";
    const std::string centre = (summary.Centre.size() == 1 ? "centre " : "centre: ") + listed_cut(summary.Centre);
    if (summary.Infinite.empty())
        return "Radius " + decimal_text(*summary.Radius) + ", diameter " + decimal_text(*summary.Diameter) + "; " + centre;
    return "Not connected: " + listed_cut(summary.Infinite) + (summary.Infinite.size() == 1 ? " does" : " do") +
           " not reach every vertex, so there is no diameter; radius " + decimal_text(*summary.Radius) + ", " + centre;
}

}  // namespace

void RUN_ECCENTRICITY(const Graph& graph, const RunParameters&, AlgorithmRun& run) {
    const DirectedView view = directed_view(graph);
    const size_t n = boost::num_vertices(view);
    Distances distance(n, std::vector<int64_t>(n, UNREACHED));
    if (!boost::johnson_all_pairs_shortest_paths(view, distance, boost::weight_map(boost::get(&ArcRef::Cost, view)))) {
        run.Error = negative_cycle_error(graph);
        return;
    }

    Recorder record(graph, run.Steps);
    record.step(
        "Shortest distances by cost between all vertices, by Johnson's method: Bellman-Ford once, then Dijkstra from each "
        "vertex");
    Entries eccentricity(n + 1);
    for (size_t v = 0; v < n; ++v) {
        const int64_t farthest = *std::max_element(distance[v].begin(), distance[v].end());
        if (farthest != UNREACHED) eccentricity[v + 1] = farthest;
        const int32_t slot = slot_of(v);
        record.vertex(slot, VertexState::CURRENT);
        record.vertex_label(slot, farthest == UNREACHED ? "inf" : decimal_text(farthest));
        record.step(vertex_sentence(distance[v], slot, farthest));
        record.vertex(slot, VertexState::DONE);
    }

    const Summary summary = summarise(eccentricity);
    for (const int32_t v : summary.Centre) record.vertex(v, VertexState::ANSWER);
    run.Sentence = result_sentence(summary);
    record.step(run.Sentence);
    run.Result = {{"eccentricity", json_entries(eccentricity)},
                  {"radius", summary.Radius ? decimal_text(*summary.Radius) : "null"},
                  {"diameter", summary.Diameter ? decimal_text(*summary.Diameter) : "null"},
                  {"center", json_numbers(std::vector<int64_t>(summary.Centre.begin(), summary.Centre.end()))},
                  {"connected", summary.Infinite.empty() ? "true" : "false"}};
}
