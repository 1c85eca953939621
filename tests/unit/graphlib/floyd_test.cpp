#include <gtest/gtest.h>

#include <vector>

#include "graphlib/floyd.h"
#include "support/graph_builder.h"

namespace {
std::vector<int32_t> walk(const Graph& g, int32_t from, int32_t to) {
    int32_t steps[MAX_VERTEX];
    const int32_t n = FLOYD_WALK(g, g.Vertices[from], g.Vertices[to], 0, steps);
    return std::vector<int32_t>(steps, steps + n);
}
}  // namespace

TEST(Floyd, PredecessorsFollowWeightsWhenWeighted) {
    auto g = build_graph(3, {{1, 2, 1}, {2, 3, 1}, {1, 3, 5}}, 1, 1);
    CALC_FLOYD(*g);
    EXPECT_EQ(g->Vertices[3].Floyd_Pred[1], 2);
    EXPECT_EQ(g->Vertices[2].Floyd_Pred[1], 1);
    EXPECT_EQ(walk(*g, 1, 3), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, g->Vertices[1], g->Vertices[3], 0), 1);
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, g->Vertices[3], g->Vertices[1], 0), 0);

    g->Weighted = 0;  // every arc costs 1: the direct arc wins
    CALC_FLOYD(*g);
    EXPECT_EQ(walk(*g, 1, 3), (std::vector<int32_t>{1}));
}

TEST(Floyd, TiesKeepThePathFoundFirst) {
    auto g = build_graph(4, {{1, 2}, {2, 4}, {1, 3}, {3, 4}}, 1);
    CALC_FLOYD(*g);
    EXPECT_EQ(g->Vertices[4].Floyd_Pred[1], 2);
}

TEST(Floyd, PathsCostingTwoHundredOrMoreAreNoPaths) {
    auto g = build_graph(3, {{1, 2, 150}, {2, 3, 60}}, 0, 1);
    CALC_FLOYD(*g);
    EXPECT_EQ(g->Vertices[3].Floyd_Pred[1], 0);
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, g->Vertices[1], g->Vertices[3], 0), 0);

    auto direct = build_graph(3, {{1, 3, 250}}, 0, 1);
    CALC_FLOYD(*direct);
    EXPECT_EQ(walk(*direct, 1, 3), (std::vector<int32_t>{1}));
}

TEST(Floyd, SelfPaths) {
    // Non-oriented: an edge below 100 gives a path out and back.
    auto edge = build_graph(2, {{1, 2, 99}}, 0, 1);
    CALC_FLOYD(*edge);
    EXPECT_EQ(walk(*edge, 1, 1), (std::vector<int32_t>{2, 1}));
    auto heavy = build_graph(2, {{1, 2, 100}}, 0, 1);
    CALC_FLOYD(*heavy);
    EXPECT_TRUE(walk(*heavy, 1, 1).empty());
    // A loop of any weight.
    auto loop = build_graph(1, {{1, 1, 500}}, 0, 1);
    CALC_FLOYD(*loop);
    EXPECT_EQ(walk(*loop, 1, 1), (std::vector<int32_t>{1}));
    // An oriented cycle: the whole cycle, one step per vertex.
    auto cycle = build_graph(3, {{1, 2}, {2, 3}, {3, 1}}, 1, 1);
    CALC_FLOYD(*cycle);
    EXPECT_EQ(walk(*cycle, 1, 1), (std::vector<int32_t>{3, 2, 1}));
}

TEST(Floyd, NoArcsMeansNoPredecessorsAndTheTableIsNotKeptInStep) {
    auto g = build_graph(3, {});
    g->Vertices[2].Floyd_Pred[1] = 3;
    CALC_FLOYD(*g);
    for (int v = 1; v <= 3; ++v)
        for (int u = 1; u <= 3; ++u) EXPECT_EQ(g->Vertices[v].Floyd_Pred[u], 0);
    ADDARCTOGRAPH(*g, 1, 2, 1);
    EXPECT_EQ(g->Vertices[2].Floyd_Pred[1], 0);
}

TEST(FloydWalk, EndsOnAnyTable) {
    // A zero-cost cycle leaves predecessors that circle without reaching the target.
    auto g = build_graph(4, {});
    g->Vertices[2].Floyd_Pred[1] = 3;
    g->Vertices[3].Floyd_Pred[1] = 2;
    EXPECT_EQ(walk(*g, 1, 2).size(), 4u);  // cut after Nb_Vertices steps
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, g->Vertices[1], g->Vertices[2], 0), 1);

    // Entries outside the slots are never followed; an ID outside them never indexes.
    g->Vertices[4].Floyd_Pred[1] = 151;
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, g->Vertices[1], g->Vertices[4], 0), 0);
    g->Vertices[4].Floyd_Pred[1] = -7;
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, g->Vertices[1], g->Vertices[4], 0), 0);
    Vertex outside;
    outside.ID = 0;
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, outside, g->Vertices[2], 0), 0);
    outside.ID = 151;
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, outside, g->Vertices[2], 0), 0);

    // last = 1 means the previous step already arrived.
    g->Vertices[2].Floyd_Pred[1] = 1;
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, g->Vertices[1], g->Vertices[2], 1), 0);
}

TEST(Floyd, NegativeCyclesTerminateAndLargeWeightsDoNotOverflow) {
    auto negative = build_graph(3, {{1, 2, -5}, {2, 3, -5}, {3, 1, -5}}, 1, 1);
    CALC_FLOYD(*negative);
    EXPECT_GT(walk(*negative, 1, 3).size(), 0u);
    auto large = build_graph(3, {{1, 2, 2147483647}, {2, 3, 2147483647}}, 1, 1);
    CALC_FLOYD(*large);
    EXPECT_EQ(large->Vertices[3].Floyd_Pred[1], 0);
}
