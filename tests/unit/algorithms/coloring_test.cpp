#include <sstream>

#include "algorithms/search_control.h"
#include "algorithms_fixture.h"

using namespace algorithms_test;

namespace {

// Empty when the result colours every vertex from 1 to "colors" and no arc joins two of one colour.
std::string colouring_fault(const Graph& graph, const AlgorithmRun& run) {
    const auto result = result_of(run);
    const int32_t colours = std::stoi(result.at("colors"));
    std::vector<int32_t> colour{0};
    std::string text = result.at("color");
    for (char& c : text)
        if (c == '[' || c == ']' || c == ',') c = ' ';
    std::istringstream in(text);
    for (int32_t c; in >> c;) colour.push_back(c);
    if (static_cast<int32_t>(colour.size()) != graph.Nb_Vertices + 1) return "a colour per vertex is missing";
    for (int32_t v = 1; v <= graph.Nb_Vertices; ++v)
        if (colour[v] < 1 || colour[v] > colours) return "colour out of range at " + std::to_string(v);
    for (int32_t a = 1; a <= graph.Nb_Arcs; ++a)
        if (colour[graph.Arcs[a].From] == colour[graph.Arcs[a].To]) return "arc " + std::to_string(a) + " joins one colour";
    return "";
}

std::vector<std::string> labels(const Step& step) { return {step.State.Vertex_Label.begin() + 1, step.State.Vertex_Label.end()}; }

}  // namespace

// The triangular prism: triangles 1-3-6 and 2-4-5, joined by 1-4, 2-3 and 5-6. Every vertex has
// three neighbours, so the smallest-last order is the numbering: 1 and 2 (not joined) take colour 1,
// 3 and 4 colour 2, 5 sees 1 and 2 and takes 3, 6 sees 1, 2 and 3 and takes 4. DSATUR needs 3, and the
// triangle 1-3-6 shows that no fewer will do.
TEST(Coloring, HandWorkedSteps) {
    auto g = build_graph(6, {{1, 6}, {5, 6}, {2, 4}, {3, 2}, {2, 5}, {6, 3}, {1, 3}, {4, 5}, {1, 4}});
    const AlgorithmRun run = run_on(*g, "coloring");
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Greedy colouring, vertices in smallest-last order: 4 colours",
                                  "The search finds a colouring with 3 colours",
                                  "No colouring has fewer than 3 colours: the clique 1, 3 and 6 needs 3 different ones",
                                  "The chromatic number is 3: a proper colouring with 3 colours",
                              }));
    EXPECT_EQ(labels(run.Steps[0]), (std::vector<std::string>{"1", "1", "2", "2", "3", "4"}));
    const auto result = result_of(run);
    EXPECT_EQ(result.at("colors"), "3");
    EXPECT_EQ(result.at("color"), "[1, 1, 2, 3, 2, 3]");
    EXPECT_EQ(result.at("exact"), "true");
    EXPECT_TRUE(run.Exact);
    // The proof shows the triangle: its vertices and its arcs (1-6, 6-3 and 1-3).
    const Marks& proof = run.Steps[2].State;
    EXPECT_EQ(proof.Vertex[1], VertexState::ANSWER);
    EXPECT_EQ(proof.Vertex[2], VertexState::DONE);
    EXPECT_EQ(proof.Arc, (std::vector<ArcState>{ArcState::NONE, ArcState::ANSWER, ArcState::NONE, ArcState::NONE, ArcState::NONE,
                                                ArcState::NONE, ArcState::ANSWER, ArcState::ANSWER, ArcState::NONE, ArcState::NONE}));
    EXPECT_EQ(run.Steps.back().State.Vertex[4], VertexState::ANSWER);
    EXPECT_EQ(labels(run.Steps.back()), (std::vector<std::string>{"1", "1", "2", "3", "2", "3"}));
}

// No triangle, yet a cycle of five needs three colours: the search proves it, the clique cannot.
TEST(Coloring, OddCycleNeedsTheSearchForItsProof) {
    auto g = build_graph(5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}});
    const AlgorithmRun run = run_on(*g, "coloring");
    EXPECT_EQ(run.Steps[1].Text,
              "No colouring has fewer than 3 colours: the search tried every way to colour the piece of 1 with 2 colours, and none is proper");
    EXPECT_EQ(result_of(run).at("colors"), "3");
    EXPECT_EQ(colouring_fault(*g, run), "");
}

TEST(Coloring, EdgeCases) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* colours;
        const char* proof;  // the step before the result
    };
    Case cases[] = {
        {"one vertex", build_graph(1, {}), "1", "No arc joins two vertices: one colour is enough"},
        {"no arcs", build_graph(4, {}), "1", "No arc joins two vertices: one colour is enough"},
        {"one arc", build_graph(3, {{3, 1}}), "2", "No colouring has fewer than 2 colours: the arc 3-1 needs 2 different ones"},
        // Directions and weights do not matter: an oriented triangle still needs three.
        {"oriented, weighted", build_graph(3, {{1, 2, -4}, {2, 3, 0}, {3, 1, 9}}, 1, 1), "3",
         "No colouring has fewer than 3 colours: the clique 1, 2 and 3 needs 3 different ones"},
        // Pieces: a cycle of five beside a K4; the K4 decides, the cycle keeps its 3 colours.
        {"two pieces", build_graph(9, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {6, 7}, {6, 8}, {6, 9}, {7, 8}, {7, 9}, {8, 9}}), "4",
         "No colouring has fewer than 4 colours: the clique 6, 7, 8 and 9 needs 4 different ones"},
        // Two cycles of five: the first piece proves 3, the second needs no search of its own.
        {"two odd cycles", build_graph(10, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 6}}), "3",
         "No colouring has fewer than 3 colours: the search tried every way to colour the piece of 1 with 2 colours, and none is proper"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "coloring");
        ASSERT_EQ(run.Error, "") << c.name;
        EXPECT_EQ(result_of(run).at("colors"), c.colours) << c.name;
        EXPECT_EQ(result_of(run).at("exact"), "true") << c.name;
        EXPECT_EQ(colouring_fault(*c.graph, run), "") << c.name;
        EXPECT_EQ(run.Steps[run.Steps.size() - 2].Text, c.proof) << c.name;
    }
    auto empty = build_graph(0, {});
    const AlgorithmRun run = run_on(*empty, "coloring");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{"The graph has no vertices: no colours are needed"}));
    EXPECT_EQ(result_of(run).at("color"), "[]");
}

// A loop joins its vertex to itself: no colouring can be proper.
TEST(Coloring, LoopsAreRefused) {
    auto one = build_graph(3, {{1, 2}, {2, 2}});
    EXPECT_EQ(run_on(*one, "coloring").Error, "No proper colouring exists: 2 has a loop, and a loop joins its vertex to itself");
    auto two = build_graph(3, {{3, 3}, {1, 1}});
    EXPECT_EQ(run_on(*two, "coloring").Error, "No proper colouring exists: 1 and 3 have loops, and a loop joins its vertex to itself");
}

// Stopped at once (as Cancel stops it): the greedy colouring stands, not proven optimal.
TEST(Coloring, StoppedSearchKeepsTheGreedyColouring) {
    auto g = build_graph(6, {{1, 6}, {5, 6}, {2, 4}, {3, 2}, {2, 5}, {6, 3}, {1, 3}, {4, 5}, {1, 4}});
    SearchControl control;
    control.Stop = true;
    const AlgorithmRun run = RUN_ALGORITHM(*g, "coloring", RunParameters{0, 0, 10.0, &control});
    EXPECT_FALSE(run.Exact);
    EXPECT_EQ(result_of(run).at("exact"), "false");
    EXPECT_EQ(result_of(run).at("colors"), "4");
    EXPECT_EQ(colouring_fault(*g, run), "");
    EXPECT_EQ(run.Steps[1].Text,
              "The search is stopped: no colouring with fewer than 4 colours was found; at least 3 colours are needed (the clique 1, 3 and 6)");
    EXPECT_EQ(run.Sentence, "A proper colouring with 4 colours");
}
