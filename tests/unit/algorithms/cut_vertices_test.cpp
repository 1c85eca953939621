/*
 * Checks the "cut-vertices" run. A depth-first search numbers each vertex as it is visited. On
 * finishing a vertex, it compares the lowest number that vertex's branch reaches back to with its
 * parent's number, and so names cut vertices and bridges. The tests follow the steps by hand,
 * check the vertex and bridge lists on small graphs, and check a start vertex with two branches
 * and the shortened sentence for a path of MAX_VERTEX vertices.
 */
#include "algorithms_fixture.h"

using namespace algorithms_test;

// Each vertex is numbered as the search visits it; once finished, its label adds the lowest number
// its branch reaches back to.
TEST(CutVertices, HandWorkedSteps) {
    // 1-2, 1-3, 2-4, 3-4, 4-5; 6 alone.
    auto g = build_graph(6, {{1, 3}, {4, 5}, {1, 2}, {3, 4}, {2, 4}});
    // Same graph as the components test; arcs in list order are 1-3, 4-5, 1-2, 3-4 and 2-4.
    const AlgorithmRun run = run_on(*g, "cut-vertices");
    ASSERT_EQ(run.Error, "");
    // A finished child that reaches back no higher than its parent's number makes the parent a cut
    // vertex. If it reaches back only to its own number, the arc to it is a bridge: 5 is number 5
    // and reaches 5. The start vertex is judged by its branch count instead: 2 does not reach
    // above 1, yet a single branch cuts nothing.
    EXPECT_EQ(
        sentences(run),
        (std::vector<std::string>{
            "Start at 1, the lowest vertex not yet visited: number 1",
            "Visit 2 along 1-2: number 2",
            "Visit 4 along 2-4: number 3",
            "Visit 3 along 3-4: number 4",
            "Finish 3: its branch reaches back to number 1, above its parent 4",
            "Visit 5 along 4-5: number 5",
            "Finish 5: its branch reaches back to number 5, not above its parent 4, so 4 is a cut vertex and 4-5 is a bridge",
            "Finish 4: its branch reaches back to number 1, above its parent 2",
            "Finish 2: its branch reaches back to number 1, not above its parent 1, where the search started",
            "Finish 1, where the search started: one branch hangs from it, so it is no cut vertex",
            "Start at 6, the lowest vertex not yet visited: number 6",
            "Finish 6, where the search started: no branch hangs from it",
            "Cut vertex: 4; bridge: 4-5",
        }));
    const auto result = result_of(run);
    EXPECT_EQ(result.at("vertices"), "[4]");
    EXPECT_EQ(result.at("bridges"), "[[4, 5]]");
    const Marks& last = run.Steps.back().State;
    EXPECT_EQ(last.Vertex[4], VertexState::ANSWER);
    // A finished vertex's label reads "number/reach". 4 was visited third, and its branch reaches
    // back to 1 through the arc 3-1.
    EXPECT_EQ(last.Vertex_Label[4], "3/1");
    EXPECT_EQ(last.Arc[2], ArcState::ANSWER);  // 4-5
    EXPECT_EQ(last.Arc[1], ArcState::BACK);    // 1-3, from 3 back to 1
}

TEST(CutVertices, Results) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* vertices;
        const char* bridges;
    };
    // Bridges are written lower vertex first, whatever the arc's direction: 2-1 gives [[1, 2]].
    // Loops lie on no cycle through another vertex, so 1-2 and 2-3 stay bridges. In the two
    // triangles every arc lies on a triangle, so 3 cuts but no arc is a bridge.
    Case cases[] = {
        {"no vertices", build_graph(0, {}), "[]", "[]"},
        {"one vertex", build_graph(1, {}), "[]", "[]"},
        {"one arc: a bridge", build_graph(2, {{2, 1}}), "[]", "[[1, 2]]"},
        {"loops join nothing", build_graph(3, {{1, 1}, {1, 2}, {2, 2}, {2, 3}}), "[2]", "[[1, 2], [2, 3]]"},
        {"triangle", build_graph(3, {{1, 2}, {2, 3}, {3, 1}}), "[]", "[]"},
        {"star: the first vertex with three branches", build_graph(4, {{1, 2}, {1, 3}, {1, 4}}), "[1]",
         "[[1, 2], [1, 3], [1, 4]]"},
        {"two triangles meeting at 3", build_graph(5, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 3}}), "[3]", "[]"},
        {"oriented: directions ignored", build_graph(3, {{2, 1}, {3, 2}}, 1), "[2]", "[[1, 2], [2, 3]]"},
        {"pieces apart", build_graph(6, {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {6, 4}}), "[2]", "[[1, 2], [2, 3]]"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "cut-vertices");
        ASSERT_EQ(run.Error, "") << c.name;
        EXPECT_EQ(result_of(run).at("vertices"), c.vertices) << c.name;
        EXPECT_EQ(result_of(run).at("bridges"), c.bridges) << c.name;
    }
}

TEST(CutVertices, RootWithTwoBranches) {
    auto g = build_graph(3, {{1, 2}, {1, 3}});
    const AlgorithmRun run = run_on(*g, "cut-vertices");
    // Index size - 2 is the step before the result, which finishes the root.
    EXPECT_EQ(sentences(run)[run.Steps.size() - 2],
              "Finish 1, where the search started: 2 branches hang from it, joined only through it, so it is a cut vertex");
    EXPECT_EQ(run.Sentence, "Cut vertex: 1; bridges: 1-2 and 1-3");
}

TEST(CutVertices, LongPathIsCutInTheSentence) {
    // An oriented path: each vertex from 2 to MAX_VERTEX points to the one before it.
    auto g = build_graph(MAX_VERTEX, {}, 1);
    for (int32_t v = 2; v <= MAX_VERTEX; ++v) ADDARCTOGRAPH(*g, v, v - 1, 1);
    const AlgorithmRun run = run_on(*g, "cut-vertices");
    // The inner vertices 2 to MAX_VERTEX - 1 are cut vertices, and each of the MAX_VERTEX - 1 arcs
    // is a bridge. With 150 vertices that is 148 = 8 listed + 140 more, and 149 = 8 + 141.
    // Oriented arcs are written with ->.
    EXPECT_EQ(run.Sentence,
              "Cut vertices: 2, 3, 4, 5, 6, 7, 8, 9 and 140 more; bridges: 2->1, 3->2, 4->3, 5->4, 6->5, 7->6, 8->7, "
              "9->8 and 141 more");
    // One visit and one finish step per vertex, then the result.
    EXPECT_EQ(run.Steps.size(), 2u * MAX_VERTEX + 1);
}
