/*
 * Checks the "bipartite" run. A two-sided graph must give a side per vertex. A graph with an odd
 * cycle must give that cycle as odd_cycle, with its vertices and arcs marked ANSWER and no side
 * member. Loops count as odd cycles of one vertex. Long side lists are cut short in the closing
 * sentence. Every graph is run with no start or end vertex.
 */
#include "algorithms_fixture.h"

using namespace algorithms_test;

// Each piece's lowest vertex goes on side 0, and every vertex reached on the side opposite the one it
// came from.
TEST(Bipartite, HandWorkedSteps) {
    // 1-2, 1-3, 2-4, 3-4, 4-5; 6 alone.
    auto g = build_graph(6, {{1, 3}, {4, 5}, {1, 2}, {3, 4}, {2, 4}});
    const AlgorithmRun run = run_on(*g, "bipartite");
    ASSERT_EQ(run.Error, "");
    // The visits go deep before wide: from 4 the search takes 3 next, so 3 is reached along 3-4
    // and not 1-3.
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Start at 1, the lowest vertex of a new piece: side 0",
                                  "Visit 2 along 1-2: side 1, opposite 1",
                                  "Visit 4 along 2-4: side 0, opposite 2",
                                  "Visit 3 along 3-4: side 1, opposite 4",
                                  "Visit 5 along 4-5: side 1, opposite 4",
                                  "Start at 6, the lowest vertex of a new piece: side 0",
                                  "Bipartite: side 0 holds 1, 4 and 6; side 1 holds 2, 3 and 5",
                              }));
    const auto result = result_of(run);
    EXPECT_EQ(result.at("bipartite"), "true");
    // Vertex 6 is a piece on its own, so it takes side 0 like any piece's lowest vertex.
    EXPECT_EQ(result.at("side"), "[0, 1, 1, 0, 1, 0]");
    // The labels carry each vertex's side as text.
    EXPECT_EQ(run.Steps.back().State.Vertex_Label[5], "1");
}

TEST(Bipartite, OddCycleStep) {
    // 1-2-3-4-5-1, a pentagon.
    auto g = build_graph(5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}});
    const AlgorithmRun run = run_on(*g, "bipartite");
    const auto texts = sentences(run);
    ASSERT_GE(texts.size(), 2u);
    // Sides run 0, 1, 0, 1, 0 along 1-2-3-4-5, so the closing arc 5-1 joins two vertices on side
    // 0.
    EXPECT_EQ(texts[texts.size() - 2], "5-1 joins 5 and 1, both on side 0: the odd cycle 5-4-3-2-1-5 cannot take two sides");
    EXPECT_EQ(run.Sentence, "Not bipartite: the odd cycle 5-4-3-2-1-5");
    const auto result = result_of(run);
    EXPECT_EQ(result.at("bipartite"), "false");
    // The cycle is listed from 5 back down to 1 without repeating 5.
    EXPECT_EQ(result.at("odd_cycle"), "[5, 4, 3, 2, 1]");
    // A graph that is not bipartite gets no side member at all.
    EXPECT_EQ(result.count("side"), 0u);
    const Marks& last = run.Steps.back().State;
    // Vertices and arcs are both numbered from 1; all five of each lie on the pentagon.
    for (size_t v = 1; v <= 5; ++v) EXPECT_EQ(last.Vertex[v], VertexState::ANSWER);
    for (size_t a = 1; a <= 5; ++a) EXPECT_EQ(last.Arc[a], ArcState::ANSWER);
}

TEST(Bipartite, Results) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* key;
        const char* value;
    };
    Case cases[] = {
        {"no vertices", build_graph(0, {}), "side", "[]"},
        {"one vertex", build_graph(1, {}), "side", "[0]"},
        {"a loop: odd cycle of one vertex", build_graph(3, {{1, 2}, {2, 2}}), "odd_cycle", "[2]"},
        {"triangle", build_graph(3, {{1, 2}, {2, 3}, {3, 1}}), "odd_cycle", "[3, 2, 1]"},
        {"square", build_graph(4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}), "side", "[0, 1, 0, 1]"},
        // 3 is the lowest of its piece, so it goes on side 0 though it is reached from nowhere.
        {"pieces apart", build_graph(5, {{5, 3}, {4, 2}}), "side", "[0, 0, 0, 1, 1]"},
        {"oriented: directions ignored", build_graph(3, {{1, 2}, {3, 2}, {3, 1}}, 1), "odd_cycle", "[3, 2, 1]"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "bipartite");
        ASSERT_EQ(run.Error, "") << c.name;
        // Each case checks only its one key; at() throws if the member is missing, which fails the
        // test.
        EXPECT_EQ(result_of(run).at(c.key), c.value) << c.name;
    }
}

TEST(Bipartite, LoopSentence) {
    auto g = build_graph(2, {{1, 2}, {2, 2}});
    const AlgorithmRun run = run_on(*g, "bipartite");
    // The loop step comes just before the closing sentence.
    EXPECT_EQ(sentences(run)[run.Steps.size() - 2], "2-2 is a loop: an odd cycle of one vertex, so 2 has no side");
    EXPECT_EQ(run.Sentence, "Not bipartite: 2 has a loop, an odd cycle of one vertex");
}

TEST(Bipartite, LargeSidesAreCutInTheSentence) {
    auto g = build_graph(MAX_VERTEX, {});
    // v % MAX_VERTEX + 1 takes the last vertex back to 1, which closes the ring; an even ring
    // alternates sides.
    for (int32_t v = 1; v <= MAX_VERTEX; ++v) ADDARCTOGRAPH(*g, v, v % MAX_VERTEX + 1, 1);  // an even ring
    const AlgorithmRun run = run_on(*g, "bipartite");
    // Each list shows eight vertices and counts the rest: 8 shown and 67 more makes 75 on each
    // side.
    EXPECT_EQ(run.Sentence,
              "Bipartite: side 0 holds 1, 3, 5, 7, 9, 11, 13, 15 and 67 more; side 1 holds 2, 4, 6, 8, 10, 12, "
              "14, 16 and 67 more");
}
