/*
 * Checks the "dijkstra" run from a start to an optional target, where 0 means none. Each step
 * visits the waiting vertex of least distance and reports the arcs that reach or improve a
 * neighbour. The result gives a distance and parent per vertex, with null for unreached vertices.
 * With a target it adds the path and length, or found false when the target is not reached. The
 * tests cover the six towns by hand, edge cases, the refusal of negative weights and agreement
 * with Bellman-Ford.
 */
#include "algorithms_fixture.h"

using namespace algorithms_test;

namespace {

// The textbook's six towns: 1-2 7, 1-3 9, 1-6 14, 2-3 10, 2-4 15, 3-4 11, 3-6 2, 4-5 6, 5-6 9.
std::unique_ptr<Graph> six_towns(int32_t oriented = 0) {
    // Always weighted (last argument 1); oriented only when asked, so that one case cannot follow
    // arcs backwards.
    return build_graph(6, {{1, 2, 7}, {1, 3, 9}, {1, 6, 14}, {2, 3, 10}, {2, 4, 15}, {3, 4, 11}, {3, 6, 2}, {4, 5, 6}, {5, 6, 9}},
                       oriented, 1);
}

}  // namespace

TEST(Dijkstra, HandWorkedSteps) {
    auto g = six_towns();
    const AlgorithmRun run = run_on(*g, "dijkstra", 1, 5);
    ASSERT_EQ(run.Error, "");
    // 4 is first reached at 7 + 15 = 22 through 2, then improved to 9 + 11 = 20 through 3. 6 falls
    // from 14 to 9 + 2 = 11. 5 is reached at 11 + 9 = 20 through 6. Arcs are named in the
    // direction followed, so 5-6 reads 6-5. There is a start step, one visit per vertex and the
    // result: 8 steps.
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Start at 1 at distance 0: it waits first in the queue",
                                  "Visit 1 at distance 0; 1-2 reaches 2 at 7, 1-3 reaches 3 at 9 and 1-6 reaches 6 at 14",
                                  "Visit 2 at distance 7; 2-4 reaches 4 at 22",
                                  "Visit 3 at distance 9; 3-4 improves 4 to 20 and 3-6 improves 6 to 11",
                                  "Visit 6 at distance 11; 6-5 reaches 5 at 20",
                                  "Visit 4 at distance 20; nothing improves",
                                  "Visit 5 at distance 20; nothing improves",
                                  "Shortest path from 1 to 5: 1-3-6-5, length 20",
                              }));
    const auto result = result_of(run);
    EXPECT_EQ(result.at("distance"), "[0, 7, 9, 20, 20, 11]");
    EXPECT_EQ(result.at("parent"), "[0, 1, 1, 3, 6, 3]");
    EXPECT_EQ(result.at("path"), "[1, 3, 6, 5]");
    EXPECT_EQ(result.at("length"), "20");
    // "found" appears only when the target is not reached.
    EXPECT_EQ(result.count("found"), 0u);

    // After 3's visit: 6 waits at 11, by 3-6; 1-6 no longer gives 6 its distance.
    const Marks& after_3 = run.Steps[3].State;
    EXPECT_EQ(after_3.Vertex[6], VertexState::WAITING);
    EXPECT_EQ(after_3.Vertex_Label[6], "11");
    EXPECT_EQ(after_3.Arc[7], ArcState::TREE);      // 3-6
    EXPECT_EQ(after_3.Arc[3], ArcState::EXAMINED);  // 1-6
    EXPECT_EQ(after_3.Vertex[3], VertexState::CURRENT);
    // The last step shows the path.
    const Marks& last = run.Steps.back().State;
    // The path 1-3-6-5 runs over arcs 2, 7 and 9.
    for (const int32_t v : {1, 3, 6, 5}) EXPECT_EQ(last.Vertex[v], VertexState::ANSWER) << v;
    for (const int32_t a : {2, 7, 9}) EXPECT_EQ(last.Arc[a], ArcState::ANSWER) << a;
    EXPECT_EQ(last.Vertex[4], VertexState::DONE);
    EXPECT_EQ(last.Arc[6], ArcState::TREE);  // 3-4, in the tree but not on the path
}

TEST(Dijkstra, Results) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        int32_t from, to;
        std::map<std::string, std::string> result;
        const char* sentence;
    };
    // With Weighted cleared, the stored 5, 5 and 50 are ignored, so 3 is at 1 directly rather than
    // at 10 through 2.
    auto unweighted = build_graph(3, {{1, 2, 5}, {2, 3, 5}, {1, 3, 50}});
    unweighted->Weighted = 0;  // the weights stay in the arcs, hidden: each arc costs 1
    // A target of 0 asks for distances only, so those results carry no path or length. In the
    // oriented six towns from 4, 4->5 gives 6 and 5->6 gives 15, and no arc leads back to 1, 2 or
    // 3. The loop 2-2 changes nothing, and 2 costs 0 from 1.
    Case cases[] = {
        {"one vertex, to itself", build_graph(1, {}), 1, 1,
         {{"distance", "[0]"}, {"parent", "[0]"}, {"path", "[1]"}, {"length", "0"}},
         "Shortest path from 1 to 1: 1, length 0"},
        {"unweighted", std::move(unweighted), 1, 0, {{"distance", "[0, 1, 1]"}, {"parent", "[0, 1, 1]"}},
         "Distances from 1: 2 at 1 and 3 at 1"},
        {"zero weights and a loop", build_graph(3, {{1, 2, 0}, {2, 2, 0}, {2, 3, 4}}, 0, 1), 1, 3,
         {{"distance", "[0, 0, 4]"}, {"parent", "[0, 1, 2]"}, {"path", "[1, 2, 3]"}, {"length", "4"}},
         "Shortest path from 1 to 3: 1-2-3, length 4"},
        {"oriented: against the arcs is no way", six_towns(1), 4, 1,
         {{"distance", "[null, null, null, 0, 6, 15]"}, {"parent", "[0, 0, 0, 0, 4, 5]"}, {"found", "false"}},
         "No path from 4 to 1: 1 is not reached"},
        {"another piece", build_graph(4, {{1, 2, 3}, {3, 4, 1}}, 0, 1), 2, 0,
         {{"distance", "[3, 0, null, null]"}, {"parent", "[2, 0, 0, 0]"}},
         "Distances from 2: 1 at 3; not reached: 3 and 4"},
        {"nothing reached", build_graph(2, {}), 2, 0, {{"distance", "[null, 0]"}, {"parent", "[0, 0]"}},
         "Distances from 2: no other vertex is reached"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "dijkstra", c.from, c.to);
        ASSERT_EQ(run.Error, "") << c.name;
        // Whole maps are compared, so any extra field fails the case, and the last step must
        // repeat the sentence.
        EXPECT_EQ(result_of(run), c.result) << c.name;
        EXPECT_EQ(run.Sentence, c.sentence) << c.name;
        EXPECT_EQ(run.Steps.back().Text, c.sentence) << c.name;
    }
}

TEST(Dijkstra, RefusesANegativeWeightNamingBellmanFord) {
    auto g = build_graph(3, {{1, 2, 4}, {2, 3, -5}, {3, 1, -1}}, 0, 1);
    // The error names the negative arc as 2-3 while the graph is unoriented, and as 2->3 once
    // Oriented is set.
    EXPECT_EQ(run_on(*g, "dijkstra", 1).Error,
              "Dijkstra's algorithm needs weights of 0 or more (arc 2-3 weighs -5): run Bellman-Ford instead");
    g->Oriented = 1;
    EXPECT_EQ(run_on(*g, "dijkstra", 1).Error,
              "Dijkstra's algorithm needs weights of 0 or more (arc 2->3 weighs -5): run Bellman-Ford instead");
    // Unweighted, every arc costs 1: nothing to refuse.
    g->Weighted = 0;
    EXPECT_EQ(run_on(*g, "dijkstra", 1).Error, "");
}

// The two shortest-path algorithms agree at the largest graph, where a long path is cut in its sentence.
TEST(Dijkstra, LargestGraph) {
    auto g = build_largest_graph();
    // Both runs go from 1 to 100 on the same graph, and their distances must match vertex by
    // vertex.
    const AlgorithmRun dijkstra = run_on(*g, "dijkstra", 1, 100), bellman_ford = run_on(*g, "bellman-ford", 1, 100);
    ASSERT_EQ(dijkstra.Error, "");
    EXPECT_EQ(result_of(dijkstra).at("distance"), result_of(bellman_ford).at("distance"));
    EXPECT_EQ(result_of(dijkstra).at("length"), result_of(bellman_ford).at("length"));
    // A start step, one visit per vertex and the result.
    EXPECT_EQ(dijkstra.Steps.size(), MAX_VERTEX + 2u);
    // The chords i-(i+2) weigh i: from 2 on they beat two ring arcs.
    EXPECT_EQ(dijkstra.Sentence, "Shortest path from 1 to 100: 1-2-4-6-8-10-...-98-99-100, length 4275");
}
