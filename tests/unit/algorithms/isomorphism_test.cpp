/*
 * Tests the "isomorphism" algorithm, which compares the run's graph with a second graph passed in
 * RunParameters::Second. compare fills that parameter and runs the algorithm. The cases check the
 * step sentences and the mapping list in the result, and each reason for a negative answer: vertex
 * or arc counts, orientation, refined class sizes, and a search that finds no mapping. They also
 * check the error given when there is no second graph, and a run stopped in advance through
 * SearchControl::Stop.
 */
#include "algorithms_fixture.h"
#include "algorithms/search_control.h"

using namespace algorithms_test;

namespace {

AlgorithmRun compare(const Graph& one, const Graph& two) {
    RunParameters parameters;
    // Only a pointer to two is stored; the run completes before compare returns, while two is
    // still alive.
    parameters.Second = &two;
    return RUN_ALGORITHM(one, "isomorphism", parameters);
}

}  // namespace

// A path 1-2-3 with a pendant 4 on 2, against the same shape numbered 3-1-4 with 2 on 1.
TEST(Isomorphism, HandWorkedSteps) {
    auto one = build_graph(4, {{1, 2}, {2, 3}, {2, 4}}, 0, 1);
    auto two = build_graph(4, {{3, 1}, {1, 4}, {1, 2}});
    const AlgorithmRun run = compare(*one, *two);
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Compare this graph's 4 vertices and 3 arcs with the second graph's 4 and 3 (weights do not count)",
                                  "Sort the vertices by their degrees and their neighbours' classes: 2 classes, of the same sizes in "
                                  "both graphs; a vertex can only map to one of its class",
                                  "The graphs are isomorphic: 1 to 2, 2 to 1, 3 to 3 and 4 to 4",
                              }));
    // Entry i is the image of vertex i of the first graph: 1 to 2, 2 to 1, 3 to 3 and 4 to 4, as
    // the last sentence says.
    EXPECT_EQ(result_of(run).at("mapping"), "[2, 1, 3, 4]");
    EXPECT_EQ(run.Steps.back().State.Vertex_Label[1], "2");
    // After refinement, vertices are labelled by class. Vertex 2, the only one of degree 3, is
    // alone in c2, and the three leaves share the other class.
    EXPECT_EQ(run.Steps[1].State.Vertex_Label[2], "c2");
}

TEST(Isomorphism, Answers) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> one, two;
        const char* sentence;  // the last step
    };
    // In "directions", one graph has a vertex with two arcs out and the other a vertex with two
    // arcs in. Their degrees already differ, so the class sizes differ too.
    Case cases[] = {
        {"no vertices", build_graph(0, {}), build_graph(0, {}), "The graphs are isomorphic"},
        {"vertex counts", build_graph(2, {}), build_graph(3, {}), "The graphs are not isomorphic: this graph has 2 vertices, the second 3 vertices"},
        {"arc counts", build_graph(3, {{1, 2}}), build_graph(3, {}), "The graphs are not isomorphic: this graph has 1 arc, the second 0 arcs"},
        {"orientation", build_graph(2, {{1, 2}}, 1), build_graph(2, {{1, 2}}),
         "The graphs are not isomorphic: this graph is oriented, the second is not"},
        {"directions", build_graph(3, {{1, 2}, {1, 3}}, 1), build_graph(3, {{1, 2}, {3, 2}}, 1),
         "The graphs are not isomorphic: sorted by their degrees and their neighbours' classes, 0 vertices of this graph fall in class c1, 2 of the second"},
        {"a loop moved", build_graph(3, {{1, 2}, {2, 3}, {1, 1}}), build_graph(3, {{1, 2}, {2, 3}, {2, 2}}),
         "The graphs are not isomorphic: sorted by their degrees and their neighbours' classes, 1 vertex of this graph falls in class c1, 0 of the second"},
        // Same degrees everywhere: a 6-cycle against two triangles; refinement cannot tell, the search can.
        {"6-cycle and two triangles", build_graph(6, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}}),
         build_graph(6, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}),
         "The graphs are not isomorphic: no mapping of the classes carries the arcs onto the arcs"},
        {"oriented cycle renumbered", build_graph(4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, 1), build_graph(4, {{3, 1}, {1, 4}, {4, 2}, {2, 3}}, 1),
         "The graphs are isomorphic: 1 to 1, 2 to 4, 3 to 2 and 4 to 3"},
    };
    for (Case& c : cases) {
        // Adds the case name to every failure reported in this loop body.
        SCOPED_TRACE(c.name);
        const AlgorithmRun run = compare(*c.one, *c.two);
        ASSERT_EQ(run.Error, "");
        EXPECT_EQ(sentences(run).back(), c.sentence);
    }
    auto g = build_graph(2, {});
    // Without a second graph the run reports an Error instead of a verdict.
    EXPECT_EQ(run_on(*g, "isomorphism").Error, "Isomorphism needs a second graph");
}

// Two 3-regular graphs of 132 vertices (198 arcs), a Moebius ladder and a prism: refinement cannot
// split them, so the search must decide; a stop ends it at once with no answer, and says so.
TEST(Isomorphism, StoppedSearchSaysItHasNoAnswer) {
    auto one = build_graph(132, {});
    auto two = build_graph(132, {});
    // The first graph is a ring of 132 plus, in the loop below, a chord from each i to i+66. Every
    // vertex has degree 3, and 132 + 66 = 198 arcs.
    for (int32_t i = 1; i <= 132; ++i) ADDARCTOGRAPH(*one, i, i % 132 + 1, 1);
    for (int32_t i = 1; i <= 66; ++i) {
        ADDARCTOGRAPH(*one, i, i + 66, 1);
        // The second graph is two rings of 66 (1..66 and 67..132) joined rung by rung: 66 × 3 =
        // 198 arcs, again all of degree 3.
        ADDARCTOGRAPH(*two, i, i % 66 + 1, 1);
        ADDARCTOGRAPH(*two, i + 66, i % 66 + 67, 1);
        ADDARCTOGRAPH(*two, i, i + 66, 1);
    }
    ASSERT_EQ(one->Nb_Arcs, 198);
    ASSERT_EQ(two->Nb_Arcs, 198);
    SearchControl control;
    // Stop is set before the run starts, so the search ends at its first check.
    control.Stop = true;
    RunParameters parameters;
    parameters.Second = two.get();
    parameters.Control = &control;
    const AlgorithmRun run = RUN_ALGORITHM(*one, "isomorphism", parameters);
    EXPECT_FALSE(run.Exact);
    // With no decision, "isomorphic" is null rather than true or false.
    EXPECT_EQ(result_of(run).at("isomorphic"), "null");
    EXPECT_EQ(result_of(run).at("exact"), "false");
    EXPECT_EQ(run.Sentence, "No answer: the search for a mapping was stopped before it could decide");
}
