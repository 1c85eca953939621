// Kruskal's minimum covering forest, step by step as the editor's covering tree takes it: the arcs
// lightest first (equal weights in the order of the graph's list), each taken when it joins two
// pieces, rejected when its ends are already joined or it is a loop. The library's own Kruskal
// chooses the arcs (sorting on weight then list position, so its ties fall as the covering tree's);
// it reports no events, so the steps walk the same sorted arcs and explain each choice. A vertex in
// a piece of two or more shows the piece's lowest vertex as its label.
#include <boost/graph/kruskal_min_spanning_tree.hpp>
#include <boost/property_map/function_property_map.hpp>
#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/covering_result.h"
#include "algorithms/sentence_lists.h"
#include "core/number.h"

namespace {

// The arcs whose ends are vertices, lightest first, equal weights in list order.
std::vector<int32_t> sorted_arcs(const Graph& graph) {
    std::vector<int32_t> slots;
    for (int32_t a = 1; a <= used_arcs(graph); ++a)
        if (has_used_ends(graph, graph.Arcs[a])) slots.push_back(a);
    std::stable_sort(slots.begin(), slots.end(),
                     [&](int32_t x, int32_t y) { return graph.Arcs[x].Weight < graph.Arcs[y].Weight; });
    return slots;
}

// The library's choice, in the order it takes the arcs.
std::vector<int32_t> library_choice(const Graph& graph) {
    const UndirectedView view = undirected_view(graph);
    using Edge = UndirectedView::edge_descriptor;
    // Stored weights, ties broken by list position: the key is unique, so the order is the covering tree's.
    const auto key = boost::make_function_property_map<Edge>(
        [&](const Edge& e) { return std::make_pair(graph.Arcs[view[e].Slot].Weight, view[e].Slot); });
    std::vector<Edge> chosen;
    boost::kruskal_minimum_spanning_tree(view, std::back_inserter(chosen), boost::weight_map(key));
    std::vector<int32_t> slots;
    for (const Edge& e : chosen) slots.push_back(view[e].Slot);
    return slots;
}

struct KruskalWalk {
    const Graph& Source;
    Recorder& Record;
    std::vector<int32_t> Piece;  // per vertex, the lowest vertex of its piece
    std::vector<bool> In_Tree;   // touched by an arc taken
};

void show_piece(KruskalWalk& walk, int32_t vertex) {
    walk.Record.vertex_label(vertex, decimal_text(walk.Piece[static_cast<size_t>(vertex)]));
}

// The piece of b becomes the piece of a: every vertex of both is labelled with the lower of the two.
void join(KruskalWalk& walk, int32_t a, int32_t b) {
    const int32_t pa = walk.Piece[static_cast<size_t>(a)], pb = walk.Piece[static_cast<size_t>(b)];
    const int32_t low = std::min(pa, pb);
    for (size_t v = 1; v < walk.Piece.size(); ++v) {
        if (walk.Piece[v] != pa && walk.Piece[v] != pb) continue;
        walk.Piece[v] = low;
        show_piece(walk, static_cast<int32_t>(v));
    }
}

void settle_ends(KruskalWalk& walk, const Arc& arc) {
    for (const int32_t v : {arc.From, arc.To})
        walk.Record.vertex(v, walk.In_Tree[static_cast<size_t>(v)] ? VertexState::DONE : VertexState::UNSEEN);
}

void step_arc(KruskalWalk& walk, int32_t slot, bool taken) {
    const Arc& arc = walk.Source.Arcs[slot];
    const std::string named = arc_text(walk.Source, arc) + " (weight " + decimal_text(arc.Weight) + ")";
    walk.Record.vertex(arc.From, VertexState::CURRENT);
    walk.Record.vertex(arc.To, VertexState::CURRENT);
    if (taken) {
        join(walk, arc.From, arc.To);
        walk.In_Tree[static_cast<size_t>(arc.From)] = walk.In_Tree[static_cast<size_t>(arc.To)] = true;
        walk.Record.arc(slot, ArcState::TREE);
        walk.Record.step("Take " + named + ": it joins " + decimal_text(arc.From) + " and " + decimal_text(arc.To));
    } else {
        walk.Record.arc(slot, ArcState::REJECTED);
        walk.Record.step("Reject " + named + (arc.From == arc.To ? ": a loop"
                                                                  : ": " + decimal_text(arc.From) + " and " +
                                                                        decimal_text(arc.To) + " are already joined"));
    }
    settle_ends(walk, arc);
}

std::string sort_sentence(const Graph& graph, const std::vector<int32_t>& sorted) {
    if (sorted.empty()) return "No arcs to take: every vertex is a tree of its own";
    std::vector<std::string> items;
    for (const int32_t slot : sorted)
        items.push_back(arc_text(graph, graph.Arcs[slot]) + " (" + decimal_text(graph.Arcs[slot].Weight) + ")");
    return "Sort the arcs by weight: " + listed_cut(items);
}

}  // namespace

void RUN_KRUSKAL(const Graph& graph, const RunParameters&, AlgorithmRun& run) {
    const std::vector<int32_t> sorted = sorted_arcs(graph), chosen = library_choice(graph);
    const size_t n = static_cast<size_t>(used_vertices(graph));
    Recorder record(graph, run.Steps);
    KruskalWalk walk{graph, record, std::vector<int32_t>(n + 1), std::vector<bool>(n + 1, false)};
    for (size_t v = 0; v <= n; ++v) walk.Piece[v] = static_cast<int32_t>(v);
    record.step(sort_sentence(graph, sorted));
    // Both go through the arcs in the same order, so the library's next choice is the next arc taken.
    size_t next = 0;
    for (const int32_t slot : sorted) {
        const bool taken = next < chosen.size() && chosen[next] == slot;
        if (taken) ++next;
        step_arc(walk, slot, taken);
    }
    COVERING_RESULT(graph, chosen, run);
    record.step(run.Sentence);
}
