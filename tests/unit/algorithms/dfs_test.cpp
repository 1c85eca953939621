/*
 * Checks the "dfs" run from a given start vertex. Each step discovers or finishes one vertex. Per
 * vertex, the result gives the discovery number ("order"), the finishing number ("finish") and the
 * parent; a vertex not reached has null numbers and parent 0. Arc marks tell tree arcs, back arcs
 * to a vertex still open, and arcs that were only examined. The tests cover an unoriented graph by
 * hand, oriented back and cross arcs, edge cases and the largest graph.
 */
#include "algorithms_fixture.h"

using namespace algorithms_test;

// Neighbours in increasing number: the search goes 1, 2, 4, 3, then back up to 4 for 5.
TEST(Dfs, HandWorkedSteps) {
    // 1-2, 1-3, 2-4, 3-4, 4-5; 6 alone.
    auto g = build_graph(6, {{1, 3}, {4, 5}, {1, 2}, {3, 4}, {2, 4}});
    const AlgorithmRun run = run_on(*g, "dfs", 1);
    ASSERT_EQ(run.Error, "");
    // Finish numbers count vertices in the order they are left, so 3, the deepest, finishes first.
    // There is a start step, one step per discovery and per finish, then the summary: 11 steps for
    // 5 reached vertices.
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Start at 1 (order 1)",
                                  "Discover 2 from 1 (order 2)",
                                  "Discover 4 from 2 (order 3)",
                                  "Discover 3 from 4 (order 4)",
                                  "Finish 3 (finish 1); back arc 3-1; return to 4",
                                  "Discover 5 from 4 (order 5)",
                                  "Finish 5 (finish 2); return to 4",
                                  "Finish 4 (finish 3); return to 2",
                                  "Finish 2 (finish 4); return to 1",
                                  "Finish 1 (finish 5); the search ends",
                                  "From 1 the search reaches 5 of 6 vertices, with 1 back arc; not reached: 6",
                              }));
    const auto result = result_of(run);
    // The start 1 has parent 0 like 6, which is never reached and so has null order and finish.
    EXPECT_EQ(result.at("order"), "[1, 2, 4, 3, 5, null]");
    EXPECT_EQ(result.at("finish"), "[5, 4, 1, 3, 2, null]");
    EXPECT_EQ(result.at("parent"), "[0, 1, 4, 2, 4, 0]");

    // While 3 is explored, 1, 2 and 4 wait on the stack.
    const Marks& at_3 = run.Steps[3].State;
    EXPECT_EQ(at_3.Vertex[3], VertexState::CURRENT);
    EXPECT_EQ(at_3.Vertex[4], VertexState::WAITING);
    EXPECT_EQ(at_3.Vertex[1], VertexState::WAITING);
    EXPECT_EQ(at_3.Vertex_Label[3], "4");
    // At the end: tree arcs, the one back arc (1-3, seen again from 1 later, stays back), labels order/finish.
    const Marks& last = run.Steps.back().State;
    // Arcs in list order: 1 is 1-3, 2 is 4-5, 3 is 1-2, 4 is 3-4 and 5 is 2-4.
    EXPECT_EQ(last.Arc[1], ArcState::BACK);  // 1-3
    EXPECT_EQ(last.Arc[5], ArcState::TREE);  // 2-4
    EXPECT_EQ(last.Arc[4], ArcState::TREE);  // 3-4
    EXPECT_EQ(last.Vertex[4], VertexState::DONE);
    EXPECT_EQ(last.Vertex[6], VertexState::UNSEEN);
    // Finished labels read order/finish: 4 was discovered third and finished third, and 3 was
    // discovered fourth and finished first.
    EXPECT_EQ(last.Vertex_Label[4], "3/3");
    EXPECT_EQ(last.Vertex_Label[3], "4/1");
}

// An oriented arc to a finished vertex is no back arc: 4->3 crosses, 3->1 goes back up.
TEST(Dfs, OrientedBackAndCrossArcs) {
    // Arcs in list order are 1->2, 2->3, 3->1, 1->4 and 4->3. From 1, 2 and 3 are discovered, and
    // 3->1 meets 1 still open, so it is a back arc; then 3 and 2 finish. Next 1->4 discovers 4,
    // 4->3 meets the finished 3 and is only examined, and 4 and 1 finish.
    auto g = build_graph(4, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 3}}, 1);
    const AlgorithmRun run = run_on(*g, "dfs", 1);
    const auto result = result_of(run);
    EXPECT_EQ(result.at("order"), "[1, 2, 3, 4]");
    EXPECT_EQ(result.at("finish"), "[4, 2, 1, 3]");
    EXPECT_EQ(result.at("parent"), "[0, 1, 2, 1]");
    const Marks& last = run.Steps.back().State;
    EXPECT_EQ(last.Arc[3], ArcState::BACK);      // 3->1
    EXPECT_EQ(last.Arc[5], ArcState::EXAMINED);  // 4->3
    EXPECT_EQ(run.Sentence, "From 1 the search reaches 4 of 4 vertices, with 1 back arc");
    // From 4 the search comes round to 1 through 3.
    EXPECT_EQ(result_of(run_on(*g, "dfs", 4)).at("order"), "[3, 4, 2, 1]");
}

TEST(Dfs, EdgeCases) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        int32_t from;
        const char* order;
        const char* finish;
        const char* parent;
    };
    // From 3, only 3 and 4 are searched. With arcs 2->1 and 3->1, no arc leaves 1, so only 1 is
    // reached. The loop 1-1 meets its own open vertex.
    Case cases[] = {
        {"one vertex", build_graph(1, {}), 1, "[1]", "[1]", "[0]"},
        {"a loop is a back arc", build_graph(2, {{1, 1}, {1, 2}}), 1, "[1, 2]", "[2, 1]", "[0, 1]"},
        {"another piece is not searched", build_graph(4, {{1, 2}, {3, 4}}), 3, "[null, null, 1, 2]", "[null, null, 2, 1]",
         "[0, 0, 0, 3]"},
        {"oriented, nothing leaves", build_graph(3, {{2, 1}, {3, 1}}, 1), 1, "[1, null, null]", "[1, null, null]",
         "[0, 0, 0]"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "dfs", c.from);
        ASSERT_EQ(run.Error, "") << c.name;
        const auto result = result_of(run);
        EXPECT_EQ(result.at("order"), c.order) << c.name;
        EXPECT_EQ(result.at("finish"), c.finish) << c.name;
        EXPECT_EQ(result.at("parent"), c.parent) << c.name;
    }
    auto loop = build_graph(2, {{1, 1}, {1, 2}});
    // The loop is arc 1 and is marked as a back arc.
    EXPECT_EQ(run_on(*loop, "dfs", 1).Steps.back().State.Arc[1], ArcState::BACK);
}

// The deepest search the editor can hold: a path of 150 vertices, each discovered from the last.
TEST(Dfs, LargestGraph) {
    auto g = build_largest_graph();
    const AlgorithmRun run = run_on(*g, "dfs", 1);
    ASSERT_EQ(run.Error, "");
    // All MAX_VERTEX vertices are reached: two steps each, plus the result.
    EXPECT_EQ(run.Steps.size(), 2u * MAX_VERTEX + 1);
    EXPECT_EQ(run.Sentence, "From 1 the search reaches 150 of 150 vertices, with 51 back arcs");
}
