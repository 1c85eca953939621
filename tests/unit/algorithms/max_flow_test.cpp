#include "algorithms_fixture.h"

using namespace algorithms_test;

namespace {

// Weights other than 1 make build_graph's graph weighted; this one keeps them but ignores them.
std::unique_ptr<Graph> unweighted(std::unique_ptr<Graph> graph) {
    graph->Weighted = 0;
    return graph;
}

}  // namespace

// Edmonds-Karp takes a shortest augmenting path each time, neighbours in increasing number, so the
// steps can be worked by hand. 1->2 (3), 1->3 (2), 2->4 (3), 3->2 (1), 3->5 (2), 4->6 (2), 5->4 (1),
// 5->6 (3): paths 1-2-4-6 (2), then 1-3-5-6 (2); the cut 1->3, 4->6 leaves 1, 2, 4 with the source.
TEST(MaxFlow, HandWorkedSteps) {
    auto g = build_graph(6, {{1, 2, 3}, {1, 3, 2}, {2, 4, 3}, {3, 2, 1}, {3, 5, 2}, {4, 6, 2}, {5, 4, 1}, {5, 6, 3}}, 1, 1);
    const AlgorithmRun run = run_on(*g, "max-flow", 1, 6);
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Send as much flow as the arcs hold from 1 to 6: every arc starts empty",
                                  "Augment by 2 along 1->2->4->6: the flow is now 2",
                                  "Augment by 2 along 1->3->5->6: the flow is now 4",
                                  "The maximum flow from 1 to 6 is 4; the minimum cut 1->3 and 4->6 leaves 1, 2 and 4 on the "
                                  "source's side",
                              }));
    const auto result = result_of(run);
    EXPECT_EQ(result.at("value"), "4");
    EXPECT_EQ(result.at("flow"), "[[1, 2, 2], [1, 3, 2], [2, 4, 2], [3, 5, 2], [4, 6, 2], [5, 6, 2]]");
    EXPECT_EQ(result.at("cut"), "[[1, 3], [4, 6]]");
    EXPECT_EQ(result.at("source_side"), "[1, 2, 4]");
    // Flow over capacity on every arc; the augmenting path drawn as tree arcs; the cut as the answer.
    const Marks& second = run.Steps[1].State;
    EXPECT_EQ(second.Arc_Label[1], "2/3");
    EXPECT_EQ(second.Arc_Label[2], "0/2");
    EXPECT_EQ(second.Arc[1], ArcState::TREE);
    EXPECT_EQ(second.Arc[2], ArcState::NONE);
    EXPECT_EQ(second.Vertex[4], VertexState::CURRENT);
    const Marks& last = run.Steps.back().State;
    EXPECT_EQ(last.Arc[2], ArcState::ANSWER);
    EXPECT_EQ(last.Arc[6], ArcState::ANSWER);
    EXPECT_EQ(last.Arc[1], ArcState::TREE);
    EXPECT_EQ(last.Vertex_Label[4], "S");
    EXPECT_EQ(last.Vertex_Label[5], "T");
}

// A path that sends flow back over an arc already used: 1->2->3->4 first (shortest by number), then
// 1->3, back over 3->2... as the residual graph has it.
TEST(MaxFlow, TakesFlowBack) {
    // 1->2, 2->3, 3->4 and the cross arcs 1->3, 2->4: the first path 1-2-4, then 1-3-4.
    auto crossing = build_graph(4, {{1, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 4}}, 1);
    EXPECT_EQ(result_of(run_on(*crossing, "max-flow", 1, 4)).at("value"), "2");
    // Unit capacities where the first shortest path blocks the second: 1-2-3-6 must be undone.
    auto blocking = build_graph(6, {{1, 2}, {2, 3}, {3, 6}, {1, 4}, {4, 3}, {2, 5}, {5, 6}}, 1);
    const AlgorithmRun run = run_on(*blocking, "max-flow", 1, 6);
    EXPECT_EQ(result_of(run).at("value"), "2");
    EXPECT_EQ(sentences(run)[2], "Augment by 1 along 1->4->3->2->5->6, taking back 1 on 2->3: the flow is now 2");
    EXPECT_EQ(result_of(run).at("flow"), "[[1, 2, 1], [3, 6, 1], [1, 4, 1], [4, 3, 1], [2, 5, 1], [5, 6, 1]]");
}

TEST(MaxFlow, EdgeCases) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        int32_t from, to;
        const char* value;
        const char* flow;
        const char* cut;
        const char* side;
    };
    Case cases[] = {
        // An unoriented arc carries flow either way, written as it is used.
        {"unoriented, used from its To end", build_graph(3, {{2, 1, 4}, {3, 2, 5}}, 0, 1), 1, 3, "4", "[[1, 2, 4], [2, 3, 4]]",
         "[[1, 2]]", "[1]"},
        {"oriented arcs the wrong way", build_graph(3, {{2, 1}, {3, 2}}, 1), 1, 3, "0", "[]", "[]", "[1]"},
        {"disconnected", build_graph(4, {{1, 2}, {3, 4}}), 1, 4, "0", "[]", "[]", "[1, 2]"},
        {"unweighted: capacity 1 each", unweighted(build_graph(4, {{1, 2, 7}, {1, 3, 9}, {2, 4, 3}, {3, 4, 3}})), 1, 4, "2",
         "[[1, 2, 1], [1, 3, 1], [2, 4, 1], [3, 4, 1]]", "[[1, 2], [1, 3]]", "[1]"},
        {"zero capacity and a loop", build_graph(3, {{1, 1, 5}, {1, 2, 0}, {2, 3, 5}}, 1, 1), 1, 3, "0", "[]", "[[1, 2]]", "[1]"},
        {"unoriented cycle both ways round", build_graph(4, {{1, 2, 2}, {2, 4, 2}, {1, 3, 3}, {3, 4, 1}}, 0, 1), 1, 4, "3",
         "[[1, 2, 2], [2, 4, 2], [1, 3, 1], [3, 4, 1]]", "[[1, 2], [3, 4]]", "[1, 3]"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AlgorithmRun run = run_on(*c.graph, "max-flow", c.from, c.to);
        ASSERT_EQ(run.Error, "");
        const auto result = result_of(run);
        EXPECT_EQ(result.at("value"), c.value);
        EXPECT_EQ(result.at("flow"), c.flow);
        EXPECT_EQ(result.at("cut"), c.cut);
        EXPECT_EQ(result.at("source_side"), c.side);
    }
}

TEST(MaxFlow, Refusals) {
    auto negative = build_graph(3, {{1, 2, 4}, {2, 3, -3}}, 0, 1);
    EXPECT_EQ(run_on(*negative, "max-flow", 1, 3).Error, "A flow needs capacities of 0 or more (arc 2-3 weighs -3)");
    auto g = build_graph(3, {{1, 2}});
    EXPECT_EQ(run_on(*g, "max-flow", 2, 2).Error, "The source and the sink must be two different vertices");
}
