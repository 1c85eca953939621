/*
 * Tests the "topological" run. Vertices are placed from the last place forward as a depth-first
 * search finishes them, and the search stops on a cycle. The tests check a hand-worked order, the
 * sentence and marks when a cycle is found, a table of small cases, refusal of an unoriented
 * graph, and how a long order is cut short in the final sentence.
 */
#include "algorithms_fixture.h"

using namespace algorithms_test;

// Each vertex goes in front of the order as the search finishes it: the first finished takes the
// last place.
TEST(Topological, HandWorkedSteps) {
    // 1->2, 1->3, 2->4, 3->4, 4->5.
    auto g = build_graph(5, {{1, 2}, {1, 3}, {2, 4}, {3, 4}, {4, 5}}, 1);
    // 5 finishes first and takes place 5. Then come 4, then 2, then 3, which is visited only after
    // 2's branch is done, then 1. That gives 1, 3, 2, 4, 5.
    const AlgorithmRun run = run_on(*g, "topological");
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Start a search at 1, the lowest vertex not yet visited",
                                  "Visit 2 along 1->2",
                                  "Visit 4 along 2->4",
                                  "Visit 5 along 4->5",
                                  "Finish 5: all it leads to is placed after it, so it takes place 5 of 5",
                                  "Finish 4: all it leads to is placed after it, so it takes place 4 of 5",
                                  "Finish 2: all it leads to is placed after it, so it takes place 3 of 5",
                                  "Visit 3 along 1->3",
                                  "Finish 3: all it leads to is placed after it, so it takes place 2 of 5",
                                  "Finish 1: all it leads to is placed after it, so it takes place 1 of 5",
                                  "Topological order: 1, 3, 2, 4, 5",
                              }));
    EXPECT_EQ(result_of(run).at("order"), "[1, 3, 2, 4, 5]");
    // Vertex 3's label is its place, 2. Arc 4 (3->4) was only examined, because 4 was already
    // placed.
    const Marks& last = run.Steps.back().State;
    EXPECT_EQ(last.Vertex_Label[3], "2");
    EXPECT_EQ(last.Arc[4], ArcState::EXAMINED);  // 3->4, to a vertex already placed
}

TEST(Topological, CycleFound) {
    // 1->2; 3->4->5->3, found from 3 once 1 and 2 are placed.
    auto g = build_graph(5, {{1, 2}, {3, 4}, {4, 5}, {5, 3}}, 1);
    const AlgorithmRun run = run_on(*g, "topological");
    const auto texts = sentences(run);
    ASSERT_GE(texts.size(), 2u);
    // The cycle sentence comes just before the final one.
    EXPECT_EQ(texts[texts.size() - 2], "5->3 leads back to 3, still open: the cycle 3->4->5->3 allows no order");
    EXPECT_EQ(run.Sentence, "No topological order: 3->4->5->3 is a cycle");
    const auto result = result_of(run);
    EXPECT_EQ(result.at("cycle"), "[3, 4, 5]");
    // A cycle result has no "order" key.
    EXPECT_EQ(result.count("order"), 0u);
    const Marks& last = run.Steps.back().State;
    // Arcs 2, 3 and 4 are 3->4, 4->5 and 5->3. Vertex 2 keeps DONE from before the cycle was
    // found.
    for (const int32_t arc : {2, 3, 4}) EXPECT_EQ(last.Arc[static_cast<size_t>(arc)], ArcState::ANSWER);
    EXPECT_EQ(last.Vertex[4], VertexState::ANSWER);
    EXPECT_EQ(last.Vertex[2], VertexState::DONE);
}

TEST(Topological, Results) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* key;
        const char* value;
    };
    // For "pieces apart", 1 finishes first (place 4), then 2 (place 3), then 3 (place 2), then 4
    // (place 1), giving [4, 3, 2, 1]. A loop alone is a cycle of one vertex.
    Case cases[] = {
        {"no vertices", build_graph(0, {}, 1), "order", "[]"},
        {"one vertex", build_graph(1, {}, 1), "order", "[1]"},
        {"a loop is a cycle", build_graph(2, {{1, 2}, {2, 2}}, 1), "cycle", "[2]"},
        {"pieces apart", build_graph(4, {{4, 1}, {3, 2}}, 1), "order", "[4, 3, 2, 1]"},
        {"a long way round", build_graph(4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, 1), "cycle", "[1, 2, 3, 4]"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "topological");
        ASSERT_EQ(run.Error, "") << c.name;
        EXPECT_EQ(result_of(run).at(c.key), c.value) << c.name;
    }
}

TEST(Topological, RefusesAnUnorientedGraph) {
    auto g = build_graph(2, {{1, 2}});
    EXPECT_EQ(run_on(*g, "topological").Error, "A topological order needs an oriented graph");
}

TEST(Topological, LongOrderIsCutInTheSentence) {
    // 150 -> 149 -> ... -> 1, and 50 arcs more that keep the order.
    auto g = build_graph(MAX_VERTEX, {}, 1);
    // 149 arcs run from each vertex to the one below it.
    for (int32_t v = 2; v <= MAX_VERTEX; ++v) ADDARCTOGRAPH(*g, v, v - 1, 1);
    // 51 more arcs skip one vertex down; the assert checks that 149 + 51 fill MAX_ARC.
    for (int32_t v = 3; v <= 53; ++v) ADDARCTOGRAPH(*g, v, v - 2, 1);
    ASSERT_EQ(g->Nb_Arcs, MAX_ARC);
    const AlgorithmRun run = run_on(*g, "topological");
    // Every arc points to a lower vertex, so each search from the lowest unvisited vertex finishes
    // at once. 1 takes the last place and 150 the first. The sentence keeps the first ten and last
    // two vertices around "...".
    EXPECT_EQ(run.Sentence, "Topological order: 150, 149, 148, 147, 146, 145, 144, 143, 142, 141, ..., 2, 1");
    // Each vertex gives one start sentence and one finish sentence, plus the final one: 2 × 150 +
    // 1 = 301.
    EXPECT_EQ(run.Steps.size(), 2u * MAX_VERTEX + 1);
}
