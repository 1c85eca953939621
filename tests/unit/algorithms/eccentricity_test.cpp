/*
 * Checks the "eccentricity" run. It finds the shortest costs between all pairs and gives each
 * vertex the distance to its farthest vertex; that distance is infinite (null in the result, "inf"
 * as a label) when the vertex does not reach every other. The radius is the least finite
 * eccentricity, the diameter the greatest when all are finite, and the centre the vertices at the
 * radius. Unweighted arcs cost 1. Negative weights are accepted unless they form a cycle of
 * negative cost, which ends the run with an error.
 */
#include "algorithms_fixture.h"

using namespace algorithms_test;

// Distances by cost: from 1 the cheapest way to 3 goes round by 4 (3 + 1 + 2 = 6, not 3 + 4).
TEST(Eccentricity, HandWorkedSteps) {
    // Unoriented and weighted: 1-2 costs 3, 2-3 costs 4, 2-4 costs 1 and 3-4 costs 2.
    auto g = build_graph(4, {{1, 2, 3}, {2, 3, 4}, {2, 4, 1}, {3, 4, 2}}, 0, 1);
    const AlgorithmRun run = run_on(*g, "eccentricity");
    ASSERT_EQ(run.Error, "");
    // From 2, 1 is at 3, 4 at 1 and 3 at min(4, 1 + 2) = 3, so the tie is reported together. From
    // 3, 1 is at 2 + 1 + 3 = 6. There is one step for the method, one per vertex, then the
    // summary.
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Shortest distances by cost between all vertices, by Johnson's method: Bellman-Ford "
                                  "once, then Dijkstra from each vertex",
                                  "From 1 the farthest is 3 at 6: eccentricity 6",
                                  "From 2 the farthest are 1 and 3 at 3: eccentricity 3",
                                  "From 3 the farthest is 1 at 6: eccentricity 6",
                                  "From 4 the farthest is 1 at 4: eccentricity 4",
                                  "Radius 3, diameter 6; centre 2",
                              }));
    const auto result = result_of(run);
    // The radius is the least eccentricity (3, at 2) and the diameter the greatest (6); only 2
    // sits at the radius.
    EXPECT_EQ(result.at("eccentricity"), "[6, 3, 6, 4]");
    EXPECT_EQ(result.at("radius"), "3");
    EXPECT_EQ(result.at("diameter"), "6");
    EXPECT_EQ(result.at("center"), "[2]");
    EXPECT_EQ(result.at("connected"), "true");
    const Marks& last = run.Steps.back().State;
    EXPECT_EQ(last.Vertex[2], VertexState::ANSWER);
    EXPECT_EQ(last.Vertex[1], VertexState::DONE);
    // Each label holds the vertex's eccentricity as text.
    EXPECT_EQ(last.Vertex_Label[4], "4");
}

TEST(Eccentricity, Results) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* eccentricity;
        const char* radius;
        const char* diameter;
        const char* center;
        const char* connected;
    };
    auto unweighted = build_graph(3, {{1, 2, 50}, {2, 3, 70}});
    // The stored 50 and 70 are ignored, so 1 and 3 are two arcs apart.
    unweighted->Weighted = 0;  // as a file's coordinates line sets it: every arc costs 1
    // With no vertices, radius and diameter are null yet the graph counts as connected. In the
    // oriented path, 2 and 3 reach nothing behind them, so only 1 is finite, which gives a radius
    // of 2 but no diameter. In the negative case, from 1: 3 is at -2 + 5 = 3; from 2: 1 is at 5 +
    // 1 = 6; from 3: 2 is at 1 - 2 = -1, so 1 at 1 is the farthest.
    Case cases[] = {
        {"no vertices", build_graph(0, {}), "[]", "null", "null", "[]", "true"},
        {"one vertex", build_graph(1, {}), "[0]", "0", "0", "[1]", "true"},
        {"unweighted: every arc costs 1", std::move(unweighted), "[2, 1, 2]", "1", "2", "[2]", "true"},
        {"zero weights", build_graph(3, {{1, 2, 0}, {2, 3, 0}}, 0, 1), "[0, 0, 0]", "0", "0", "[1, 2, 3]", "true"},
        {"pieces apart", build_graph(3, {{1, 2}}), "[null, null, null]", "null", "null", "[]", "false"},
        // Only 1 reaches every vertex along the arcs.
        {"oriented", build_graph(3, {{1, 2}, {2, 3}}, 1), "[2, null, null]", "2", "null", "[1]", "false"},
        // 1->2 at -2 and 3->1 at 1: the cycle costs 4, so distances exist; from 3, 2 is at -1.
        {"negative weights, no negative cycle", build_graph(3, {{1, 2, -2}, {2, 3, 5}, {3, 1, 1}}, 1, 1), "[3, 6, 1]", "1", "6",
         "[3]", "true"},
        // From 1 both others cost less than nothing: 1 itself, at 0, is the farthest.
        {"every other vertex below 0", build_graph(3, {{1, 2, -1}, {1, 3, -2}}, 1, 1), "[0, null, null]", "0", "null", "[1]",
         "false"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "eccentricity");
        ASSERT_EQ(run.Error, "") << c.name;
        const auto result = result_of(run);
        EXPECT_EQ(result.at("eccentricity"), c.eccentricity) << c.name;
        EXPECT_EQ(result.at("radius"), c.radius) << c.name;
        EXPECT_EQ(result.at("diameter"), c.diameter) << c.name;
        EXPECT_EQ(result.at("center"), c.center) << c.name;
        EXPECT_EQ(result.at("connected"), c.connected) << c.name;
    }
}

TEST(Eccentricity, Sentences) {
    auto oriented = build_graph(3, {{1, 2}, {2, 3}}, 1);
    const AlgorithmRun run = run_on(*oriented, "eccentricity");
    // Sentence 0 describes the method, so index 2 is vertex 2 and index 3 is vertex 3.
    EXPECT_EQ(sentences(run)[2], "1 is not reached from 2: eccentricity infinite");
    EXPECT_EQ(sentences(run)[3], "1 and 2 are not reached from 3: eccentricity infinite");
    // The radius is taken over the vertices that reach every other, so 1 alone gives 2; the
    // diameter needs them all.
    EXPECT_EQ(run.Sentence, "Not connected: 2 and 3 do not reach every vertex, so there is no diameter; radius 2, centre 1");
    EXPECT_EQ(run.Steps.back().State.Vertex_Label[3], "inf");
    auto apart = build_graph(2, {});
    EXPECT_EQ(run_on(*apart, "eccentricity").Sentence,
              "Not connected: no vertex reaches every other, so there is no radius, diameter or centre");
    auto below = build_graph(2, {{1, 2, -1}}, 1, 1);
    // From 1 the only other vertex costs -1, so the farthest is 1 itself, at 0.
    EXPECT_EQ(sentences(run_on(*below, "eccentricity"))[1], "From 1 every other vertex costs less than 0: eccentricity 0");
}

TEST(Eccentricity, NegativeCycleLeavesNoDistances) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* error;
    };
    // An unoriented arc of -5 gives a there-and-back cycle of -10. The oriented cycle 3->4->5->3
    // costs 1 - 3 + 1 = -1, even though 1 cannot reach it.
    Case cases[] = {
        {"unoriented negative arc", build_graph(3, {{1, 2, 4}, {2, 3, -5}}, 0, 1),
         "There are no shortest distances: 2-3 weighs -5, so there and back is a cycle of negative total cost"},
        {"negative loop", build_graph(2, {{1, 2, 4}, {2, 2, -1}}, 0, 1),
         "There are no shortest distances: the loop 2-2 weighs -1, a cycle of negative total cost"},
        // Far from 1, in a piece of its own, the cycle still leaves some distances undefined.
        {"oriented cycle apart", build_graph(5, {{1, 2, 1}, {3, 4, 1}, {4, 5, -3}, {5, 3, 1}}, 1, 1),
         "There are no shortest distances: the graph has a cycle of negative total cost"},
    };
    for (const Case& c : cases) EXPECT_EQ(run_on(*c.graph, "eccentricity").Error, c.error) << c.name;
}

TEST(Eccentricity, LargestGraph) {
    auto g = build_largest_graph();
    const AlgorithmRun run = run_on(*g, "eccentricity");
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(result_of(run).at("connected"), "true");
    // One step for the method, one per vertex, then the summary.
    EXPECT_EQ(run.Steps.size(), static_cast<size_t>(MAX_VERTEX) + 2);
}
