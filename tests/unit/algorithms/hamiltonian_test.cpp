#include "algorithms/search_control.h"
#include "algorithms_fixture.h"
#include "platform/system.h"

using namespace algorithms_test;

namespace {

std::vector<std::string> labels(const Step& step) { return {step.State.Vertex_Label.begin() + 1, step.State.Vertex_Label.end()}; }

// Two sides of 10 and 12 vertices, every pair across joined, and one arc within the larger side: no
// Hamiltonian cycle, and nothing short of the whole search shows it.
std::unique_ptr<Graph> sides_and_one_arc() {
    auto graph = build_graph(22, {{11, 12}}, 0, 1);
    for (int32_t a = 1; a <= 10; ++a)
        for (int32_t b = 11; b <= 22; ++b) ADDARCTOGRAPH(*graph, a, b, a + b);
    return graph;
}

}  // namespace

// The triangular prism (triangles 1-3-6 and 2-4-5, joined by 1-4, 2-3 and 5-6). From 1 every
// neighbour has two ways on: the lowest, 3; from 3, 6 (one way on) before 2 (two); then 5, then 2
// before 4 (both one way on); 4 closes back to 1.
TEST(Hamiltonian, HandWorkedCycle) {
    auto g = build_graph(6, {{1, 6}, {5, 6}, {2, 4}, {3, 2}, {2, 5}, {6, 3}, {1, 3}, {4, 5}, {1, 4}});
    const AlgorithmRun run = run_on(*g, "hamiltonian");
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Look for a Hamiltonian cycle from 1, trying first at each vertex the neighbour with the fewest ways on",
                                  "Hamiltonian cycle: 1-3-6-5-2-4-1",
                              }));
    const auto result = result_of(run);
    EXPECT_EQ(result.at("kind"), "\"cycle\"");
    EXPECT_EQ(result.at("order"), "[1, 3, 6, 5, 2, 4]");
    EXPECT_EQ(result.at("exact"), "true");
    // Each vertex is numbered by its place on the cycle; the cycle's arcs are marked, the others not.
    EXPECT_EQ(labels(run.Steps.back()), (std::vector<std::string>{"1", "5", "2", "6", "4", "3"}));
    const Marks& last = run.Steps.back().State;
    EXPECT_EQ(last.Arc[9], ArcState::ANSWER);  // 1-4, the closing arc
    EXPECT_EQ(last.Arc[1], ArcState::NONE);    // 1-6
}

// 2, 4 and 6 each have two neighbours, 1 among them: a cycle would need three arcs at 1. Without a
// cycle, the path search through the helper vertex starts at a vertex of fewest ways on.
TEST(Hamiltonian, HandWorkedPath) {
    auto g = build_graph(7, {{5, 3}, {2, 1}, {6, 3}, {7, 5}, {3, 7}, {4, 3}, {7, 2}, {1, 4}, {6, 1}});
    const AlgorithmRun run = run_on(*g, "hamiltonian");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Look for a Hamiltonian cycle from 1, trying first at each vertex the neighbour with the fewest ways on",
                                  "No Hamiltonian cycle: the search tried every way from 1",
                                  "Look for a Hamiltonian path, from each vertex in turn: a cycle through a helper vertex joined to all",
                                  "No Hamiltonian cycle; a Hamiltonian path: 2-7-5-3-4-1-6",
                              }));
    EXPECT_EQ(result_of(run).at("kind"), "\"path\"");
    EXPECT_EQ(result_of(run).at("order"), "[2, 7, 5, 3, 4, 1, 6]");
}

// What the glance shows spares the search, and the sentence says what it saw.
TEST(Hamiltonian, EdgeCases) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* kind;
        const char* order;
        const char* sentence;
    };
    Case cases[] = {
        {"no vertices", build_graph(0, {}), "none", "[]", "The graph has no vertices: no Hamiltonian cycle or path"},
        {"one vertex", build_graph(1, {{1, 1}}), "cycle", "[1]", "A single vertex is a Hamiltonian cycle by itself, by convention: 1"},
        {"one arc", build_graph(2, {{2, 1}}), "path", "[1, 2]", "No Hamiltonian cycle; a Hamiltonian path: 1-2"},
        {"two pieces", build_graph(4, {{1, 2}, {3, 4}}), "none", "[]",
         "No Hamiltonian cycle or path: the graph is in 2 pieces, and no path joins them"},
        // Loops never help, nor hinder.
        {"triangle with a loop", build_graph(3, {{1, 2}, {2, 2}, {2, 3}, {3, 1}}), "cycle", "[1, 2, 3]", "Hamiltonian cycle: 1-2-3-1"},
        {"oriented cycle", build_graph(3, {{1, 3}, {3, 2}, {2, 1}}, 1), "cycle", "[1, 3, 2]", "Hamiltonian cycle: 1->3->2->1"},
        {"oriented, no way in", build_graph(3, {{1, 2}, {2, 3}, {1, 3}}, 1), "path", "[1, 2, 3]",
         "No Hamiltonian cycle; a Hamiltonian path: 1->2->3"},
        {"two starts", build_graph(4, {{2, 1}, {3, 1}, {1, 4}}, 1), "none", "[]",
         "No Hamiltonian cycle or path: 2 and 3 have no arc in, and a path can start at only one of them"},
        {"star", build_graph(4, {{1, 2}, {1, 3}, {1, 4}}), "none", "[]",
         "No Hamiltonian cycle or path: 3 vertices have a single neighbour (2, 3 and 4), and a path holds at most two of them, at its ends"},
        // Two sides of 2 and 3: a path can alternate, a cycle cannot; of 2 and 4, neither can.
        {"sides of 2 and 3", build_graph(5, {{1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}}), "path", "[3, 1, 4, 2, 5]",
         "No Hamiltonian cycle; a Hamiltonian path: 3-1-4-2-5"},
        {"sides of 2 and 4", build_graph(6, {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 3}, {2, 4}, {2, 5}, {2, 6}}), "none", "[]",
         "No Hamiltonian cycle or path: every arc joins two sides, of 2 and 4 vertices, and a path through every vertex would "
         "alternate between them"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "hamiltonian");
        ASSERT_EQ(run.Error, "") << c.name;
        EXPECT_EQ(result_of(run).at("kind"), "\"" + std::string(c.kind) + "\"") << c.name;
        EXPECT_EQ(result_of(run).at("order"), c.order) << c.name;
        EXPECT_EQ(result_of(run).at("exact"), "true") << c.name;
        EXPECT_EQ(run.Sentence, c.sentence) << c.name;
    }
    auto sides = build_graph(5, {{1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}});
    EXPECT_EQ(run_on(*sides, "hamiltonian").Steps[0].Text,
              "No Hamiltonian cycle: every arc joins two sides, of 2 and 3 vertices, and a cycle through every vertex would "
              "alternate between them");
}

// A hard instance with a short limit ends promptly, without a proven answer: the search for a cycle
// has half the time, and the path it could not reach is found with the rest (a cycle may still exist,
// so not proven). Stopped at once (as Cancel stops it), nothing is found.
TEST(Hamiltonian, TimeLimitEndsTheSearch) {
    auto g = sides_and_one_arc();
    const double began = clock_seconds();
    const AlgorithmRun run = RUN_ALGORITHM(*g, "hamiltonian", RunParameters{0, 0, 0.2});
    EXPECT_LT(clock_seconds() - began, 1.0);
    EXPECT_FALSE(run.Exact);
    EXPECT_EQ(result_of(run).at("exact"), "false");
    EXPECT_EQ(result_of(run).at("kind"), "\"path\"");
    EXPECT_EQ(run.Steps[1].Text.rfind("Half the time is gone before the search for a cycle ended (the longest path it reached passes ", 0), 0u);
    EXPECT_EQ(run.Sentence.rfind("A Hamiltonian path: ", 0), 0u);

    SearchControl control;
    control.Stop = true;
    const AlgorithmRun stopped = RUN_ALGORITHM(*g, "hamiltonian", RunParameters{0, 0, 10.0, &control});
    EXPECT_FALSE(stopped.Exact);
    EXPECT_EQ(stopped.Sentence, "No Hamiltonian cycle or path found");
    EXPECT_EQ(result_of(stopped).at("order"), "[]");
}
