/*
 * Tests the "planarity" run. One hand-worked non-planar graph is checked for its sentences, result
 * and final marks, then a table checks the planar answer and, when the graph is not planar, the
 * Kuratowski kind.
 */
#include "algorithms_fixture.h"

using namespace algorithms_test;

TEST(Planarity, HandWorkedSteps) {
    // K3,3 with 3-6 through 7, a loop on 7 and one arc oriented the other way: still K3,3.
    auto g = build_graph(7, {{1, 4}, {1, 5}, {1, 6}, {2, 4}, {2, 5}, {2, 6}, {3, 4}, {3, 5}, {3, 7}, {6, 7}, {7, 7}}, 1);
    const AlgorithmRun run = run_on(*g, "planarity");
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Can the graph's 7 vertices and 10 arcs (loops left out, directions ignored) be drawn with no two "
                                  "arcs crossing?",
                                  "The graph is not planar: the arcs 1->4, 1->5, 1->6, 2->4, 2->5, 2->6, 3->4, 3->5, 3->7 and 6->7 "
                                  "form a subdivision of K3,3 with branch vertices 1, 2, 3, 4, 5 and 6",
                              }));
    const auto result = result_of(run);
    EXPECT_EQ(result.at("planar"), "false");
    // kind comes back as a quoted string.
    EXPECT_EQ(result.at("kind"), "\"K3,3\"");
    EXPECT_EQ(result.at("kuratowski"), "[[1, 4], [1, 5], [1, 6], [2, 4], [2, 5], [2, 6], [3, 4], [3, 5], [3, 7], [6, 7]]");
    // 7 is not a branch vertex, so it is marked DONE. Branch vertices 1 and 4 lie on opposite
    // sides, {1, 2, 3} and {4, 5, 6}, and carry the labels a and b.
    const Marks& last = run.Steps.back().State;
    EXPECT_EQ(last.Vertex[7], VertexState::DONE);  // on a path of the subdivision
    EXPECT_EQ(last.Vertex[1], VertexState::ANSWER);
    EXPECT_EQ(last.Vertex_Label[1], "a");
    EXPECT_EQ(last.Vertex_Label[4], "b");
    // Arc 11 is the loop 7-7, which no step touches.
    EXPECT_EQ(last.Arc[11], ArcState::NONE);  // the loop
}

TEST(Planarity, Answers) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* planar;
        const char* kind;  // when not
    };
    // K4 is expected planar. K5 is not, and adding vertex 6 with arc 6-1 leaves the answer and
    // kind unchanged.
    Case cases[] = {
        {"no vertex", build_graph(0, {}), "true", nullptr},
        {"one vertex with a loop", build_graph(1, {{1, 1}}), "true", nullptr},
        {"K4", build_graph(4, {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}), "true", nullptr},
        {"K5", build_graph(5, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}), "false", "\"K5\""},
        {"K5 and a spare vertex", build_graph(6, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}, {6, 1}}),
         "false", "\"K5\""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AlgorithmRun run = run_on(*c.graph, "planarity");
        ASSERT_EQ(run.Error, "");
        const auto result = result_of(run);
        EXPECT_EQ(result.at("planar"), c.planar);
        // kind is null for planar cases, so it is only checked when one is given.
        if (c.kind) {
            EXPECT_EQ(result.at("kind"), c.kind);
        }
    }
}
