/*
 * Checks the "bfs" run: its sentences, its order, depth and parent results, and the marks it
 * leaves on a small undirected graph. It also checks that oriented arcs are followed one way only.
 * The catalog must refuse missing, extra or unknown vertices and unknown names with set messages.
 * Two runs of every catalogued algorithm on the same graph must give the same steps, labels and
 * results.
 */
#include "algorithms_fixture.h"

using namespace algorithms_test;

// The searches take neighbours in increasing number, so every step can be predicted by hand.
TEST(Bfs, HandWorkedSteps) {
    // 1-2, 1-3, 2-4, 3-4, 4-5; 6 alone.
    auto g = build_graph(6, {{1, 3}, {4, 5}, {1, 2}, {3, 4}, {2, 4}});
    const AlgorithmRun run = run_on(*g, "bfs", 1);
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Start at 1, at depth 0: it waits first in the queue",
                                  "Visit 1 at depth 0: discovers 2 and 3",
                                  "Visit 2 at depth 1: discovers 4",
                                  "Visit 3 at depth 1: nothing new",
                                  "Visit 4 at depth 2: discovers 5",
                                  "Visit 5 at depth 3: nothing new",
                                  "From 1 the search reaches 5 of 6 vertices; not reached: 6",
                              }));
    const auto result = result_of(run);
    // 6 is never reached, so its entry is null.
    EXPECT_EQ(result.at("order"), "[1, 2, 3, 4, 5, null]");
    // 5 is at depth 3 through 1-2-4-5.
    EXPECT_EQ(result.at("depth"), "[0, 1, 1, 2, 3, null]");
    // 4's parent is 2, not 3: 2 is visited first and discovers 4 before 3 is visited.
    EXPECT_EQ(result.at("parent"), "[0, 1, 1, 2, 4, 0]");
    // The last step shows the result: every vertex reached is done, the tree arcs are marked.
    const Marks& last = run.Steps.back().State;
    EXPECT_EQ(last.Vertex[5], VertexState::DONE);
    // 6 never enters the queue, so it stays UNSEEN.
    EXPECT_EQ(last.Vertex[6], VertexState::UNSEEN);
    EXPECT_EQ(last.Arc[5], ArcState::TREE);      // 2-4
    EXPECT_EQ(last.Arc[4], ArcState::EXAMINED);  // 3-4, seen from 3 when 4 was already found
}

TEST(Bfs, OrientedArcsGoOneWay) {
    auto g = build_graph(3, {{2, 1}, {2, 3}}, 1);
    // Both arcs leave 2, so nothing can be reached from 1.
    EXPECT_EQ(result_of(run_on(*g, "bfs", 1)).at("order"), "[1, null, null]");
    EXPECT_EQ(result_of(run_on(*g, "bfs", 2)).at("order"), "[2, 1, 3]");
}

TEST(Catalog, RefusesWhatTheAlgorithmCannotTake) {
    auto g = build_graph(3, {{1, 2}});
    // A from of 0 means no start vertex was given.
    EXPECT_EQ(run_on(*g, "bfs").Error, "Breadth-first search needs a start vertex");
    EXPECT_EQ(run_on(*g, "bfs", 4).Error, "The graph has no vertex 4");
    // 1 and 2 both exist, so the refusal is for the end vertex itself, not its range.
    EXPECT_EQ(run_on(*g, "bfs", 1, 2).Error, "Breadth-first search takes no end vertex");
    EXPECT_EQ(run_on(*g, "kruskal", 1).Error, "Kruskal takes no start vertex");
    // The end vertex is checked against the graph too.
    EXPECT_EQ(run_on(*g, "dijkstra", 1, 9).Error, "The graph has no vertex 9");
    EXPECT_EQ(run_on(*g, "frobnicate").Error, "No algorithm is called frobnicate");
}

TEST(Catalog, RunsArePureFunctionsOfTheirInput) {
    auto g = build_largest_graph();
    for (const AlgorithmInfo& info : ALGORITHMS()) {
        // Algorithms that take no start get 0; every other one starts at 7.
        const int32_t from = info.From == VertexUse::NONE ? 0 : 7;
        const AlgorithmRun first = run_on(*g, info.Name, from), second = run_on(*g, info.Name, from);
        ASSERT_EQ(first.Steps.size(), second.Steps.size()) << info.Name;
        EXPECT_EQ(first.Result, second.Result) << info.Name;
        for (size_t s = 0; s < first.Steps.size(); ++s) {
            EXPECT_EQ(first.Steps[s].Text, second.Steps[s].Text) << info.Name;
            // Only the text and labels of each step are compared, not the other marks.
            EXPECT_EQ(first.Steps[s].State.Vertex_Label, second.Steps[s].State.Vertex_Label) << info.Name;
        }
    }
}
