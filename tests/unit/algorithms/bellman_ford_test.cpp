/*
 * Checks the "bellman-ford" run on hand-worked graphs. It checks the exact step sentences, the
 * marks after a pass, and the result members compared whole as JSON text. One test expects a
 * reachable negative cycle to replace every other result member with negative_cycle. A table of
 * cases covers one vertex, loops, cycles out of reach and negative distances without a cycle.
 * Every run must come back with an empty Error.
 */
#include "algorithms_fixture.h"

using namespace algorithms_test;

// Each pass tries the arcs from 1 first, each vertex's in increasing order of the far end: 1->2,
// 1->3, 2->4, 3->2. The negative arc 3->2 comes last in a pass, so 4 improves only in the second.
TEST(BellmanFord, HandWorkedSteps) {
    // Arcs are from, to, cost: 1->3->2->4 costs 5 - 3 + 2 = 4, which beats 1->2->4 at 4 + 2 = 6.
    auto g = build_graph(4, {{1, 2, 4}, {1, 3, 5}, {3, 2, -3}, {2, 4, 2}}, 1, 1);
    const AlgorithmRun run = run_on(*g, "bellman-ford", 1, 4);
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Start at 1 at distance 0; each pass tries every arc in turn",
                                  "Pass 1 improves 2 to 2, 3 to 5 and 4 to 6",
                                  "Pass 2 improves 4 to 4",
                                  "Pass 3 improves nothing: the distances are final",
                                  "Shortest path from 1 to 4: 1->3->2->4, length 4",
                              }));
    const auto result = result_of(run);
    // Distances list vertices 1 to 4 in order; 2 holds 2 from 1->3->2 (5 - 3), not 4 from 1->2.
    EXPECT_EQ(result.at("distance"), "[0, 2, 5, 4]");
    // The start's parent is 0, meaning none; 2's parent is 3 because 3->2 gave the better
    // distance.
    EXPECT_EQ(result.at("parent"), "[0, 3, 1, 2]");
    EXPECT_EQ(result.at("path"), "[1, 3, 2, 4]");
    EXPECT_EQ(result.at("length"), "4");
    // After the first pass: 1->2 gave way to 3->2; what the pass improved is current, labelled.
    const Marks& pass_1 = run.Steps[1].State;
    // Arcs are numbered from 1 in the order given to build_graph: arc 1 is 1->2, arc 3 is 3->2.
    EXPECT_EQ(pass_1.Arc[1], ArcState::EXAMINED);
    EXPECT_EQ(pass_1.Arc[3], ArcState::TREE);
    EXPECT_EQ(pass_1.Vertex[2], VertexState::CURRENT);
    EXPECT_EQ(pass_1.Vertex_Label[2], "2");
    EXPECT_EQ(pass_1.Vertex_Label[4], "6");
    // Pass 2 improves only 4, so 2 drops back from CURRENT to WAITING.
    EXPECT_EQ(run.Steps[2].State.Vertex[2], VertexState::WAITING);
}

TEST(BellmanFord, NegativeCycleIsTheAnswer) {
    // 2->3->4->2 costs 2 - 6 + 1 = -3.
    auto g = build_graph(4, {{1, 2, 1}, {2, 3, 2}, {3, 4, -6}, {4, 2, 1}}, 1, 1);
    // From 1 the cycle 2->3->4->2 is reached through 1->2, so it spoils every distance.
    const AlgorithmRun run = run_on(*g, "bellman-ford", 1, 4);
    ASSERT_EQ(run.Error, "");
    // Nothing else: no distance holds, and a path to 4 would go round for ever.
    EXPECT_EQ(result_of(run), (std::map<std::string, std::string>{{"negative_cycle", "[2, 3, 4]"}}));
    EXPECT_EQ(run.Sentence,
              "A cycle of negative total cost is reached: 2->3->4->2 (cost -3), so there are no shortest distances");
    // Four passes (one per vertex), then the arc that still improves shows the cycle.
    ASSERT_EQ(run.Steps.size(), 7u);
    // rfind with position 0 returns 0 only when the text begins with the prefix.
    EXPECT_EQ(run.Steps[5].Text.rfind("After 4 passes ", 0), 0u) << run.Steps[5].Text;
    EXPECT_NE(run.Steps[5].Text.find("the cycle 2->3->4->2 costs -3 in total"), std::string::npos) << run.Steps[5].Text;
    const Marks& last = run.Steps.back().State;
    for (const int32_t v : {2, 3, 4}) EXPECT_EQ(last.Vertex[v], VertexState::ANSWER) << v;
    for (const int32_t a : {2, 3, 4}) EXPECT_EQ(last.Arc[a], ArcState::ANSWER) << a;
    // Arc 1 (1->2) leads into the cycle but is not part of it.
    EXPECT_NE(last.Arc[1], ArcState::ANSWER);
}

TEST(BellmanFord, Results) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        int32_t from, to;
        std::map<std::string, std::string> result;
    };
    Case cases[] = {
        {"one vertex", build_graph(1, {}), 1, 0, {{"distance", "[0]"}, {"parent", "[0]"}}},
        {"an unoriented negative arc is a cycle, there and back", build_graph(3, {{1, 2, 2}, {2, 3, -1}}, 0, 1), 1, 0,
         {{"negative_cycle", "[2, 3]"}}},
        {"a negative loop is a cycle of one vertex", build_graph(2, {{1, 2, 1}, {2, 2, -1}}, 0, 1), 1, 2,
         {{"negative_cycle", "[2]"}}},
        {"a negative cycle out of reach does not matter",
         build_graph(5, {{1, 2, 1}, {3, 4, -2}, {4, 5, 1}, {5, 3, -1}}, 1, 1), 1, 5,
         {{"distance", "[0, 1, null, null, null]"}, {"parent", "[0, 1, 0, 0, 0]"}, {"found", "false"}}},
        {"a negative cycle that only leads to the start does not matter",
         build_graph(4, {{2, 3, -5}, {3, 4, 1}, {4, 2, 1}, {2, 1, 1}}, 1, 1), 1, 0,
         {{"distance", "[0, null, null, null]"}, {"parent", "[0, 0, 0, 0]"}}},
        {"negative distances without a cycle", build_graph(3, {{1, 2, -4}, {2, 3, -4}, {1, 3, -5}}, 1, 1), 1, 3,
         {{"distance", "[0, -4, -8]"}, {"parent", "[0, 1, 2]"}, {"path", "[1, 2, 3]"}, {"length", "-8"}}},
    };
    for (const Case& c : cases) {
        // A to of 0 asks for no end vertex, so those cases have no path or length member.
        const AlgorithmRun run = run_on(*c.graph, "bellman-ford", c.from, c.to);
        ASSERT_EQ(run.Error, "") << c.name;
        EXPECT_EQ(result_of(run), c.result) << c.name;
        // In every case the last step's text is the run's closing sentence.
        EXPECT_EQ(run.Steps.back().Text, run.Sentence) << c.name;
    }
}
