// Planarity: whether the graph can be drawn with no two arcs crossing, by the Boost Graph Library's
// Boyer-Myrvold test; when it cannot, the library's Kuratowski subgraph, a subdivision of K5 or K3,3,
// is the proof, drawn over the graph (pared down to exactly the subdivision: see pare_down).
// Directions and loops do not matter to a drawing.
#include <boost/graph/adjacency_list.hpp>
// The library's Kuratowski extraction trips g++'s may-be-uninitialized check on a variable it
// always sets before use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#pragma GCC diagnostic pop
#include <algorithm>
#include <iterator>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/sentence_lists.h"
#include "core/number.h"

namespace {

struct Link {
    int32_t Slot = 0;
};
using PlanarView = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::property<boost::vertex_index_t, int>,
                                         boost::property<boost::edge_index_t, int, Link>>;
using PlanarEdge = boost::graph_traits<PlanarView>::edge_descriptor;

// The arcs a drawing must show: loops left out.
std::vector<int32_t> drawn_arcs(const Graph& graph) {
    std::vector<int32_t> slots;
    for (int32_t a = 1; a <= used_arcs(graph); ++a)
        if (has_used_ends(graph, graph.Arcs[a]) && graph.Arcs[a].From != graph.Arcs[a].To) slots.push_back(a);
    return slots;
}

PlanarView planar_view(const Graph& graph, const std::vector<int32_t>& slots) {
    PlanarView view(static_cast<size_t>(used_vertices(graph)));
    int index = 0;
    for (const int32_t a : slots)
        boost::add_edge(bgl_vertex(graph.Arcs[a].From), bgl_vertex(graph.Arcs[a].To),
                        boost::property<boost::edge_index_t, int, Link>(index++, Link{a}), view);
    return view;
}

bool is_planar(const Graph& graph, const std::vector<int32_t>& slots) {
    const PlanarView view = planar_view(graph, slots);
    return boost::boyer_myrvold_planarity_test(view);
}

// The library's Kuratowski subgraph can hold a few arcs more than the subdivision (a dangling arc, a
// branch vertex of degree 5): every arc whose removal leaves the rest not planar is dropped, which
// leaves exactly a subdivision of K5 or K3,3.
std::vector<int32_t> pare_down(const Graph& graph, std::vector<int32_t> slots) {
    for (size_t i = 0; i < slots.size();) {
        std::vector<int32_t> rest = slots;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        if (!is_planar(graph, rest))
            slots = std::move(rest);
        else
            ++i;
    }
    return slots;
}

}  // namespace

void RUN_PLANARITY(const Graph& graph, const RunParameters&, AlgorithmRun& run) {
    PlanarView view = planar_view(graph, drawn_arcs(graph));
    const size_t n = boost::num_vertices(view), m = boost::num_edges(view);
    Recorder record(graph, run.Steps);
    record.step("Can the graph's " + decimal_text(static_cast<int64_t>(n)) + " vertices and " + decimal_text(static_cast<int64_t>(m)) +
                " arcs (loops left out, directions ignored) be drawn with no two arcs crossing?");
    // Euler's formula: a simple planar graph with n >= 3 vertices has at most 3n - 6 edges.
    if (n >= 3 && m > 3 * n - 6)
        record.step(decimal_text(static_cast<int64_t>(m)) + " arcs is more than 3 x " + decimal_text(static_cast<int64_t>(n)) +
                    " - 6, the most a planar graph of " + decimal_text(static_cast<int64_t>(n)) + " vertices has: it cannot be planar");

    std::vector<PlanarEdge> kuratowski;
    const bool planar = boost::boyer_myrvold_planarity_test(boost::boyer_myrvold_params::graph = view,
                                                            boost::boyer_myrvold_params::kuratowski_subgraph = std::back_inserter(kuratowski));
    if (planar) {
        run.Sentence = "The graph is planar: it can be drawn with no two arcs crossing";
        for (int32_t v = 1; v <= used_vertices(graph); ++v) record.vertex(v, VertexState::ANSWER);
        record.step(run.Sentence);
        run.Result = {{"planar", "true"}};
        return;
    }

    // The subdivision's branch vertices have degree 4 in a K5 and 3 in a K3,3; the others lie on its paths.
    std::vector<int32_t> degree(n + 1, 0);
    std::vector<std::pair<int64_t, int64_t>> arcs;
    std::vector<int32_t> slots;
    for (const PlanarEdge& e : kuratowski) slots.push_back(view[e].Slot);
    std::sort(slots.begin(), slots.end());
    slots = pare_down(graph, is_planar(graph, slots) ? drawn_arcs(graph) : slots);
    for (const int32_t slot : slots) {
        const Arc& arc = graph.Arcs[slot];
        ++degree[static_cast<size_t>(arc.From)];
        ++degree[static_cast<size_t>(arc.To)];
        arcs.push_back({arc.From, arc.To});
        record.arc(slot, ArcState::ANSWER);
    }
    std::vector<int32_t> branch;
    bool k5 = false;
    for (int32_t v = 1; v <= static_cast<int32_t>(n); ++v) {
        if (degree[static_cast<size_t>(v)] == 0) continue;
        record.vertex(v, degree[static_cast<size_t>(v)] > 2 ? VertexState::ANSWER : VertexState::DONE);
        if (degree[static_cast<size_t>(v)] > 2) branch.push_back(v);
        if (degree[static_cast<size_t>(v)] == 4) k5 = true;
    }
    const std::string kind = k5 ? "K5" : "K3,3";
    // A K3,3's sides: the branch vertices joined by a path to the first are the other side.
    if (!k5 && !branch.empty()) {
        std::vector<std::vector<int32_t>> next(n + 1);
        for (const int32_t slot : slots) {
            next[static_cast<size_t>(graph.Arcs[slot].From)].push_back(graph.Arcs[slot].To);
            next[static_cast<size_t>(graph.Arcs[slot].To)].push_back(graph.Arcs[slot].From);
        }
        for (const int32_t b : branch) record.vertex_label(b, "a");
        for (int32_t start : next[static_cast<size_t>(branch.front())]) {
            int32_t previous = branch.front();
            for (size_t guard = 0; degree[static_cast<size_t>(start)] == 2 && guard <= n; ++guard) {
                const auto& two = next[static_cast<size_t>(start)];
                const int32_t after = two[0] == previous ? two[1] : two[0];
                previous = start;
                start = after;
            }
            record.vertex_label(start, "b");
        }
    }
    run.Sentence = "The graph is not planar: the arcs " + listed_cut([&] {
        std::vector<std::string> words;
        for (const int32_t slot : slots) words.push_back(arc_text(graph, graph.Arcs[slot]));
        return words;
    }()) + " form a subdivision of " + kind + " with branch vertices " + listed(branch);
    record.step(run.Sentence);
    run.Result = {{"planar", "false"}, {"kuratowski", json_pairs(arcs)}, {"kind", json_text(kind)}};
}
