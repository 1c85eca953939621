#include "algorithms/search_control.h"
#include "algorithms_fixture.h"

using namespace algorithms_test;

// A cycle of five (1 to 5) beside a triangle (6, 7, 8). Every vertex has two neighbours, so the greedy
// clique starts at 1 and adds 2; the enumeration of maximal cliques meets 6-7-8; the greedy colouring
// uses 3 colours, so no clique is larger.
TEST(Clique, HandWorkedSteps) {
    auto g = build_graph(8, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {6, 7}, {7, 8}, {8, 6}});
    const AlgorithmRun run = run_on(*g, "clique");
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Greedy: start at 1, a vertex of most neighbours, and add a common neighbour of most neighbours "
                                  "while one is left: the clique 1 and 2 (2 vertices)",
                                  "A larger clique: 6, 7 and 8 (3 vertices)",
                                  "No clique has more than 3 vertices: the greedy colouring uses 3 colours, and a clique needs a "
                                  "colour for each of its vertices",
                                  "A largest clique: 6, 7 and 8 (3 vertices)",
                              }));
    const auto result = result_of(run);
    EXPECT_EQ(result.at("vertices"), "[6, 7, 8]");
    EXPECT_EQ(result.at("size"), "3");
    EXPECT_EQ(result.at("exact"), "true");
    const Marks& last = run.Steps.back().State;
    EXPECT_EQ(last.Vertex[6], VertexState::ANSWER);
    EXPECT_EQ(last.Vertex[1], VertexState::UNSEEN);
    EXPECT_EQ(last.Arc[8], ArcState::ANSWER);  // 8-6
    EXPECT_EQ(last.Arc[1], ArcState::NONE);
}

TEST(Clique, EdgeCases) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* vertices;
        const char* proof;  // the step before the result
    };
    Case cases[] = {
        {"one vertex", build_graph(1, {}), "[1]",
         "No clique has more than 1 vertex: the greedy colouring uses 1 colour, and a clique needs a colour for each of its vertices"},
        // A loop joins no two vertices.
        {"loops", build_graph(3, {{2, 2}, {3, 3}}), "[1]",
         "No clique has more than 1 vertex: the greedy colouring uses 1 colour, and a clique needs a colour for each of its vertices"},
        // No triangle in a cycle of five, though three colours are needed: only the enumeration tells.
        {"odd cycle", build_graph(5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}}), "[1, 2]",
         "Every maximal clique is examined: none has more than 2 vertices"},
        // Directions do not matter; the vertex of most neighbours (4) is not in the largest clique.
        {"oriented star and K4", build_graph(9, {{4, 1}, {4, 2}, {4, 3}, {4, 5}, {4, 6}, {6, 7}, {6, 8}, {6, 9}, {7, 8}, {7, 9}, {8, 9}}, 1),
         "[6, 7, 8, 9]",
         "No clique has more than 4 vertices: the greedy colouring uses 4 colours, and a clique needs a colour for each of its vertices"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "clique");
        ASSERT_EQ(run.Error, "") << c.name;
        EXPECT_EQ(result_of(run).at("vertices"), c.vertices) << c.name;
        EXPECT_EQ(result_of(run).at("exact"), "true") << c.name;
        EXPECT_EQ(run.Steps[run.Steps.size() - 2].Text, c.proof) << c.name;
    }
    auto empty = build_graph(0, {});
    const AlgorithmRun run = run_on(*empty, "clique");
    EXPECT_EQ(result_of(run).at("vertices"), "[]");
    EXPECT_EQ(result_of(run).at("size"), "0");
}

// Stopped at once (as Cancel stops it): the greedy clique stands, not proven the largest.
TEST(Clique, StoppedSearchKeepsTheGreedyClique) {
    auto g = build_graph(8, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {6, 7}, {7, 8}, {8, 6}});
    SearchControl control;
    control.Stop = true;
    const AlgorithmRun run = RUN_ALGORITHM(*g, "clique", RunParameters{0, 0, 10.0, &control});
    EXPECT_FALSE(run.Exact);
    EXPECT_EQ(result_of(run).at("vertices"), "[1, 2]");
    EXPECT_EQ(result_of(run).at("exact"), "false");
    EXPECT_EQ(run.Steps[1].Text, "The search is stopped: no clique larger than 2 vertices was found; none has more than 3: the greedy "
                                 "colouring uses 3 colours, and a clique needs a colour for each of its vertices");
    EXPECT_EQ(run.Sentence, "A clique: 1 and 2 (2 vertices)");
}
