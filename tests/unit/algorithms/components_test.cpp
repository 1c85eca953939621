/*
 * Checks the "components" run through the fixture. build_graph makes a graph from a vertex count
 * and an arc list, and a third argument of 1 orients it. run_on runs an algorithm by name and
 * gives its steps, each with a text and marks, and a closing sentence. result_of reads the result
 * fields as text. The first test follows each step by hand, the table checks the count, each
 * vertex's component and the sentence on small graphs, and the last checks the step count on the
 * largest graph.
 */
#include "algorithms_fixture.h"

using namespace algorithms_test;

// The library's search goes from the lowest vertex in no component yet, neighbours in increasing
// number, so each step can be predicted by hand.
TEST(Components, HandWorkedSteps) {
    // 1-2, 1-3, 2-4, 3-4, 4-5; 6 alone.
    auto g = build_graph(6, {{1, 3}, {4, 5}, {1, 2}, {3, 4}, {2, 4}});
    const AlgorithmRun run = run_on(*g, "components");
    ASSERT_EQ(run.Error, "");
    // Arcs are named as listed, so 3 is reached "along 3-4" though the search comes from 4. There
    // is one step per vertex and then the result: 7 steps for 6 vertices.
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Start component 1 at 1, the lowest vertex in no component yet",
                                  "Reach 2 along 1-2: component 1",
                                  "Reach 4 along 2-4: component 1",
                                  "Reach 3 along 3-4: component 1",
                                  "Reach 5 along 4-5: component 1",
                                  "Start component 2 at 6, the lowest vertex in no component yet",
                                  "2 connected components: {1, 2, 3, 4, 5} and {6}",
                              }));
    EXPECT_EQ(run.Sentence, run.Steps.back().Text);
    // While the search is in 3, the way back to 1 waits on its stack.
    const Marks& at_3 = run.Steps[3].State;
    EXPECT_EQ(at_3.Vertex[3], VertexState::CURRENT);
    EXPECT_EQ(at_3.Vertex[4], VertexState::WAITING);
    EXPECT_EQ(at_3.Vertex[5], VertexState::UNSEEN);
    // Arcs are numbered in list order: 1 is 1-3, 2 is 4-5, 3 is 1-2, 4 is 3-4 and 5 is 2-4.
    const Marks& last = run.Steps.back().State;
    EXPECT_EQ(last.Vertex[6], VertexState::DONE);
    // Vertex_Label holds each vertex's component number as text.
    EXPECT_EQ(last.Vertex_Label[5], "1");
    EXPECT_EQ(last.Vertex_Label[6], "2");
    EXPECT_EQ(last.Arc[3], ArcState::TREE);      // 1-2
    EXPECT_EQ(last.Arc[1], ArcState::EXAMINED);  // 1-3, seen from 3 when 1 was already reached
}

TEST(Components, Results) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* count;
        const char* component;
        const char* sentence;
    };
    // "component" gives one number per vertex, with components numbered in the order they are
    // started. With 5-3 and 2-4, 1 is alone in 1, 2 starts 2 and takes 4, and 3 starts 3 and takes
    // 5. A sentence shows at most three vertices of a component and at most five components,
    // counting the rest: seven vertices give {1, 2, 3 and 4 more}.
    Case cases[] = {
        {"no vertices", build_graph(0, {}), "0", "[]", "The graph has no vertices"},
        {"one vertex with a loop", build_graph(1, {{1, 1}}), "1", "[1]", "Connected: the graph has one vertex"},
        {"numbered by lowest vertex", build_graph(5, {{5, 3}, {2, 4}}), "3", "[1, 2, 3, 2, 3]",
         "3 connected components: {1}, {2, 4} and {3, 5}"},
        // Weak components: 1 reaches nothing, yet 3->1 joins it to 3.
        {"oriented: directions ignored", build_graph(4, {{3, 1}, {2, 3}}, 1), "2", "[1, 1, 1, 2]",
         "2 weak components (directions ignored): {1, 2, 3} and {4}"},
        {"oriented and joined", build_graph(3, {{3, 1}, {2, 3}}, 1), "1", "[1, 1, 1]",
         "Weakly connected: all 3 vertices lie in one component when directions are ignored"},
        {"many pieces, cut in the sentence", build_graph(9, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}), "3",
         "[1, 1, 1, 1, 1, 1, 1, 2, 3]", "3 connected components: {1, 2, 3 and 4 more}, {8} and {9}"},
        {"more pieces than the sentence lists", build_graph(8, {}), "8", "[1, 2, 3, 4, 5, 6, 7, 8]",
         "8 connected components: {1}, {2}, {3}, {4}, {5} and 3 more"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "components");
        ASSERT_EQ(run.Error, "") << c.name;
        const auto result = result_of(run);
        EXPECT_EQ(result.at("count"), c.count) << c.name;
        EXPECT_EQ(result.at("component"), c.component) << c.name;
        EXPECT_EQ(run.Sentence, c.sentence) << c.name;
    }
}

TEST(Components, LargestGraph) {
    auto g = build_largest_graph();
    const AlgorithmRun run = run_on(*g, "components");
    EXPECT_EQ(result_of(run).at("count"), "1");
    EXPECT_EQ(run.Sentence, "Connected: all 150 vertices lie in one component");
    EXPECT_EQ(run.Steps.size(), 151u);  // one per vertex, then the result
}
