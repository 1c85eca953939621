#include <gtest/gtest.h>

#include "graphlib/floyd.h"
#include "graphlib/incidence.h"
#include "graphlib/matrices.h"
#include "raster_fixture.h"
#include "support/graph_builder.h"

// The matrix printouts and the raster path walk draw on the raster screen at fixed places.

TEST_F(RasterTest, AdjacencyAndWeightPrintouts) {
    auto g = build_graph(3, {{1, 2, 7}, {3, 3, 1}}, 1, 1);
    CALCADJACENTMATRIX(*g, 1);
    EXPECT_TRUE(text_at(*screen, 10, 25, "Graph Adjacent Matrix : ", BLACK));
    // Cell (i, j) at (10 i, 10 j + 30): row index along x.
    EXPECT_TRUE(text_at(*screen, 20, 40, "1", BLACK));  // (2, 1): the arc 1 -> 2
    EXPECT_TRUE(text_at(*screen, 10, 50, "0", BLACK));  // (1, 2)
    EXPECT_TRUE(text_at(*screen, 30, 60, "1", BLACK));  // (3, 3): the loop

    CALCWEIGHTMATRIX(*g, 1);
    EXPECT_TRUE(text_at(*screen, 10, 110, "Weight Matrix : ", BLACK));
    EXPECT_TRUE(text_at(*screen, 30, 135, "7", BLACK));  // (2, 1) at (15 i, 15 j + 120)
    EXPECT_TRUE(text_at(*screen, 45, 165, "1", BLACK));  // (3, 3)
}

TEST_F(RasterTest, OnlyAPrintFlagOfExactlyOnePrints) {
    auto g = build_graph(3, {{1, 2, 7}}, 1, 1);
    for (const int32_t flag : {0, 2, -1}) {
        CALCADJACENTMATRIX(*g, flag);
        CALCWEIGHTMATRIX(*g, flag);
        CALCINCIDENTMATRIX(*g, flag);
        MULADJMATRIX(*g, *g, flag);
    }
    EXPECT_EQ(count(WHITE), 622 * 484);
}

TEST_F(RasterTest, IncidenceAndProductPrintouts) {
    auto g = build_graph(3, {{1, 2}, {2, 3}}, 1);
    CALCINCIDENTMATRIX(*g, 1);
    EXPECT_TRUE(text_at(*screen, 10, 160, "Incident Matrix : ", BLACK));
    // Cell (a, v) at (20 a, 20 v + 170): arcs along x.
    EXPECT_TRUE(text_at(*screen, 20, 190, "1", BLACK));   // arc 1 leaves vertex 1
    EXPECT_TRUE(text_at(*screen, 20, 210, "-1", BLACK));  // and enters vertex 2
    EXPECT_TRUE(text_at(*screen, 40, 230, "-1", BLACK));  // arc 2 enters vertex 3

    std::fill(screen->Pixels.begin(), screen->Pixels.end(), WHITE);
    CALCADJACENTMATRIX(*g, 0);
    MULADJMATRIX(*g, *g, 1);
    EXPECT_TRUE(text_at(*screen, 10, 110, "Matrix Graph1 * Graph 2 =", BLACK));
    EXPECT_TRUE(text_at(*screen, 45, 135, "1", BLACK));  // (3, 1): the walk 1 -> 2 -> 3

    std::fill(screen->Pixels.begin(), screen->Pixels.end(), WHITE);
    g->Oriented = 0;
    CALCINCIDENTMATRIX(*g, 1);
    EXPECT_TRUE(text_at(*screen, 10, 100, "Non Oriented Graph => Impossible to Calc Incident Matrix", BLACK));
}

TEST_F(RasterTest, ThePathWalkDrawsEachStepInLightRed) {
    // 1 -> 2 -> 3 is cheaper than 1 -> 3: walking from 3 back to 1 draws 3-2, then 2-1.
    auto g = build_graph(3, {{1, 2, 1}, {2, 3, 1}, {1, 3, 5}}, 1, 1);
    g->Vertices[1].X = 100, g->Vertices[1].Y = 100;
    g->Vertices[2].X = 300, g->Vertices[2].Y = 100;
    g->Vertices[3].X = 300, g->Vertices[3].Y = 300;
    CALC_FLOYD(*g);
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, g->Vertices[1], g->Vertices[3], 0), 1);
    const uint32_t path = 0xFFFF6464u;
    EXPECT_EQ(at(300, 200), path);
    EXPECT_EQ(at(200, 100), path);
    EXPECT_NE(at(200, 200), path);  // the direct arc is not on the path
}
