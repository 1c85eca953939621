// The planar drawing and the planarity test, by the Boost Graph Library: on a copy of the graph made
// connected, biconnected and maximal planar (added arcs only guide the drawing), a canonical
// ordering, then Chrobak and Payne's straight-line drawing on a grid. Directions and loops do not
// matter to a drawing; the added arcs are never drawn.
// The library's planarity test and grid drawing trip g++'s may-be-uninitialized check on variables
// they always set before use; the check is off for this file, from the first include (the warnings
// land in the standard headers' inlined code).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "layout/planar_drawing.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/chrobak_payne_drawing.hpp>
#include <boost/graph/make_biconnected_planar.hpp>
#include <boost/graph/make_connected.hpp>
#include <boost/graph/make_maximal_planar.hpp>
#include <boost/graph/planar_canonical_ordering.hpp>
#include <set>
#include <vector>

#include <boost/graph/boyer_myrvold_planar_test.hpp>

#include "graphlib/graph.h"
#include "layout/layout.h"

namespace {

using PlanarCopy = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::property<boost::vertex_index_t, int>,
                                         boost::property<boost::edge_index_t, int>>;
using Embedding = std::vector<std::vector<boost::graph_traits<PlanarCopy>::edge_descriptor>>;

// One edge per pair of vertices joined by an arc, loops left out; vertex i - 1 is the graph's i.
PlanarCopy planar_copy(const Graph& graph) {
    PlanarCopy copy(static_cast<size_t>(used_vertices(graph)));
    std::set<std::pair<int32_t, int32_t>> joined;
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        if (!has_used_ends(graph, arc) || arc.From == arc.To) continue;
        if (!joined.insert({std::min(arc.From, arc.To), std::max(arc.From, arc.To)}).second) continue;
        boost::add_edge(static_cast<size_t>(arc.From - 1), static_cast<size_t>(arc.To - 1), copy);
    }
    return copy;
}

// Numbers the edges afresh (the helpers that add edges need every edge numbered) and tests the
// copy: true with a planar embedding of it, or false.
bool embed(PlanarCopy& copy, Embedding& embedding) {
    int index = 0;
    for (const auto& e : boost::make_iterator_range(boost::edges(copy))) boost::put(boost::edge_index, copy, e, index++);
    embedding.assign(boost::num_vertices(copy), {});
    return boost::boyer_myrvold_planarity_test(boost::boyer_myrvold_params::graph = copy,
                                               boost::boyer_myrvold_params::embedding = embedding.data());
}

}  // namespace

bool IS_PLANAR(const Graph& graph) {
    PlanarCopy copy = planar_copy(graph);
    Embedding embedding;
    return embed(copy, embedding);
}

bool PLANAR_DRAWING(const Graph& graph, LayoutPoint* points, std::string& error) {
    PlanarCopy copy = planar_copy(graph);
    Embedding embedding;
    if (!embed(copy, embedding)) {
        error = "the graph is not planar";
        return false;
    }
    const size_t n = boost::num_vertices(copy);
    if (n < 3) {
        // The grid drawing needs three vertices; two stand side by side.
        for (size_t v = 0; v < n; ++v) points[v + 1] = {static_cast<double>(v), 0.0};
        return true;
    }
    boost::make_connected(copy);
    embed(copy, embedding);
    boost::make_biconnected_planar(copy, embedding.data());
    embed(copy, embedding);
    boost::make_maximal_planar(copy, embedding.data());
    embed(copy, embedding);

    std::vector<size_t> ordering;
    boost::planar_canonical_ordering(copy, embedding.data(), std::back_inserter(ordering));
    struct GridPoint {
        size_t x = 0;
        size_t y = 0;
    };
    std::vector<GridPoint> grid(n);
    const auto index = boost::get(boost::vertex_index, copy);
    boost::chrobak_payne_straight_line_drawing(copy, boost::make_iterator_property_map(embedding.begin(), index), ordering.begin(),
                                               ordering.end(),
                                               boost::make_iterator_property_map(grid.begin(), index));
    for (size_t v = 0; v < n; ++v) points[v + 1] = {static_cast<double>(grid[v].x), static_cast<double>(grid[v].y)};
    return true;
}
