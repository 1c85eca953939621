#include <gtest/gtest.h>

#include <vector>

#include "graphlib/closure.h"
#include "graphlib/kruskal.h"
#include "support/graph_builder.h"

namespace {
std::vector<std::vector<int32_t>> arcs_of(const Graph& g) {
    std::vector<std::vector<int32_t>> arcs;
    for (int a = 1; a <= g.Nb_Arcs; ++a) arcs.push_back({g.Arcs[a].From, g.Arcs[a].To, g.Arcs[a].Weight});
    return arcs;
}
using Arcs = std::vector<std::vector<int32_t>>;
}  // namespace

TEST(CoveringTree, Cases) {
    struct Case {
        const char* name;
        int32_t vertices;
        std::initializer_list<ArcPlan> arcs;
        Arcs tree;
    } cases[] = {
        {"triangle keeps the two lightest", 3, {{1, 2, 3}, {2, 3, 1}, {1, 3, 2}}, {{2, 3, 1}, {1, 3, 2}}},
        {"equal weights keep list order", 3, {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}}, {{1, 2, 1}, {2, 3, 1}}},
        {"forest of two components", 4, {{1, 2, 4}, {3, 4, 2}}, {{3, 4, 2}, {1, 2, 4}}},
        {"loop and light edge both kept", 2, {{1, 1, 1}, {1, 2, 2}}, {{1, 1, 1}, {1, 2, 2}}},
        {"loop refused beside an edge below 100", 2, {{1, 2, 2}, {1, 1, 5}}, {{1, 2, 2}}},
        {"loop accepted beside an edge of 100", 2, {{1, 2, 100}, {1, 1, 101}}, {{1, 2, 100}, {1, 1, 101}}},
        {"a tree path of 200 or more is no path", 3, {{1, 2, 100}, {2, 3, 100}, {1, 3, 300}},
         {{1, 2, 100}, {2, 3, 100}, {1, 3, 300}}},
        {"a tree path below 200 is a path", 3, {{1, 2, 99}, {2, 3, 100}, {1, 3, 300}},
         {{1, 2, 99}, {2, 3, 100}}},
    };
    auto tree = make_graph();
    for (const Case& c : cases) {
        auto g = build_graph(c.vertices, c.arcs, 0, 1);
        BUILD_COVERING_TREE(*g, *tree);
        EXPECT_EQ(arcs_of(*tree), c.tree) << c.name;
        EXPECT_EQ(tree->Oriented, 0) << c.name;
        EXPECT_EQ(tree->Weighted, 1) << c.name;
        EXPECT_EQ(tree->Nb_Vertices, c.vertices) << c.name;
    }
}

TEST(CoveringTree, CopiesVerticesAndLeavesTheGraphAlone) {
    auto g = build_graph(3, {{1, 2}, {2, 3}}, 1, 0);
    g->Vertices[2].Value = "mid";
    auto tree = make_graph();
    BUILD_COVERING_TREE(*g, *tree);
    EXPECT_EQ(g->Oriented, 1);
    EXPECT_EQ(tree->Oriented, 0);
    EXPECT_EQ(tree->Weighted, 1);
    EXPECT_EQ(tree->Vertices[2].Value, "mid");
    EXPECT_EQ(tree->Vertices[3].X, 30);
    EXPECT_EQ(tree->Vertices[3].Y, 60);
    EXPECT_EQ(tree->Vertices[3].ID, 3);
    EXPECT_EQ(tree->Vertices[3].Floyd_Pred[1], 2);  // the final tree's table
}

TEST(CoveringTree, EmptyGraphGivesEmptyTree) {
    auto big = build_graph(5, {{1, 2}});
    auto tree = make_graph();
    BUILD_COVERING_TREE(*big, *tree);
    auto empty = make_graph();
    BUILD_COVERING_TREE(*empty, *tree);
    EXPECT_EQ(tree->Nb_Vertices, 0);
    EXPECT_EQ(tree->Nb_Arcs, 0);
}

TEST(Euler, DegreeParityRule) {
    struct Case {
        const char* name;
        int32_t vertices;
        std::initializer_list<ArcPlan> arcs;
        int32_t oriented;
        int32_t eulerian;
    } cases[] = {
        {"triangle", 3, {{1, 2}, {2, 3}, {3, 1}}, 0, 1},
        {"path", 3, {{1, 2}, {2, 3}}, 0, 1},
        {"star", 4, {{1, 2}, {1, 3}, {1, 4}}, 0, 0},
        {"two triangles", 6, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}, 0, 1},
        {"triangle and isolated vertex", 4, {{1, 2}, {2, 3}, {3, 1}}, 0, 0},
        {"single loop", 1, {{1, 1}}, 0, 0},
        {"oriented cycle uses out-degrees", 3, {{1, 2}, {2, 3}, {3, 1}}, 1, 0},
        {"empty graph", 0, {}, 0, 1},
    };
    for (const Case& c : cases) {
        auto g = build_graph(c.vertices, c.arcs, c.oriented);
        EXPECT_EQ(ISEULERIAN(*g), c.eulerian) << c.name;
    }
}

TEST(Closure, AddsOneCompositionStep) {
    auto closure = make_graph();
    auto path = build_graph(4, {{1, 2}, {2, 3}, {3, 4}});
    BUILD_CLOSURE(*path, *closure);
    EXPECT_EQ(arcs_of(*closure), (Arcs{{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {1, 3, 1}, {2, 4, 1}}));
    EXPECT_EQ(closure->Weighted, 0);
    EXPECT_EQ(path->Adjacent[2][1], 1);  // the graph's adjacency was rebuilt

    auto triangle = build_graph(3, {{1, 2}, {2, 3}, {3, 1}});
    BUILD_CLOSURE(*triangle, *closure);
    EXPECT_EQ(closure->Nb_Arcs, 3);
}

TEST(Closure, OrientedArcsRunFromThePathsStartToItsEnd) {
    auto closure = make_graph();
    auto g = build_graph(3, {{1, 2}, {2, 3}}, 1);
    BUILD_CLOSURE(*g, *closure);
    EXPECT_EQ(arcs_of(*closure), (Arcs{{1, 2, 1}, {2, 3, 1}, {1, 3, 1}}));
    EXPECT_EQ(closure->Oriented, 1);
}

TEST(Closure, AFullGraphStaysAsItIs) {
    auto g = build_graph(21, {});
    for (int a = 1; a <= 21 && g->Nb_Arcs < 200; ++a)
        for (int b = a + 1; b <= 21 && g->Nb_Arcs < 200; ++b) ADDARCTOGRAPH(*g, a, b, 1);
    ASSERT_EQ(g->Nb_Arcs, 200);
    auto closure = make_graph();
    BUILD_CLOSURE(*g, *closure);
    EXPECT_EQ(arcs_of(*closure), arcs_of(*g));
}
