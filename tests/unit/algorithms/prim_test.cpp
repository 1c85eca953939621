/*
 * Tests the "prim" run. A hand-worked graph checks each step's sentence, the result and the marks
 * after vertex 3 joins. A disconnected graph checks that a forest is grown one piece at a time. A
 * table covers loops, negative and extreme weights, orientation and hidden weights. Random graphs
 * check that the weight and tree count match those of the covering tree built by
 * BUILD_COVERING_TREE.
 */
#include "algorithms_fixture.h"
#include "graphlib/kruskal.h"
#include "support/random_graphs.h"

using namespace algorithms_test;

TEST(Prim, HandWorkedSteps) {
    // 1-2 7, 1-3 9, 1-6 14, 2-3 10, 2-4 15, 3-4 11, 3-6 2, 4-5 6, 5-6 9.
    auto g = build_graph(6, {{1, 2, 7}, {1, 3, 9}, {1, 6, 14}, {2, 3, 10}, {2, 4, 15}, {3, 4, 11}, {3, 6, 2}, {4, 5, 6}, {5, 6, 9}},
                         0, 1);
    // Each step adds the waiting vertex with the cheapest offer. The total is 7 + 9 + 2 + 9 + 6 =
    // 33.
    const AlgorithmRun run = run_on(*g, "prim", 1);
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Start a tree at 1; 1-2 offers 2 at 7, 1-3 offers 3 at 9 and 1-6 offers 6 at 14",
                                  "Add 2 by 1-2 (weight 7); 2-4 offers 4 at 15",
                                  "Add 3 by 1-3 (weight 9); 3-4 offers 4 at 11 and 3-6 offers 6 at 2",
                                  "Add 6 by 3-6 (weight 2); 6-5 offers 5 at 9",
                                  "Add 5 by 6-5 (weight 9); 5-4 offers 4 at 6",
                                  "Add 4 by 5-4 (weight 6); no new offer",
                                  "The covering tree weighs 33 (5 arcs)",
                              }));
    const auto result = result_of(run);
    // Arcs are listed in the order they were added, each written as stored: 5-6 is listed [5, 6,
    // 9] although it was taken from 6.
    EXPECT_EQ(result.at("arcs"), "[[1, 2, 7], [1, 3, 9], [3, 6, 2], [5, 6, 9], [4, 5, 6]]");
    EXPECT_EQ(result.at("weight"), "33");
    EXPECT_EQ(result.at("trees"), "1");
    // After 3 joins: 4 waits at 11 by 3-4; the offers 2-4, 2-3 and 1-6 are out.
    const Marks& after_3 = run.Steps[2].State;
    EXPECT_EQ(after_3.Vertex[4], VertexState::WAITING);
    EXPECT_EQ(after_3.Vertex_Label[4], "11");
    EXPECT_EQ(after_3.Arc[6], ArcState::EXAMINED);
    for (const int32_t a : {3, 4, 5}) EXPECT_EQ(after_3.Arc[a], ArcState::REJECTED) << a;
    EXPECT_EQ(after_3.Arc[2], ArcState::TREE);
}

// The start vertex's piece first, then each piece not reached from its lowest vertex.
TEST(Prim, GrowsAForestPieceByPiece) {
    // Starting at 4, the piece {3, 4, 5} is finished first. When 3 joins, 3-5 offers 7, but 5
    // already waits at 2, so there is no new offer. The next tree starts at 1, the lowest vertex
    // not reached. The total is 1 + 2 + 3 = 6.
    auto g = build_graph(5, {{1, 2, 3}, {3, 4, 1}, {4, 5, 2}, {3, 5, 7}}, 0, 1);
    const AlgorithmRun run = run_on(*g, "prim", 4);
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Start a tree at 4; 4-3 offers 3 at 1 and 4-5 offers 5 at 2",
                                  "Add 3 by 4-3 (weight 1); no new offer",
                                  "Add 5 by 4-5 (weight 2); no new offer",
                                  "Start a tree at 1; 1-2 offers 2 at 3",
                                  "Add 2 by 1-2 (weight 3); no new offer",
                                  "The covering forest weighs 6 (3 arcs, 2 trees)",
                              }));
    EXPECT_EQ(result_of(run).at("arcs"), "[[3, 4, 1], [4, 5, 2], [1, 2, 3]]");
}

TEST(Prim, Results) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        int32_t from;
        const char* arcs;
        const char* weight;
        const char* trees;
    };
    // Weighted is cleared after the weights are set. The expected tree still takes 1-3 (2) and 2-3
    // (1) rather than 1-2 (5).
    auto hidden = build_graph(3, {{1, 2, 5}, {2, 3, 1}, {1, 3, 2}});
    hidden->Weighted = 0;
    // Extreme weights must add up as -2147483648 + 2147483647 = -1. From 3 with negative weights,
    // 2-3 (-1) is taken before 1-2 (-3), for a total of -4. The loop at -5 is never taken.
    Case cases[] = {
        {"one vertex", build_graph(1, {}), 1, "[]", "0", "1"},
        {"no arcs: each vertex a tree", build_graph(3, {}), 2, "[]", "0", "3"},
        {"loops are never taken", build_graph(2, {{1, 1, -5}, {1, 2, 4}, {2, 2, 0}}, 0, 1), 1, "[[1, 2, 4]]", "4", "1"},
        {"negative weights", build_graph(3, {{1, 2, -3}, {2, 3, -1}, {1, 3, 5}}, 0, 1), 3, "[[2, 3, -1], [1, 2, -3]]", "-4",
         "1"},
        {"directions ignored, arcs as stored", build_graph(3, {{2, 1, 1}, {3, 2, 1}}, 1, 0), 1, "[[2, 1, 1], [3, 2, 1]]", "2",
         "1"},
        {"the 32-bit ends", build_graph(3, {{1, 2, INT32_MIN}, {2, 3, INT32_MAX}, {1, 3, INT32_MAX}}, 0, 1), 1,
         "[[1, 2, -2147483648], [1, 3, 2147483647]]", "-1", "1"},
        // As the covering tree: the arcs' weights count even while the graph shows none.
        {"unweighted, weights kept", std::move(hidden), 1, "[[1, 3, 2], [2, 3, 1]]", "3", "1"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "prim", c.from);
        ASSERT_EQ(run.Error, "") << c.name;
        const auto result = result_of(run);
        EXPECT_EQ(result.at("arcs"), c.arcs) << c.name;
        EXPECT_EQ(result.at("weight"), c.weight) << c.name;
        EXPECT_EQ(result.at("trees"), c.trees) << c.name;
    }
}

// Prim's forest weighs what the covering tree weighs, from any start, on graphs of every kind.
TEST(Prim, WeighsWhatTheCoveringTreeWeighs) {
    // The "equal" family makes every arc weigh 1, so ties are everywhere.
    const GraphFamily families[] = {{"small", 1, 9}, {"negative", -50, 50}, {"ends", INT32_MIN, INT32_MAX}, {"equal", 1, 1}};
    std::mt19937 random(21);
    // Both graphs are reused; each round refills graph and rebuilds tree from it.
    auto graph = make_graph(), tree = make_graph();
    for (int32_t round = 0; round < 120; ++round) {
        const GraphFamily& family = families[round % 4];
        // 1 to MAX_VERTEX vertices and 0 to MAX_ARC arcs per round.
        const int32_t vertices = 1 + static_cast<int32_t>(random() % MAX_VERTEX);
        const int32_t arcs = static_cast<int32_t>(random() % (MAX_ARC + 1));
        fill_random_graph(*graph, random, vertices, arcs, family, round % 2, round % 3 == 0 ? 0 : 1);
        BUILD_COVERING_TREE(*graph, *tree);
        const TreeSummary summary = COVERING_TREE_SUMMARY(*tree);
        // The start vertex is drawn from 1 to vertices.
        const int32_t from = 1 + static_cast<int32_t>(random() % static_cast<uint32_t>(vertices));
        const auto result = result_of(run_on(*graph, "prim", from));
        // Only the weight and tree count are compared, because ties allow different sets of arcs.
        EXPECT_EQ(result.at("weight"), std::to_string(summary.Weight)) << family.name << " round " << round;
        EXPECT_EQ(result.at("trees"), std::to_string(summary.Trees)) << family.name << " round " << round;
    }
}
