// LAYOUT_GRAPH through each of Graphviz's engines on small graphs: every vertex inside the canvas
// with its margin and apart from the others, nothing but positions changed, the same answer twice.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "graphlib/graph.h"
#include "layout/layout.h"
#include "support/graph_builder.h"
#include "support/random_graphs.h"

namespace {

// The margin in pixels that a layout keeps clear on every side of the canvas.
constexpr int32_t MARGIN = 28;

// The two canvases below are one wider than tall and one taller than wide, so either side can be
// the one that limits the scale.
struct Canvas {
    int32_t width;
    int32_t height;
};

// A builder rather than a built graph, so every engine and canvas pair starts from a fresh graph.
struct GraphCase {
    const char* name;
    std::unique_ptr<Graph> (*build)();
};

// The shapes cover a path, an oriented cycle, a weighted star, vertices with no arcs, a graph with
// no arcs at all, and loops.
const GraphCase GRAPHS[] = {
    {"path", [] { return build_graph(5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}); }},
    {"oriented cycle", [] { return build_graph(6, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}}, 1); }},
    {"weighted star", [] { return build_graph(7, {{1, 2, 3}, {1, 3, 9}, {1, 4, 1}, {5, 1, 4}, {6, 1, 2}, {7, 1, 7}}, 0, 1); }},
    {"isolated vertices", [] { return build_graph(8, {{1, 2}, {2, 3}}); }},
    {"no arcs", [] { return build_graph(4, {}); }},
    {"loop", [] { return build_graph(3, {{1, 1}, {1, 2}, {2, 3}, {3, 3}}, 1); }},
};

const Canvas CANVASES[] = {{622, 484}, {300, 700}};

// Straight-line distance in pixels between two placed vertices.
double distance(const Vertex& a, const Vertex& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// The smallest distance between any two vertices in use. Starting at 1e9 means a graph with zero
// or one vertex passes any lower bound.
double closest_pair(const Graph& graph) {
    double closest = 1e9;
    for (int32_t i = 1; i <= graph.Nb_Vertices; ++i)
        for (int32_t j = i + 1; j <= graph.Nb_Vertices; ++j)
            closest = std::min(closest, distance(graph.Vertices[i], graph.Vertices[j]));
    return closest;
}

// Everything but the positions of the vertices in use is as it was.
void expect_only_positions_changed(const Graph& before, const Graph& after) {
    EXPECT_EQ(after.Nb_Vertices, before.Nb_Vertices);
    EXPECT_EQ(after.Nb_Arcs, before.Nb_Arcs);
    EXPECT_EQ(after.Oriented, before.Oriented);
    EXPECT_EQ(after.Weighted, before.Weighted);
    // The whole arc array, including slot 0 and the slots past Nb_Arcs, has to be untouched, so a
    // layout may not write anywhere in it.
    for (int32_t i = 0; i <= MAX_ARC; ++i) {
        EXPECT_EQ(after.Arcs[i].From, before.Arcs[i].From) << "arc " << i;
        EXPECT_EQ(after.Arcs[i].To, before.Arcs[i].To) << "arc " << i;
        EXPECT_EQ(after.Arcs[i].Weight, before.Arcs[i].Weight) << "arc " << i;
    }
    // ID and Value are checked in every slot. X and Y are checked only in slots past the count,
    // because those are the only places the layout is allowed to move.
    for (int32_t i = 1; i <= MAX_VERTEX; ++i) {
        EXPECT_EQ(after.Vertices[i].ID, before.Vertices[i].ID) << "slot " << i;
        EXPECT_EQ(after.Vertices[i].Value, before.Vertices[i].Value) << "slot " << i;
        if (i > before.Nb_Vertices) {
            EXPECT_EQ(after.Vertices[i].X, before.Vertices[i].X) << "slot " << i;
            EXPECT_EQ(after.Vertices[i].Y, before.Vertices[i].Y) << "slot " << i;
        }
    }
}

TEST(Layout, EveryEngineKeepsVerticesInsideAndApart) {
    // Every engine in LAYOUT_ENGINES runs on every graph and every canvas, which gives six graphs
    // times two canvases per engine.
    for (const LayoutEngine engine : LAYOUT_ENGINES) {
        for (const GraphCase& c : GRAPHS) {
            for (const Canvas& canvas : CANVASES) {
                SCOPED_TRACE(std::string(layout_engine_name(engine)) + " on " + c.name + ", " +
                             std::to_string(canvas.width) + " x " + std::to_string(canvas.height));
                const auto before = c.build();
                // A value in slot 2 and a mark in the last slot show that neither values nor
                // unused slots are touched.
                before->Vertices[2].Value = "value";
                before->Vertices[MAX_VERTEX].X = 77;  // an unused slot keeps whatever it holds
                // The layout runs on a copy, and before stays as the reference for the comparison.
                auto graph = make_graph();
                *graph = *before;
                std::string error;
                // Anything Graphviz prints to stderr makes the test fail, just as a filled error
                // string does.
                testing::internal::CaptureStderr();
                ASSERT_TRUE(LAYOUT_GRAPH(*graph, engine, canvas.width, canvas.height, MARGIN, &error)) << error;
                EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // Graphviz's messages are kept
                EXPECT_EQ(error, "");
                expect_only_positions_changed(*before, *graph);
                for (int32_t i = 1; i <= graph->Nb_Vertices; ++i) {
                    const Vertex& v = graph->Vertices[i];
                    EXPECT_GE(v.X, MARGIN) << "slot " << i;
                    EXPECT_LE(v.X, canvas.width - MARGIN) << "slot " << i;
                    EXPECT_GE(v.Y, MARGIN) << "slot " << i;
                    EXPECT_LE(v.Y, canvas.height - MARGIN) << "slot " << i;
                }
                // Room for two squares of the default radius and a gap between them.
                EXPECT_GE(closest_pair(*graph), 20.0);

                // A second run on the same input must give the same pixels. Passing nullptr shows
                // that the error string is optional.
                auto again = make_graph();
                *again = *before;
                ASSERT_TRUE(LAYOUT_GRAPH(*again, engine, canvas.width, canvas.height, MARGIN, nullptr));
                for (int32_t i = 1; i <= graph->Nb_Vertices; ++i) {
                    EXPECT_EQ(again->Vertices[i].X, graph->Vertices[i].X) << "slot " << i;
                    EXPECT_EQ(again->Vertices[i].Y, graph->Vertices[i].Y) << "slot " << i;
                }
            }
        }
    }
}

TEST(Layout, SamePlacesWhateverTheHeapHeldBefore) {
    // Graphviz orders some of its work by the addresses of nodes and edges; a heap that has been
    // through other allocations between two layouts must not change the answer.
    auto before = make_graph();
    // The fixed seed makes both the random graph and the heap churn below the same on every run.
    std::mt19937 random(7);
    fill_random_graph(*before, random, 40, 50, GraphFamily{"1 to 9", 1, 9}, 0, 1);
    for (const LayoutEngine engine : LAYOUT_ENGINES) {
        SCOPED_TRACE(layout_engine_name(engine));
        auto first = make_graph();
        *first = *before;
        ASSERT_TRUE(LAYOUT_GRAPH(*first, engine, 622, 484, MARGIN, nullptr));
        // Each round allocates 300 blocks of 1 to 400 bytes and frees 200 of them at random. That
        // leaves 100 more live blocks per round, 500 after five rounds, so each layout starts on a
        // heap of a different shape.
        std::vector<std::unique_ptr<char[]>> churn;
        for (int32_t round = 0; round < 5; ++round) {
            for (int32_t k = 0; k < 300; ++k) churn.push_back(std::make_unique<char[]>(1 + random() % 400));
            // The index is taken modulo the current size, which never drops below 100 here, so it
            // stays in range.
            for (int32_t k = 0; k < 200; ++k) churn.erase(churn.begin() + static_cast<std::ptrdiff_t>(random() % churn.size()));
            auto again = make_graph();
            *again = *before;
            ASSERT_TRUE(LAYOUT_GRAPH(*again, engine, 622, 484, MARGIN, nullptr));
            for (int32_t i = 1; i <= again->Nb_Vertices; ++i) {
                ASSERT_EQ(again->Vertices[i].X, first->Vertices[i].X) << "round " << round << ", slot " << i;
                ASSERT_EQ(again->Vertices[i].Y, first->Vertices[i].Y) << "round " << round << ", slot " << i;
            }
        }
    }
}

// Canvas Y grows downward, so a tail above its head means a smaller Y.
TEST(Layout, LayeredPutsEveryArcsTailAboveItsHead) {
    // A path whose arcs run against the slot order in places: 4 -> 2 -> 1 -> 5 -> 3.
    const auto graph = build_graph(5, {{2, 1}, {4, 2}, {5, 3}, {1, 5}}, 1);
    ASSERT_TRUE(LAYOUT_GRAPH(*graph, LayoutEngine::LAYERED, 622, 484, MARGIN, nullptr));
    for (int32_t i = 1; i <= graph->Nb_Arcs; ++i) {
        const Arc& arc = graph->Arcs[i];
        EXPECT_LT(graph->Vertices[arc.From].Y, graph->Vertices[arc.To].Y) << arc.From << " -> " << arc.To;
    }
    // The first and last vertices of the path touch the top and bottom margins.
    EXPECT_EQ(graph->Vertices[4].Y, MARGIN);
    EXPECT_EQ(graph->Vertices[3].Y, 484 - MARGIN);
}

// The cycles are 1 -> 2 -> 3 -> 1 and 3 -> 4 -> 5 -> 3, and the detour is 2 -> 7 -> 4. The count
// below uses >=, so an arc lying flat within a layer also counts as upwards.
TEST(Layout, LayeredTurnsRoundOnlyTheArcsThatCloseACycle) {
    // Two oriented cycles sharing vertex 3, and a detour: every arc but one per cycle runs down the
    // layers.
    const auto graph = build_graph(7, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 3}, {5, 6}, {2, 7}, {7, 4}}, 1);
    ASSERT_TRUE(LAYOUT_GRAPH(*graph, LayoutEngine::LAYERED, 622, 484, MARGIN, nullptr));
    int32_t upwards = 0;
    for (int32_t i = 1; i <= graph->Nb_Arcs; ++i) {
        const Arc& arc = graph->Arcs[i];
        if (graph->Vertices[arc.From].Y >= graph->Vertices[arc.To].Y) ++upwards;
    }
    EXPECT_EQ(upwards, 2);
    // Vertex 1 lands on the top layer and vertex 6, the end of the chain, lands on the bottom one.
    EXPECT_EQ(graph->Vertices[1].Y, MARGIN);
    EXPECT_EQ(graph->Vertices[6].Y, 484 - MARGIN);
}

// The pixel length of the arc in the given slot, measured between its two ends.
double arc_length(const Graph& graph, int32_t slot) {
    return distance(graph.Vertices[graph.Arcs[slot].From], graph.Vertices[graph.Arcs[slot].To]);
}

TEST(Layout, SpringEnginesTakeWeightsAsLengths) {
    for (const LayoutEngine engine : {LayoutEngine::SPRING, LayoutEngine::FORCE}) {
        SCOPED_TRACE(layout_engine_name(engine));
        // A path whose second arc weighs four times the first.
        auto weighted = build_graph(3, {{1, 2, 5}, {2, 3, 20}}, 0, 1);
        ASSERT_TRUE(LAYOUT_GRAPH(*weighted, engine, 622, 484, MARGIN, nullptr));
        EXPECT_GT(arc_length(*weighted, 2), 1.5 * arc_length(*weighted, 1));

        // Not weighted: the weights are not lengths.
        auto plain = build_graph(3, {{1, 2, 5}, {2, 3, 20}});
        // The weights 5 and 20 stay on the arcs, but with Weighted cleared both arcs should come
        // out within 20% of each other.
        plain->Weighted = 0;
        ASSERT_TRUE(LAYOUT_GRAPH(*plain, engine, 622, 484, MARGIN, nullptr));
        EXPECT_NEAR(arc_length(*plain, 2), arc_length(*plain, 1), 0.2 * arc_length(*plain, 1));
    }
}

TEST(Layout, ExtremeWeightsDoNotSquashTheRest) {
    // A cycle of eight with one enormous weight, a zero and a negative one.
    for (const LayoutEngine engine : {LayoutEngine::SPRING, LayoutEngine::FORCE}) {
        SCOPED_TRACE(layout_engine_name(engine));
        // 2000000000 is close to the int32 maximum. Together with 0 and -50, these weights must
        // still leave every pair of vertices at least 30 pixels apart.
        const auto graph = build_graph(8, {{1, 2, 2000000000}, {2, 3, 2}, {3, 4, 0}, {4, 5, -50}, {5, 6, 3},
                                           {6, 7, 2}, {7, 8, 1}, {8, 1, 2}}, 0, 1);
        ASSERT_TRUE(LAYOUT_GRAPH(*graph, engine, 622, 484, MARGIN, nullptr));
        EXPECT_GE(closest_pair(*graph), 30.0);
    }
}

TEST(Layout, DamagedRecordsAreReadWithinTheirArrays) {
    // Arcs to slots out of use and counts beyond the arrays, as no loader makes them.
    auto graph = build_graph(3, {{1, 2}, {2, 3}});
    // The arcs in slots 3 to 5 point at vertex 9, which lies past the three in use, and at 0 and
    // -4. Raising Nb_Arcs to 5 brings them into the count.
    graph->Arcs[3] = {2, 9, 1};
    graph->Arcs[4] = {0, 1, 1};
    graph->Arcs[5] = {-4, 2, 1};
    graph->Nb_Arcs = 5;
    for (const LayoutEngine engine : LAYOUT_ENGINES) {
        SCOPED_TRACE(layout_engine_name(engine));
        EXPECT_TRUE(LAYOUT_GRAPH(*graph, engine, 622, 484, MARGIN, nullptr));
        EXPECT_GE(closest_pair(*graph), 20.0);
    }
    // Both counts run 7 past the arrays. The layout still succeeds and places the last slot inside
    // the margin, so the counts are read as the capacities.
    auto overfull = make_graph();
    overfull->Nb_Vertices = MAX_VERTEX + 7;
    overfull->Nb_Arcs = MAX_ARC + 7;
    EXPECT_TRUE(LAYOUT_GRAPH(*overfull, LayoutEngine::SPRING, 622, 484, MARGIN, nullptr));
    EXPECT_GE(overfull->Vertices[MAX_VERTEX].X, MARGIN);
}

TEST(Layout, NothingToPlaceIsLeftAsItIs) {
    // With 0 or 1 vertex, the call reports success, leaves the error string and positions alone,
    // and does so even on a 10 by 10 canvas that the margin fills completely.
    for (const int32_t count : {0, 1}) {
        const auto graph = build_graph(count, {});
        graph->Vertices[1].X = 3;
        graph->Vertices[1].Y = 4;
        std::string error = "untouched";
        // Even a canvas with no room: there is nothing to place in it.
        EXPECT_TRUE(LAYOUT_GRAPH(*graph, LayoutEngine::SPRING, 10, 10, MARGIN, &error));
        EXPECT_EQ(error, "untouched");
        EXPECT_EQ(graph->Vertices[1].X, 3);
        EXPECT_EQ(graph->Vertices[1].Y, 4);
    }
}

// Room is the canvas size minus twice the margin. For example, 56 - 2 * 28 = 0 and 40 - 56 < 0, so
// both are refused. Zero or negative sizes, a negative margin, and a margin so large that twice it
// overflows int32 are refused too. A refused call returns false, fills the error string and moves
// nothing.
TEST(Layout, CanvasWithoutRoomInsideTheMarginIsRefused) {
    struct RefusedCase {
        int32_t width;
        int32_t height;
        int32_t margin;
    };
    const RefusedCase cases[] = {{56, 484, 28}, {622, 40, 28}, {0, 0, 0}, {-622, 484, 0}, {622, 484, -1},
                                 {622, 484, 2147483647}};
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " margin " + std::to_string(c.margin));
        const auto before = build_graph(3, {{1, 2}, {2, 3}});
        auto graph = make_graph();
        *graph = *before;
        std::string error;
        EXPECT_FALSE(LAYOUT_GRAPH(*graph, LayoutEngine::CIRCLE, c.width, c.height, c.margin, &error));
        EXPECT_NE(error, "");
        for (int32_t i = 1; i <= 3; ++i) {
            EXPECT_EQ(graph->Vertices[i].X, before->Vertices[i].X);
            EXPECT_EQ(graph->Vertices[i].Y, before->Vertices[i].Y);
        }
    }
    // The smallest canvas that has room, one pixel each way inside the margin, still parts them.
    const auto graph = build_graph(2, {{1, 2}});
    // 57 - 2 * 28 = 1 leaves one pixel each way, and the two vertices must still not coincide.
    ASSERT_TRUE(LAYOUT_GRAPH(*graph, LayoutEngine::SPRING, 57, 57, 28, nullptr));
    EXPECT_GT(closest_pair(*graph), 0.0);
}

// names and titles are indexed in step with LAYOUT_ENGINES, so the order of that list has to match
// these two arrays.
TEST(Layout, EnginesAreKnownByNameAndTitle) {
    const char* const names[] = {"neato", "dot", "circo", "fdp", "twopi"};
    const char* const titles[] = {"Spring", "Layered", "Circle", "Force", "Radial"};
    size_t i = 0;
    for (const LayoutEngine engine : LAYOUT_ENGINES) {
        EXPECT_STREQ(layout_engine_name(engine), names[i]);
        EXPECT_STREQ(layout_engine_title(engine), titles[i]);
        LayoutEngine found{};
        EXPECT_TRUE(layout_engine_from_text(names[i], found) && found == engine) << names[i];
        EXPECT_TRUE(layout_engine_from_text(titles[i], found) && found == engine) << titles[i];
        ++i;
    }
    LayoutEngine found = LayoutEngine::RADIAL;
    // Matching is exact, so a different case, a trailing space, an empty string or an engine
    // outside the list is rejected. A failed lookup leaves found as it was.
    for (const char* unknown : {"", "sfdp", "Neato", "spring", "neato "}) EXPECT_FALSE(layout_engine_from_text(unknown, found)) << unknown;
    EXPECT_EQ(found, LayoutEngine::RADIAL);
}

}  // namespace
