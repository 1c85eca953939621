/*
 * Tests the "strong-components" run on oriented graphs and its fallback to connected components on
 * unoriented ones. A hand-worked graph checks the search's sentences and the marks at the moment
 * one component closes. A table checks the count and each vertex's component number.
 */
#include "algorithms_fixture.h"

using namespace algorithms_test;

// Tarjan's search, as the library makes it: a component closes when its first vertex visited is
// finished; it is numbered by its lowest vertex all the same.
TEST(StrongComponents, HandWorkedSteps) {
    // 1->2->3->1, 3->4, 4->5->6->4; 7 alone.
    auto g = build_graph(7, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 6}, {6, 4}}, 1);
    // {4, 5, 6} closes first but is numbered 2, because components are numbered by their lowest
    // vertex and {1, 2, 3} has vertex 1.
    const AlgorithmRun run = run_on(*g, "strong-components");
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run),
              (std::vector<std::string>{
                  "Start a search at 1, the lowest vertex not yet visited",
                  "Visit 2 along 1->2",
                  "Visit 3 along 2->3",
                  "Visit 4 along 3->4",
                  "Visit 5 along 4->5",
                  "Visit 6 along 5->6",
                  "Finish 4: nothing visited from it leads back before it, so strong component 2 closes: 4, 5 and 6",
                  "Finish 1: nothing visited from it leads back before it, so strong component 1 closes: 1, 2 and 3",
                  "Start a search at 7, the lowest vertex not yet visited",
                  "Finish 7: nothing visited from it leads back before it, so strong component 3 closes: 7",
                  "3 strong components: {1, 2, 3}, {4, 5, 6} and {7}",
              }));
    const auto result = result_of(run);
    EXPECT_EQ(result.at("count"), "3");
    EXPECT_EQ(result.at("component"), "[1, 1, 1, 2, 2, 2, 3]");
    // When 4's component closes, 1, 2 and 3 are still open on the stack.
    const Marks& closing = run.Steps[6].State;
    EXPECT_EQ(closing.Vertex[4], VertexState::CURRENT);
    EXPECT_EQ(closing.Vertex[6], VertexState::DONE);
    EXPECT_EQ(closing.Vertex_Label[6], "2");
    EXPECT_EQ(closing.Vertex[3], VertexState::WAITING);
    EXPECT_EQ(closing.Arc[3], ArcState::BACK);  // 3->1
    EXPECT_EQ(closing.Arc[7], ArcState::BACK);  // 6->4
}

TEST(StrongComponents, Results) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* count;
        const char* component;
    };
    // In the third case, 1 reaches {4, 5, 6} but nothing leads back, so 1, 2 and 3 are each alone:
    // components 1, 2, 3, then 4 for {4, 5, 6}.
    Case cases[] = {
        {"no vertices", build_graph(0, {}, 1), "0", "[]"},
        {"a loop alone", build_graph(1, {{1, 1}}, 1), "1", "[1]"},
        // The library closes {4, 5, 6} before {1}; ours are numbered by their lowest vertex.
        {"numbered by lowest vertex", build_graph(6, {{1, 4}, {4, 5}, {5, 6}, {6, 4}}, 1), "4", "[1, 2, 3, 4, 4, 4]"},
        {"no cycle: each vertex alone", build_graph(3, {{3, 2}, {2, 1}}, 1), "3", "[1, 2, 3]"},
        {"unoriented: the components", build_graph(4, {{1, 3}, {2, 4}}), "2", "[1, 2, 1, 2]"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "strong-components");
        ASSERT_EQ(run.Error, "") << c.name;
        EXPECT_EQ(result_of(run).at("count"), c.count) << c.name;
        EXPECT_EQ(result_of(run).at("component"), c.component) << c.name;
    }
}

// An unoriented graph is not refused; the run reports connected components.
TEST(StrongComponents, UnorientedGraphRunsAsComponents) {
    auto g = build_graph(3, {{1, 2}});
    EXPECT_EQ(run_on(*g, "strong-components").Sentence, "2 connected components: {1, 2} and {3}");
}
