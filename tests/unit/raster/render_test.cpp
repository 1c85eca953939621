#include <gtest/gtest.h>

#include <vector>

#include "graphlib/kruskal.h"
#include "graphlib/raster_render.h"
#include "raster_fixture.h"
#include "support/graph_builder.h"

namespace {

constexpr uint32_t VERTEX = GREEN;
constexpr uint32_t ARC = BLUE;

void place(Graph& graph, std::initializer_list<std::pair<int32_t, int32_t>> positions) {
    int32_t slot = 1;
    for (const auto& [x, y] : positions) {
        graph.Vertices[slot].X = x;
        graph.Vertices[slot].Y = y;
        ++slot;
    }
}

}  // namespace

TEST_F(RasterTest, AnEmptyGraphDrawsNothing) {
    auto g = build_graph(0, {});
    RENDERGRAPH(*g, VERTEX, ARC, 1, 1);
    EXPECT_EQ(count(WHITE), 622 * 484);
}

TEST_F(RasterTest, ArcsAreLinesFromCentreToCentreInTheArcColour) {
    auto g = build_graph(2, {{1, 2}});
    place(*g, {{100, 100}, {300, 200}});
    RENDERGRAPH(*g, VERTEX, ARC, 0, 0);
    EXPECT_EQ(at(200, 150), ARC);
    EXPECT_EQ(at(100, 100), VERTEX);  // the discs come after the arcs
    EXPECT_EQ(at(300, 200), VERTEX);
    EXPECT_EQ(count(BLACK), 0);  // not oriented, not weighted, no ids, no values
}

TEST_F(RasterTest, BarbsHaveTheCanvasGeometry) {
    // R = 8: each barb runs from the tip R before B to (10 + R) back from B at 22.5 degrees either side.
    struct Case {
        const char* name;
        int32_t ax, ay, bx, by;
        std::vector<std::pair<double, double>> ends;
    };
    const Case cases[] = {
        {"rightwards", 100, 100, 200, 100, {{183.37, 106.89}, {183.37, 93.11}}},
        {"downwards", 300, 100, 300, 200, {{293.11, 183.37}, {306.89, 183.37}}},
        {"leftwards", 500, 300, 400, 300, {{416.63, 306.89}, {416.63, 293.11}}},
    };
    for (const Case& c : cases) {
        std::fill(screen->Pixels.begin(), screen->Pixels.end(), WHITE);
        auto g = build_graph(2, {{1, 2}}, 1);
        place(*g, {{c.ax, c.ay}, {c.bx, c.by}});
        RENDERGRAPH(*g, VERTEX, ARC, 0, 0);
        for (const auto& [x, y] : c.ends) EXPECT_TRUE(colour_near(*screen, x, y, BLACK)) << c.name << " " << x << ", " << y;
        EXPECT_GT(count(BLACK), 10) << c.name;
    }

    // The barbs keep R = Vertex_Radius, whatever it is.
    std::fill(screen->Pixels.begin(), screen->Pixels.end(), WHITE);
    Vertex_Radius = 20;
    auto g = build_graph(2, {{1, 2}}, 1);
    place(*g, {{100, 300}, {300, 300}});
    RENDERGRAPH(*g, VERTEX, ARC, 0, 0);
    EXPECT_TRUE(colour_near(*screen, 300 - 30 * 0.92388, 300 + 30 * 0.38268, BLACK));

    // Not oriented: no barbs.
    std::fill(screen->Pixels.begin(), screen->Pixels.end(), WHITE);
    g->Oriented = 0;
    RENDERGRAPH(*g, VERTEX, ARC, 0, 0);
    EXPECT_EQ(count(BLACK), 0);
}

TEST_F(RasterTest, WeightsStandAtTheArcMidpointRoundedHalvesToEven) {
    auto g = build_graph(4, {{1, 2, -3}, {3, 4, 12}}, 0, 1);
    // Midpoints (100, 200) and (202.5, 403.5), which rounds to (202, 404).
    place(*g, {{100, 100}, {100, 300}, {100, 400}, {305, 407}});
    RENDERGRAPH(*g, VERTEX, ARC, 0, 0);
    // The arc line is drawn over the label.
    EXPECT_TRUE(text_at(*screen, 100, 200, "-3", BLACK, ARC));
    EXPECT_TRUE(text_at(*screen, 202, 404, "12", BLACK, ARC));
    EXPECT_EQ(at(100, 250), ARC);

    std::fill(screen->Pixels.begin(), screen->Pixels.end(), WHITE);
    g->Weighted = 0;
    RENDERGRAPH(*g, VERTEX, ARC, 0, 0);
    EXPECT_EQ(count(BLACK), 0);
}

TEST_F(RasterTest, ALoopIsAGreyCircleOfTwiceTheRadiusUpAndLeft) {
    auto g = build_graph(1, {{1, 1, 5}}, 1, 1);
    place(*g, {{100, 100}});
    RENDERGRAPH(*g, VERTEX, ARC, 0, 0);
    // Centred at (84, 84), radius 16.
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{68, 84}, {84, 68}, {100, 84}, {84, 100}})
        EXPECT_EQ(at(x, y), RASTER_LOOP_GREY) << x << ", " << y;
    EXPECT_EQ(at(84, 84), WHITE);
    // Barbs along angle 0, ending left of the vertex; the label at the vertex itself, under the disc.
    EXPECT_TRUE(colour_near(*screen, 83.37, 106.89, BLACK));
    EXPECT_TRUE(colour_near(*screen, 83.37, 93.11, BLACK));
}

TEST_F(RasterTest, VerticesAreDiscsWithRingIdentifierAndValue) {
    auto g = build_graph(2, {});
    place(*g, {{100, 100}, {300, 100}});
    g->Vertices[1].Value = "abcdef";
    Selected_Vertex = 2;
    RENDERGRAPH(*g, VERTEX, ARC, 1, 0);

    // Discs of radius R.
    EXPECT_EQ(at(108, 100), VERTEX);
    EXPECT_EQ(at(109, 100), WHITE);
    // The selected vertex has a ring at R + 5; the other has none.
    EXPECT_EQ(at(313, 100), RASTER_SELECTION_RING);
    EXPECT_EQ(at(300, 87), RASTER_SELECTION_RING);
    EXPECT_EQ(at(113, 100), WHITE);
    // Slot numbers at (X - R/4, Y - R/4) inside the disc, drawn over it.
    EXPECT_TRUE(text_at(*screen, 98, 98, "1", BLACK));
    EXPECT_TRUE(text_at(*screen, 298, 98, "2", BLACK));
    // The value centred under the vertex: six characters start 24 pixels to the left, 20 below.
    EXPECT_TRUE(text_at(*screen, 76, 120, "abcdef", BLACK));
    // An empty value draws nothing under vertex 2.
    for (int32_t y = 110; y < 140; ++y)
        for (int32_t x = 260; x < 340; ++x) ASSERT_NE(at(x, y), BLACK) << x << ", " << y;

    // Without identifiers, the only black is the value.
    std::fill(screen->Pixels.begin(), screen->Pixels.end(), WHITE);
    RENDERGRAPH(*g, VERTEX, ARC, 0, 0);
    EXPECT_EQ(at(100, 100), VERTEX);
    EXPECT_TRUE(text_at(*screen, 76, 120, "abcdef", BLACK));
    int black_outside_value = 0;
    for (int32_t y = 0; y < 110; ++y)
        for (int32_t x = 0; x < 622; ++x) black_outside_value += at(x, y) == BLACK ? 1 : 0;
    EXPECT_EQ(black_outside_value, 0);
}

TEST_F(RasterTest, DegreeRelativeDiscsGrowWithTheDegree) {
    // Vertex 1 has degree 12: radius nearest(8 + 12/3) = 12, its ring at 17. The leaves, of degree 1,
    // keep nearest(8 + 1/3) = 8.
    auto g = make_graph();
    g->Nb_Vertices = 13;
    for (int32_t i = 1; i <= 13; ++i) g->Vertices[i].ID = i;
    g->Vertices[1].X = 200, g->Vertices[1].Y = 200;
    for (int32_t leaf = 2; leaf <= 13; ++leaf) {
        g->Vertices[leaf].X = 400;
        g->Vertices[leaf].Y = 30 + 40 * (leaf - 2);
        ADDARCTOGRAPH(*g, 1, leaf, 1);
    }
    Selected_Vertex = 1;
    RENDERGRAPH(*g, VERTEX, ARC, 1, 1);
    EXPECT_EQ(at(188, 200), VERTEX);
    EXPECT_EQ(at(187, 200), WHITE);
    EXPECT_EQ(at(183, 200), RASTER_SELECTION_RING);
    EXPECT_EQ(at(392, 30), VERTEX);
    EXPECT_EQ(at(391, 30), WHITE);
    // Labels keep R = Vertex_Radius: the identifier stays at (X - 2, Y - 2).
    EXPECT_TRUE(text_at(*screen, 198, 198, "1", BLACK));

    std::fill(screen->Pixels.begin(), screen->Pixels.end(), WHITE);
    RENDERGRAPH(*g, VERTEX, ARC, 0, 0);
    EXPECT_EQ(at(192, 200), VERTEX);
    EXPECT_EQ(at(191, 200), WHITE);
}

TEST_F(RasterTest, DamagedRecordsDrawWhatTheArraysHold) {
    auto g = build_graph(2, {{1, 2}});
    g->Arcs[2] = Arc{0, 1, 1};
    g->Arcs[3] = Arc{2, 151, 1};
    g->Arcs[4] = Arc{-7, 99999, 1};
    g->Nb_Arcs = 100000;
    g->Nb_Vertices = 500;
    g->Vertices[1].X = 2147483647;
    g->Vertices[1].Y = -2147483647;
    RENDERGRAPH(*g, VERTEX, ARC, 1, 0);
    g->Nb_Arcs = 4;
    RENDERGRAPH(*g, VERTEX, ARC, 1, 1);
    g->Nb_Vertices = -5;
    g->Nb_Arcs = -1;
    RENDERGRAPH(*g, VERTEX, ARC, 1, 1);
    SUCCEED();
}

TEST_F(RasterTest, TheCoveringTreeIsDrawnInItsOwnColours) {
    // Triangle 1-2 (3), 2-3 (1), 1-3 (2): the tree keeps 2-3 and 1-3.
    auto g = build_graph(3, {{1, 2, 3}, {2, 3, 1}, {1, 3, 2}}, 0, 1);
    place(*g, {{100, 100}, {300, 100}, {200, 300}});
    auto tree = make_graph();
    COVERINGTREE_KRUSKAL(*g, *tree);
    ASSERT_EQ(tree->Nb_Arcs, 2);

    const uint32_t tree_vertex = 0xFF9696C8u;
    const uint32_t tree_arc = 0xFF3232FAu;
    EXPECT_EQ(at(250, 200), tree_arc);   // on 2-3
    EXPECT_EQ(at(150, 200), tree_arc);   // on 1-3
    EXPECT_NE(at(200, 100), tree_arc);   // 1-2 is not in the tree
    EXPECT_EQ(at(105, 105), tree_vertex);
    EXPECT_TRUE(text_at(*screen, 198, 298, "3", BLACK));  // identifiers always shown
    // The tree is weighted: its weights are labelled.
    EXPECT_TRUE(text_at(*screen, 250, 200, "1", BLACK, tree_arc));
}
