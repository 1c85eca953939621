#include <algorithm>
#include <numeric>
#include <optional>

#include "algorithms/search_control.h"
#include "algorithms_fixture.h"
#include "platform/system.h"

using namespace algorithms_test;

namespace {

// The shortest tour by trying every order of the vertices after 1; -1 when there is none (two
// vertices never have one: the one arc twice is no cycle).
int64_t shortest_by_brute_force(const Graph& graph) {
    const int32_t n = graph.Nb_Vertices;
    if (n == 2) return -1;
    std::vector<std::vector<std::optional<int64_t>>> cost(static_cast<size_t>(n) + 1,
                                                         std::vector<std::optional<int64_t>>(static_cast<size_t>(n) + 1));
    for (int32_t a = 1; a <= graph.Nb_Arcs; ++a) {
        const Arc& arc = graph.Arcs[a];
        const int64_t c = graph.Weighted == 1 ? arc.Weight : 1;
        cost[arc.From][arc.To] = c;
        if (graph.Oriented != 1) cost[arc.To][arc.From] = c;
    }
    std::vector<int32_t> order(static_cast<size_t>(n) - 1);
    std::iota(order.begin(), order.end(), 2);
    int64_t best = -1;
    bool found = false;
    do {
        int64_t length = 0;
        int32_t at = 1;
        bool walks = true;
        for (size_t i = 0; i <= order.size() && walks; ++i) {
            const int32_t next = i < order.size() ? order[i] : 1;
            walks = at != next && cost[at][next].has_value();
            if (walks) length += *cost[at][next], at = next;
        }
        if (walks && (!found || length < best)) best = length, found = true;
    } while (std::next_permutation(order.begin(), order.end()));
    return found ? best : -1;
}

// The graph with its weights kept but not counted, as a file's coordinates line can have it.
std::unique_ptr<Graph> unweighted(std::unique_ptr<Graph> graph) {
    graph->Weighted = 0;
    return graph;
}

// Two sides of 10 and 12 vertices, every pair across joined, and one arc within the larger side: no
// tour, and nothing short of the whole search shows it.
std::unique_ptr<Graph> sides_and_one_arc() {
    auto graph = build_graph(22, {{11, 12, 5}}, 0, 1);
    for (int32_t a = 1; a <= 10; ++a)
        for (int32_t b = 11; b <= 22; ++b) ADDARCTOGRAPH(*graph, a, b, a + b);
    return graph;
}

}  // namespace

// From 1 the first tour takes the neighbour with the fewest ways on (2, 3 and 6 have two, 2 is the
// lowest), then 6 (one way on: 4), 4; 5 is left with 3 and 4 only, so it must come next; 3 closes:
// 6 + 7 + 2 + 4 + 8 + 8 = 35. The branch and bound then finds 1-3-5-2-6-4-1: 8 + 8 + 2 + 7 + 2 + 6 =
// 33, the least of the tours, as trying them all confirms.
TEST(Tsp, HandWorkedSteps) {
    auto g = build_graph(6, {{1, 6, 7}, {4, 1, 6}, {3, 1, 8}, {1, 2, 6}, {6, 2, 7}, {3, 5, 8}, {4, 3, 8}, {4, 5, 4}, {2, 5, 2}, {4, 6, 2}}, 0, 1);
    const AlgorithmRun run = run_on(*g, "tsp");
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Look for a first tour from 1, trying first at each vertex the neighbour with the fewest ways on",
                                  "First tour, of length 35: 1-2-6-4-5-3-1",
                                  "No tour costs less than 32: every vertex takes two arcs, and with prices on the vertices a "
                                  "spanning tree and the two cheapest arcs at 1 cost that much; look for shorter tours, cheapest arc first",
                                  "Shorter tour, of length 33: 1-3-5-2-6-4-1",
                                  "No tour is shorter than 33: the search tried every way, giving up each path whose bound reached the best tour",
                                  "Shortest tour, of length 33: 1-3-5-2-6-4-1",
                              }));
    EXPECT_EQ(shortest_by_brute_force(*g), 33);
    const auto result = result_of(run);
    EXPECT_EQ(result.at("tour"), "[1, 3, 5, 2, 6, 4]");
    EXPECT_EQ(result.at("length"), "33");
    EXPECT_EQ(result.at("exact"), "true");
    const Marks& last = run.Steps.back().State;
    EXPECT_EQ(last.Vertex_Label[5], "3");      // 5 is the third on the tour
    EXPECT_EQ(last.Arc[1], ArcState::NONE);    // 1-6 is not taken
    EXPECT_EQ(last.Arc[10], ArcState::ANSWER);  // 4-6 is
}

TEST(Tsp, EdgeCases) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* sentence;
    };
    Case cases[] = {
        {"no vertices", build_graph(0, {}), "The graph has no vertices: no tour"},
        {"one vertex", build_graph(1, {{1, 1, 5}}, 0, 1), "A single vertex is a tour by itself, by convention: 1, of length 0"},
        // Two vertices: a tour would walk the one arc twice.
        {"one arc", build_graph(2, {{1, 2, 3}}, 0, 1), "No tour: 1 has only one neighbour, so no cycle passes through it"},
        {"two pieces", build_graph(6, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}), "No tour: the graph is in 2 pieces, and no tour joins them"},
        // Unweighted: every arc costs 1, whatever its weight says.
        {"unweighted", unweighted(build_graph(4, {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}, {1, 3, 9}})),
         "Shortest tour, of length 4: 1-2-3-4-1"},
        // Negative and zero weights count as they are.
        {"negative", build_graph(4, {{1, 2, -5}, {2, 3, 0}, {3, 4, -1}, {4, 1, 3}, {1, 3, -10}, {2, 4, 0}}, 0, 1),
         "Shortest tour, of length -16: 1-2-4-3-1"},
        {"loop", build_graph(3, {{1, 2, 1}, {2, 2, -50}, {2, 3, 1}, {3, 1, 1}}, 0, 1), "Shortest tour, of length 3: 1-2-3-1"},
        {"oriented", build_graph(4, {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 1, 6}, {3, 1, 1}, {2, 4, 2}}, 1, 1),
         "Shortest tour, of length 18: 1->2->3->4->1"},
        {"oriented, no way back", build_graph(3, {{1, 2}, {2, 3}, {1, 3}}, 1), "No tour: 1 has no arc in, so no cycle passes through it"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "tsp");
        ASSERT_EQ(run.Error, "") << c.name;
        EXPECT_EQ(run.Sentence, c.sentence) << c.name;
        EXPECT_EQ(result_of(run).at("exact"), "true") << c.name;
        if (c.graph->Nb_Vertices < 2) continue;
        const int64_t brute = shortest_by_brute_force(*c.graph);
        if (brute == -1) {
            EXPECT_EQ(result_of(run).at("found"), "false") << c.name;
        } else {
            EXPECT_EQ(result_of(run).at("length"), std::to_string(brute)) << c.name;
        }
    }
}

// A hard instance with a short limit ends promptly, without a proven answer; stopped at once (as
// Cancel stops it), likewise.
TEST(Tsp, TimeLimitEndsTheSearch) {
    auto g = sides_and_one_arc();
    const double began = clock_seconds();
    const AlgorithmRun run = RUN_ALGORITHM(*g, "tsp", RunParameters{0, 0, 0.02});
    EXPECT_LT(clock_seconds() - began, 1.0);
    EXPECT_FALSE(run.Exact);
    EXPECT_EQ(result_of(run).at("found"), "false");
    EXPECT_EQ(result_of(run).at("exact"), "false");
    EXPECT_EQ(run.Sentence, "No tour found");

    auto square = build_graph(4, {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}, {1, 3, 1}, {2, 4, 1}}, 0, 1);
    SearchControl control;
    control.Stop = true;
    const AlgorithmRun stopped = RUN_ALGORITHM(*square, "tsp", RunParameters{0, 0, 10.0, &control});
    EXPECT_FALSE(stopped.Exact);
    EXPECT_EQ(stopped.Sentence, "No tour found");
}
