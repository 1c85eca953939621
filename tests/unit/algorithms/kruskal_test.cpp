/*
 * Tests the "kruskal" algorithm. A hand-traced graph checks every sentence and the vertex and arc
 * marks. Small cases check ties, orientation and negative weights. Random graphs from
 * fill_random_graph must end in exactly the arcs that BUILD_COVERING_TREE picks, in the same
 * order.
 */
#include "algorithms_fixture.h"
#include "graphlib/kruskal.h"
#include "support/random_graphs.h"

using namespace algorithms_test;

TEST(Kruskal, HandWorkedSteps) {
    // A triangle 1-2 3, 2-3 1, 1-3 2, a loop 4-4 1, 3-4 3; 5 alone.
    auto g = build_graph(5, {{1, 2, 3}, {2, 3, 1}, {1, 3, 2}, {4, 4, 1}, {3, 4, 3}}, 0, 1);
    const AlgorithmRun run = run_on(*g, "kruskal");
    ASSERT_EQ(run.Error, "");
    // Ties keep the arc list's order: 2-3 comes before 4-4, and 1-2 before 3-4.
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Sort the arcs by weight: 2-3 (1), 4-4 (1), 1-3 (2), 1-2 (3) and 3-4 (3)",
                                  "Take 2-3 (weight 1): it joins 2 and 3",
                                  "Reject 4-4 (weight 1): a loop",
                                  "Take 1-3 (weight 2): it joins 1 and 3",
                                  "Reject 1-2 (weight 3): 1 and 2 are already joined",
                                  "Take 3-4 (weight 3): it joins 3 and 4",
                                  "The covering forest weighs 6 (3 arcs, 2 trees)",
                              }));
    const auto result = result_of(run);
    EXPECT_EQ(result.at("arcs"), "[[2, 3, 1], [1, 3, 2], [3, 4, 3]]");
    EXPECT_EQ(result.at("weight"), "6");
    EXPECT_EQ(result.at("trees"), "2");
    // While 1-3 is taken: its ends are current, the piece is labelled by its lowest vertex.
    const Marks& taking = run.Steps[3].State;
    EXPECT_EQ(taking.Vertex[1], VertexState::CURRENT);
    EXPECT_EQ(taking.Vertex[2], VertexState::DONE);
    EXPECT_EQ(taking.Vertex_Label[2], "1");
    EXPECT_EQ(taking.Vertex_Label[4], "");
    EXPECT_EQ(taking.Arc[4], ArcState::REJECTED);
    const Marks& last = run.Steps.back().State;
    // Arc 1 (1-2) stays rejected and arc 5 (3-4) is in the tree. Vertex 5 is never reached, so the
    // forest is {1, 2, 3, 4} and {5}, with weight 1 + 2 + 3 = 6.
    EXPECT_EQ(last.Arc[1], ArcState::REJECTED);
    EXPECT_EQ(last.Arc[5], ArcState::TREE);
    EXPECT_EQ(last.Vertex[4], VertexState::DONE);
    EXPECT_EQ(last.Vertex_Label[4], "1");
    EXPECT_EQ(last.Vertex[5], VertexState::UNSEEN);
}

TEST(Kruskal, Results) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* arcs;
        const char* sentence;
    };
    // With a single tree the sentence reads "covering tree" and leaves out the tree count. In the
    // negative case, 1-3 with weight 0 is rejected because 1 and 3 are already joined through -7
    // and -1. In the oriented case, 2-1 with weight 5 is rejected.
    Case cases[] = {
        {"no vertices", build_graph(0, {}), "[]", "The covering forest weighs 0 (0 arcs, 0 trees)"},
        {"one vertex", build_graph(1, {}), "[]", "The covering tree weighs 0 (0 arcs)"},
        {"equal weights keep the list's order", build_graph(3, {{1, 2}, {2, 3}, {1, 3}}), "[[1, 2, 1], [2, 3, 1]]",
         "The covering tree weighs 2 (2 arcs)"},
        {"an oriented graph, directions ignored", build_graph(3, {{2, 1, 5}, {3, 2, 4}, {3, 1, 1}}, 1, 1),
         "[[3, 1, 1], [3, 2, 4]]", "The covering tree weighs 5 (2 arcs)"},
        {"negative weights", build_graph(3, {{1, 2, -1}, {2, 3, -7}, {1, 3, 0}}, 0, 1), "[[2, 3, -7], [1, 2, -1]]",
         "The covering tree weighs -8 (2 arcs)"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "kruskal");
        ASSERT_EQ(run.Error, "") << c.name;
        EXPECT_EQ(result_of(run).at("arcs"), c.arcs) << c.name;
        EXPECT_EQ(run.Sentence, c.sentence) << c.name;
    }
}

// The steps end in exactly the editor's covering tree, arc for arc and in its order, on graphs of
// every kind: one step per arc, taken or rejected, between the sorting and the result.
TEST(Kruskal, EndsInTheCoveringTree) {
    const GraphFamily families[] = {{"small", 1, 9}, {"negative", -50, 50}, {"ends", INT32_MIN, INT32_MAX}, {"equal", 1, 1}};
    // A fixed seed makes every round reproducible. The graph and tree are refilled each round.
    std::mt19937 random(2121);
    auto graph = make_graph(), tree = make_graph();
    for (int32_t round = 0; round < 120; ++round) {
        const GraphFamily& family = families[round % 4];
        // Each round uses 1 to MAX_VERTEX vertices and 0 to MAX_ARC arcs.
        const int32_t vertices = 1 + static_cast<int32_t>(random() % MAX_VERTEX);
        const int32_t arcs = static_cast<int32_t>(random() % (MAX_ARC + 1));
        fill_random_graph(*graph, random, vertices, arcs, family, round % 2, round % 3 == 0 ? 0 : 1);
        BUILD_COVERING_TREE(*graph, *tree);
        // Builds the expected text in the result's own "[[from, to, weight], ...]" form, in the
        // order of the tree's arcs.
        std::string expected = "[";
        for (int32_t a = 1; a <= tree->Nb_Arcs; ++a)
            expected += (a > 1 ? ", [" : "[") + std::to_string(tree->Arcs[a].From) + ", " + std::to_string(tree->Arcs[a].To) +
                        ", " + std::to_string(tree->Arcs[a].Weight) + "]";
        expected += "]";
        const AlgorithmRun run = run_on(*graph, "kruskal");
        EXPECT_EQ(result_of(run).at("arcs"), expected) << family.name << " round " << round;
        // The sorting step, one step per arc, and the result step.
        ASSERT_EQ(run.Steps.size(), static_cast<size_t>(graph->Nb_Arcs) + 2) << family.name << " round " << round;
        int32_t taken = 0;
        // Counts the steps that begin with "Take "; each taken arc must be one arc of the tree.
        for (const Step& step : run.Steps) taken += step.Text.rfind("Take ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(taken, tree->Nb_Arcs) << family.name << " round " << round;
    }
}
