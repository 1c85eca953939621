#include <sstream>

#include "algorithms/search_control.h"
#include "algorithms_fixture.h"
#include "platform/system.h"

using namespace algorithms_test;

namespace {

std::vector<int32_t> numbers_of(std::string text) {
    for (char& c : text)
        if (c == '[' || c == ']' || c == ',') c = ' ';
    std::istringstream in(text);
    std::vector<int32_t> numbers;
    for (int32_t v; in >> v;) numbers.push_back(v);
    return numbers;
}

// Empty when the result's vertices are no two of them joined, and as many as "size" says.
std::string set_fault(const Graph& graph, const AlgorithmRun& run) {
    const std::vector<int32_t> set = numbers_of(result_of(run).at("vertices"));
    if (std::to_string(set.size()) != result_of(run).at("size")) return "the size is not the count";
    for (int32_t a = 1; a <= graph.Nb_Arcs; ++a) {
        const Arc& arc = graph.Arcs[a];
        const bool from = std::find(set.begin(), set.end(), arc.From) != set.end();
        const bool to = std::find(set.begin(), set.end(), arc.To) != set.end();
        if (from && to && arc.From != arc.To) return "arc " + std::to_string(a) + " joins two of the set";
    }
    return "";
}

// The circulant graph of 100 vertices, each joined to the ones 1 and 4 further round: 200 arcs, no
// triangle, and many sets nearly as large as the largest (40).
std::unique_ptr<Graph> circulant() {
    auto graph = build_graph(100, {});
    for (int32_t v = 1; v <= 100; ++v) {
        ADDARCTOGRAPH(*graph, v, v % 100 + 1, 1);
        ADDARCTOGRAPH(*graph, v, (v + 3) % 100 + 1, 1);
    }
    return graph;
}

}  // namespace

// A cycle 1-2-5-7-3-1 with 6 joined to 5 and 7, and 4 alone. The greedy takes 4 (no neighbour), then
// 1 (the lowest of two neighbours), leaving 2 and 3 out, then 5 of the triangle 5-6-7. Taking 2 and 3
// instead leaves room for 6. The vertices split into the cliques {4}, {1, 2}, {3, 7} and {5, 6}: no
// set holds more than 4.
TEST(IndependentSet, HandWorkedSteps) {
    auto g = build_graph(7, {{1, 3}, {5, 7}, {6, 7}, {1, 2}, {7, 3}, {6, 5}, {5, 2}});
    const AlgorithmRun run = run_on(*g, "independent-set");
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Greedy: take a vertex of fewest neighbours, leave out its neighbours, and repeat: 1, 4 and 5 (3 vertices)",
                                  "A larger independent set: 2, 3, 4 and 6 (4 vertices)",
                                  "No independent set has more than 4 vertices: the vertices split into 4 cliques, and an independent "
                                  "set holds at most one vertex of each",
                                  "A largest independent set: 2, 3, 4 and 6 (4 vertices)",
                              }));
    EXPECT_EQ(result_of(run).at("vertices"), "[2, 3, 4, 6]");
    EXPECT_EQ(result_of(run).at("exact"), "true");
    EXPECT_EQ(run.Steps[0].State.Vertex[5], VertexState::ANSWER);
    EXPECT_EQ(run.Steps.back().State.Vertex[5], VertexState::UNSEEN);
    EXPECT_EQ(run.Steps.back().State.Vertex[6], VertexState::ANSWER);
}

TEST(IndependentSet, EdgeCases) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* vertices;
    };
    Case cases[] = {
        {"one vertex", build_graph(1, {}), "[1]"},
        {"no arcs", build_graph(3, {}), "[1, 2, 3]"},
        // A loop joins no two vertices: its vertex may be taken.
        {"loop", build_graph(2, {{1, 1}, {1, 2}}), "[1]"},
        {"oriented path", build_graph(4, {{2, 1}, {2, 3}, {4, 3}}, 1), "[1, 3]"},
        // Two sides of 2 and 3, all joined: the larger side.
        {"two sides", build_graph(5, {{1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}}), "[3, 4, 5]"},
        // Pieces: a cycle of five (2) and a triangle (1).
        {"pieces", build_graph(8, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {6, 7}, {7, 8}, {8, 6}}), "[1, 3, 6]"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "independent-set");
        ASSERT_EQ(run.Error, "") << c.name;
        EXPECT_EQ(result_of(run).at("vertices"), c.vertices) << c.name;
        EXPECT_EQ(result_of(run).at("exact"), "true") << c.name;
        EXPECT_EQ(set_fault(*c.graph, run), "") << c.name;
    }
    // A cycle of five splits into no fewer than 3 cliques, yet holds no 3 vertices apart: the search says so.
    auto cycle = build_graph(5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}});
    EXPECT_EQ(run_on(*cycle, "independent-set").Steps[1].Text,
              "The search examined every choice: no independent set has more than 2 vertices");
    auto empty = build_graph(0, {});
    EXPECT_EQ(result_of(run_on(*empty, "independent-set")).at("size"), "0");
}

// A hard instance with a short limit ends promptly, with a set not proven the largest.
TEST(IndependentSet, TimeLimitEndsTheSearch) {
    auto g = circulant();
    const double began = clock_seconds();
    const AlgorithmRun run = RUN_ALGORITHM(*g, "independent-set", RunParameters{0, 0, 0.02});
    EXPECT_LT(clock_seconds() - began, 1.0);
    EXPECT_FALSE(run.Exact);
    EXPECT_EQ(result_of(run).at("exact"), "false");
    EXPECT_EQ(set_fault(*g, run), "");
    EXPECT_EQ(run.Steps[run.Steps.size() - 2].Text.rfind("The time limit is reached: no independent set larger than ", 0), 0u);

    SearchControl control;
    control.Stop = true;
    const AlgorithmRun stopped = RUN_ALGORITHM(*g, "independent-set", RunParameters{0, 0, 10.0, &control});
    EXPECT_FALSE(stopped.Exact);
    EXPECT_EQ(set_fault(*g, stopped), "");
    EXPECT_EQ(stopped.Steps[stopped.Steps.size() - 2].Text.rfind("The search is stopped", 0), 0u);
}
