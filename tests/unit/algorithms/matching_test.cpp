/*
 * Tests the "matching" run through the fixture. A hand-worked graph checks the step sentences, the
 * result fields and the marks left on arcs and vertices. A table covers empty, loop, odd-cycle,
 * oriented and weighted graphs. Random weighted graphs compare the reported weight with an
 * exhaustive search. Every result field is compared as the string result_of gives back.
 */
#include <algorithm>
#include <random>

#include "algorithms_fixture.h"
#include "support/random_graphs.h"

using namespace algorithms_test;

// Each step is one augmenting path, from the empty matching; the arcs a path takes out of the
// matching are marked rejected. 1-2, 1-3, 2-4, 3-2, 3-5, 4-6, 5-4, 5-6.
TEST(Matching, HandWorkedSteps) {
    // No weights are given, so the expected weight equals the size: 3 arcs, weight 3.
    auto g = build_graph(6, {{1, 2}, {1, 3}, {2, 4}, {3, 2}, {3, 5}, {4, 6}, {5, 4}, {5, 6}});
    const AlgorithmRun run = run_on(*g, "matching");
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run), (std::vector<std::string>{
                                  "Look for the most arcs with no end in common, starting from none",
                                  "Augment along 5-6: 1 arc matched",
                                  "Augment along 3-5-6-4: 2 arcs matched",
                                  "Augment along 1-3-5-6-4-2: 3 arcs matched",
                                  "A largest matching has 3 arcs, 1-3, 2-4 and 5-6; it is perfect",
                              }));
    const auto result = result_of(run);
    EXPECT_EQ(result.at("arcs"), "[[1, 3], [2, 4], [5, 6]]");
    EXPECT_EQ(result.at("size"), "3");
    EXPECT_EQ(result.at("weight"), "3");
    EXPECT_EQ(result.at("perfect"), "true");
    // Steps[0] holds the opening sentence, so Steps[3] is the state after the third augment. Arcs
    // are numbered from 1 in the order given to build_graph: arc 5 is 3-5 and arc 2 is 1-3.
    const Marks& third = run.Steps[3].State;
    EXPECT_EQ(third.Arc[5], ArcState::REJECTED);  // 3-5 leaves the matching
    EXPECT_EQ(third.Arc[2], ArcState::TREE);      // 1-3 joins it
    EXPECT_EQ(third.Vertex[1], VertexState::CURRENT);
    // Once the run ends, matched arcs become ANSWER, the arc taken out earlier (3-5) is back to
    // NONE, and vertex 6, covered by 5-6, is ANSWER.
    const Marks& last = run.Steps.back().State;
    EXPECT_EQ(last.Arc[2], ArcState::ANSWER);
    EXPECT_EQ(last.Arc[5], ArcState::NONE);
    EXPECT_EQ(last.Vertex[6], VertexState::ANSWER);
}

TEST(Matching, EdgeCases) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* arcs;
        const char* size;
        const char* weight;
        const char* perfect;
    };
    // The empty graph counts as perfect, since no vertex is left uncovered. A loop never counts as
    // matched, so a lone vertex with a loop is not perfect. The blossom case gives 6 + 7 + 4 = 17
    // for 1-2, 3-4 and 5-6, which beats the 15 that taking 4-5 (9) with one triangle arc (6) can
    // reach.
    Case cases[] = {
        {"no vertex", build_graph(0, {}), "[]", "0", "0", "true"},
        {"one vertex with a loop", build_graph(1, {{1, 1}}), "[]", "0", "0", "false"},
        {"odd cycle", build_graph(5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}}), "[[3, 4], [5, 1]]", "2", "2", "false"},
        {"directions ignored", build_graph(4, {{2, 1}, {3, 2}, {4, 3}}, 1), "[[2, 1], [4, 3]]", "2", "2", "true"},
        // Heaviest, not largest: 2-3 alone outweighs 1-2 with 3-4.
        {"weighted: heaviest", build_graph(4, {{1, 2, 2}, {2, 3, 5}, {3, 4, 2}}, 0, 1), "[[2, 3]]", "1", "5", "false"},
        {"weighted: negative arcs never taken", build_graph(4, {{1, 2, -1}, {2, 3, 4}, {3, 4, -2}}, 0, 1), "[[2, 3]]", "1", "4", "false"},
        {"weighted: a blossom", build_graph(6, {{1, 2, 6}, {2, 3, 6}, {3, 1, 6}, {3, 4, 7}, {4, 5, 9}, {5, 6, 4}}, 0, 1),
         "[[1, 2], [3, 4], [5, 6]]", "3", "17", "true"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AlgorithmRun run = run_on(*c.graph, "matching");
        ASSERT_EQ(run.Error, "");
        const auto result = result_of(run);
        EXPECT_EQ(result.at("arcs"), c.arcs);
        EXPECT_EQ(result.at("size"), c.size);
        EXPECT_EQ(result.at("weight"), c.weight);
        EXPECT_EQ(result.at("perfect"), c.perfect);
    }
}

// Against every matching, on small random weighted graphs (the blossom algorithm is our own).
TEST(Matching, HeaviestAgainstBruteForce) {
    // A fixed seed keeps the 300 rounds the same from one run to the next.
    std::mt19937 random(2203);
    for (int32_t round = 0; round < 300; ++round) {
        // n cycles through 2 to 9, which keeps the exhaustive search small.
        const int32_t n = 2 + round % 8;
        auto g = make_graph();
        // The arc count is drawn from 0 up to n(n-1)/2, for example 0 to 36 when n is 9, with
        // weights from -3 to 9.
        fill_random_graph(*g, random, n, std::uniform_int_distribution<int32_t>(0, n * (n - 1) / 2)(random),
                          GraphFamily{"-3 to 9", -3, 9}, 0, 1);
        // The best total over every set of arcs with no end in common.
        int64_t best = 0;
        // Indexed by vertex number, 1 to n; slot 0 is unused.
        std::vector<bool> used(static_cast<size_t>(n) + 1, false);
        // Sets are built in increasing arc number, each call going on from index a, so every set
        // is seen once. best is updated on entry, so the empty set (0) and every partial set
        // count; a negative arc can therefore never lower best.
        auto search = [&](auto&& self, int32_t a, int64_t total) -> void {
            best = std::max(best, total);
            for (int32_t b = a; b <= g->Nb_Arcs; ++b) {
                const Arc& arc = g->Arcs[b];
                // Loops are skipped, and so is any arc with an end already taken.
                if (arc.From == arc.To || used[static_cast<size_t>(arc.From)] || used[static_cast<size_t>(arc.To)]) continue;
                used[static_cast<size_t>(arc.From)] = used[static_cast<size_t>(arc.To)] = true;
                self(self, b + 1, total + arc.Weight);
                // Clearing both ends after the recursive call lets later arcs use them.
                used[static_cast<size_t>(arc.From)] = used[static_cast<size_t>(arc.To)] = false;
            }
        };
        // Arcs are numbered from 1.
        search(search, 1, 0);
        // Only the weight is compared, because different matchings can tie for the best total.
        ASSERT_EQ(result_of(run_on(*g, "matching")).at("weight"), std::to_string(best)) << "round " << round;
    }
}
