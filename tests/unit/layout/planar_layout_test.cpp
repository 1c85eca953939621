// The planar drawing: on random planar graphs up to the editor's 150 vertices, no two arcs cross in
// the places it gives (checked segment by segment), every vertex inside the margin and apart, the
// same places twice; graphs that are not planar are refused and left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "graphlib/graph.h"
#include "layout/layout.h"
#include "support/graph_builder.h"

namespace {

// The pixel margin, the same one the other layout tests use.
constexpr int32_t MARGIN = 28;

// Sixty-four-bit coordinates keep the cross products below free of overflow for any int32 pixel
// position.
struct Point {
    int64_t x, y;
};

// The sign tells which side of o->a the point b lies on: positive for the left in x-right, y-up
// terms, zero when collinear. For example, o=(0,0), a=(1,0), b=(0,1) gives 1*1 - 0*0 = 1.
int64_t cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Only a bounding-box test, which is enough because it is called only for points already known to
// be collinear with the segment.
bool on_segment(Point p, Point a, Point b) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Maps a value to -1, 0 or 1, so the products of signs below cannot overflow.
int sign(int64_t value) { return (value > 0) - (value < 0); }

// True when the closed segments ab and cd have a point in common (crossing or touching).
bool segments_meet(Point a, Point b, Point c, Point d) {
    // d1 and d2 place a and b relative to line cd, and d3 and d4 place c and d relative to ab.
    // Strictly opposite signs on both sides mean a proper crossing.
    const int d1 = sign(cross(c, d, a)), d2 = sign(cross(c, d, b)), d3 = sign(cross(a, b, c)), d4 = sign(cross(a, b, d));
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    // Otherwise the segments meet only when an end point is collinear with the other segment and
    // lies within its box.
    return (d1 == 0 && on_segment(a, c, d)) || (d2 == 0 && on_segment(b, c, d)) || (d3 == 0 && on_segment(c, a, b)) ||
           (d4 == 0 && on_segment(d, a, b));
}

Point place(const Graph& graph, int32_t v) { return {graph.Vertices[v].X, graph.Vertices[v].Y}; }

// "" when no two arcs without a common end meet (loops left out), else the first pair that does.
std::string first_crossing(const Graph& graph) {
    // Arcs are counted from slot 1.
    for (int32_t i = 1; i <= graph.Nb_Arcs; ++i) {
        const Arc& one = graph.Arcs[i];
        if (one.From == one.To) continue;
        for (int32_t j = i + 1; j <= graph.Nb_Arcs; ++j) {
            const Arc& two = graph.Arcs[j];
            // Arcs that share an end always meet at that vertex, so only pairs with four distinct
            // ends are tested.
            if (two.From == two.To || one.From == two.From || one.From == two.To || one.To == two.From || one.To == two.To) continue;
            if (segments_meet(place(graph, one.From), place(graph, one.To), place(graph, two.From), place(graph, two.To)))
                return std::to_string(one.From) + "-" + std::to_string(one.To) + " meets " + std::to_string(two.From) + "-" +
                       std::to_string(two.To);
        }
    }
    return "";
}

// A random planar graph: a triangulation grown by putting each new vertex inside a random face,
// then up to `arcs` of its edges, with vertices numbered at random, some loops and directions.
std::unique_ptr<Graph> random_planar(std::mt19937& random, int32_t n, int32_t arcs) {
    // Edges are built over vertices numbered from 0 and are mapped to graph slots later through
    // number.
    std::vector<std::pair<int32_t, int32_t>> edges;
    if (n >= 2) edges.push_back({0, 1});
    if (n >= 3) {
        edges.push_back({1, 2});
        edges.push_back({0, 2});
    }
    std::vector<std::array<int32_t, 3>> faces;
    // The first triangle has two faces, its inside and its outside, so both are listed and a new
    // vertex can go into either.
    if (n >= 3) faces = {{0, 1, 2}, {0, 1, 2}};
    // Each new vertex joins the three corners of one face and splits that face into three. That
    // adds 3 edges and 2 faces, giving 3n - 6 edges in all, for example 6 edges when n = 4.
    for (int32_t v = 3; v < n; ++v) {
        const size_t f = std::uniform_int_distribution<size_t>(0, faces.size() - 1)(random);
        const auto [a, b, c] = faces[f];
        edges.push_back({a, v});
        edges.push_back({b, v});
        edges.push_back({c, v});
        faces[f] = {a, b, v};
        faces.push_back({b, c, v});
        faces.push_back({a, c, v});
    }
    // Shuffling before the cut at arcs makes the kept edges a random subset, and any subset of a
    // planar graph stays planar.
    std::shuffle(edges.begin(), edges.end(), random);
    std::vector<int32_t> number(static_cast<size_t>(n));
    std::iota(number.begin(), number.end(), 1);
    // A random permutation of 1..n, so a vertex's slot says nothing about where it sits in the
    // triangulation.
    std::shuffle(number.begin(), number.end(), random);
    // random() % 2 picks 0 or 1 at random for build_graph's third argument.
    auto graph = build_graph(n, {}, static_cast<int32_t>(random() % 2));
    for (const auto& [u, v] : edges) {
        // Adding stops once the graph holds arcs arcs.
        if (graph->Nb_Arcs >= arcs) break;
        ADDARCTOGRAPH(*graph, number[static_cast<size_t>(u)], number[static_cast<size_t>(v)], 1);
        // About one edge in 25 also brings a loop at u, but only while the limit still has room.
        // Loops do not affect planarity.
        if (random() % 25 == 0 && graph->Nb_Arcs < arcs) ADDARCTOGRAPH(*graph, number[static_cast<size_t>(u)], number[static_cast<size_t>(u)], 1);
    }
    return graph;
}

// Every pair of vertices joined once, n(n-1)/2 arcs in all, for example 10 for K5.
std::unique_ptr<Graph> complete(int32_t n) {
    auto graph = build_graph(n, {});
    for (int32_t u = 1; u <= n; ++u)
        for (int32_t v = u + 1; v <= n; ++v) ADDARCTOGRAPH(*graph, u, v, 1);
    return graph;
}

// Parts {1,2,3} and {4,5,6}. With less_one set, the arc 3-6 is dropped and 8 arcs remain.
std::unique_ptr<Graph> complete_bipartite_3_3(bool less_one) {
    auto graph = build_graph(6, {});
    for (int32_t u = 1; u <= 3; ++u)
        for (int32_t v = 4; v <= 6; ++v)
            if (!(less_one && u == 3 && v == 6)) ADDARCTOGRAPH(*graph, u, v, 1);
    return graph;
}

TEST(PlanarLayout, NoArcsCrossOnRandomPlanarGraphs) {
    std::mt19937 random(2222);
    // Round r uses sizes[r % 10], so each of the ten sizes comes up six times over the 60 rounds.
    const int32_t sizes[] = {3, 4, 5, 8, 12, 20, 40, 75, 110, 150};
    for (int32_t round = 0; round < 60; ++round) {
        const int32_t n = sizes[round % 10];
        // Dense (up to the editor's 200 arcs), sparse, and with pieces and isolated vertices.
        const int32_t arcs = round % 3 == 0 ? MAX_ARC : round % 3 == 1 ? n : n / 2;
        const auto graph = random_planar(random, n, arcs);
        SCOPED_TRACE("round " + std::to_string(round) + ": " + std::to_string(n) + " vertices, " + std::to_string(graph->Nb_Arcs) + " arcs");
        // This confirms the generator really gave a planar graph before the drawing is judged.
        ASSERT_TRUE(IS_PLANAR(*graph));
        auto drawn = make_graph();
        *drawn = *graph;
        std::string error;
        ASSERT_TRUE(LAYOUT_GRAPH(*drawn, LayoutEngine::PLANAR, 622, 484, MARGIN, &error)) << error;
        EXPECT_EQ(first_crossing(*drawn), "");
        for (int32_t v = 1; v <= n; ++v) {
            EXPECT_GE(drawn->Vertices[v].X, MARGIN);
            EXPECT_LE(drawn->Vertices[v].X, 622 - MARGIN);
            EXPECT_GE(drawn->Vertices[v].Y, MARGIN);
            EXPECT_LE(drawn->Vertices[v].Y, 484 - MARGIN);
            for (int32_t w = v + 1; w <= n; ++w)
                EXPECT_FALSE(drawn->Vertices[v].X == drawn->Vertices[w].X && drawn->Vertices[v].Y == drawn->Vertices[w].Y)
                    << v << " and " << w << " share a place";
        }
        // Drawing from a fresh copy of the same graph must give identical places.
        auto again = make_graph();
        *again = *graph;
        ASSERT_TRUE(LAYOUT_GRAPH(*again, LayoutEngine::PLANAR, 622, 484, MARGIN, nullptr));
        for (int32_t v = 1; v <= n; ++v) {
            EXPECT_EQ(again->Vertices[v].X, drawn->Vertices[v].X);
            EXPECT_EQ(again->Vertices[v].Y, drawn->Vertices[v].Y);
        }
    }
}

TEST(PlanarLayout, PlanarityOfKnownGraphs) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        bool planar;
    };
    // Orientation, two loops and an extra isolated vertex do not make K5 planar. Removing any one
    // arc from K5 or K3,3 does.
    Case cases[] = {
        {"no vertex", build_graph(0, {}), true},
        {"two vertices", build_graph(2, {{1, 2}}), true},
        {"K4", complete(4), true},
        {"K5", complete(5), false},
        {"K5 oriented with loops", build_graph(6, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {1, 3}, {1, 4}, {2, 4}, {2, 5}, {3, 5}, {1, 1}, {6, 6}}, 1), false},
        {"K5 less an arc", build_graph(5, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}}), true},
        {"K3,3", complete_bipartite_3_3(false), false},
        {"K3,3 less an arc", complete_bipartite_3_3(true), true},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IS_PLANAR(*c.graph), c.planar);
        const auto before = make_graph();
        *before = *c.graph;
        std::string error;
        // LAYOUT_GRAPH succeeds exactly for the planar cases. A refusal carries this exact message
        // and leaves every position as it was.
        EXPECT_EQ(LAYOUT_GRAPH(*c.graph, LayoutEngine::PLANAR, 622, 484, MARGIN, &error), c.planar) << error;
        if (!c.planar) {
            EXPECT_EQ(error, "the graph is not planar");
            for (int32_t v = 1; v <= c.graph->Nb_Vertices; ++v) {
                EXPECT_EQ(c.graph->Vertices[v].X, before->Vertices[v].X);
                EXPECT_EQ(c.graph->Vertices[v].Y, before->Vertices[v].Y);
            }
        } else {
            EXPECT_EQ(first_crossing(*c.graph), "");
        }
    }
}

TEST(PlanarLayout, NamedApartFromGraphvizEngines) {
    LayoutEngine engine = LayoutEngine::SPRING;
    // Both the name and the title are accepted for the planar engine.
    EXPECT_TRUE(layout_engine_from_text("planar", engine) && engine == LayoutEngine::PLANAR);
    engine = LayoutEngine::SPRING;
    EXPECT_TRUE(layout_engine_from_text("Planar", engine) && engine == LayoutEngine::PLANAR);
    EXPECT_STREQ(layout_engine_name(LayoutEngine::PLANAR), "planar");
    EXPECT_STREQ(layout_engine_title(LayoutEngine::PLANAR), "Planar");
    // The planar engine is not in LAYOUT_ENGINES, which the other layout tests run through
    // Graphviz.
    for (const LayoutEngine graphviz : LAYOUT_ENGINES) EXPECT_NE(graphviz, LayoutEngine::PLANAR);
    // std::end(...)[-1] is the last element, so PLANAR has to stay at the end of
    // EVERY_LAYOUT_ENGINE.
    EXPECT_EQ(std::end(EVERY_LAYOUT_ENGINE)[-1], LayoutEngine::PLANAR);
}

}  // namespace
