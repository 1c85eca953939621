/*
 * Tests the "euler-trail" algorithm through the fixture's run_on, checking its step sentences, the
 * result's "kind", "trail" and "reason" fields, and the marks each step leaves. Two helpers check
 * the result against the graph on their own terms. trail_of reads the vertex numbers out of the
 * result's trail text. trail_fault replays the trail arc by arc, checks that every arc is used
 * exactly once, and checks that the last step's labels number the arcs in walking order. The cases
 * are a hand-traced Fleury choice, small shapes, graphs with no trail, the largest allowed graph,
 * and random walks compared against EULER_KIND.
 */
#include <cctype>
#include <random>

#include "algorithms_fixture.h"
#include "graphlib/closure.h"

using namespace algorithms_test;

namespace {

// The trail's vertices from the result's JSON text.
std::vector<int32_t> trail_of(const AlgorithmRun& run) {
    std::vector<int32_t> trail;
    // The text is a JSON array such as "[1, 2, 3, 1]". Each maximal run of digits becomes one
    // vertex, and any other character counts as a separator, so a minus sign would be dropped.
    const std::string text = result_of(run).at("trail");
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        trail.push_back(std::stoi(text.substr(i, end - i)));
        i = end;
    }
    return trail;
}

// Empty when the trail walks every arc of the graph once, along its direction when oriented, and
// the last step numbers the arcs in that order; else what is wrong.
std::string trail_fault(const Graph& graph, const AlgorithmRun& run) {
    const std::vector<int32_t> trail = trail_of(run);
    // A trail over Nb_Arcs arcs visits one vertex more than it has arcs. In HandWorkedSteps, 6
    // arcs give 7 vertices.
    if (trail.size() != static_cast<size_t>(graph.Nb_Arcs) + 1) return "the trail does not hold every arc";
    // Indexed by arc slot, which starts at 1, so slot 0 is never used.
    std::vector<bool> walked(static_cast<size_t>(graph.Nb_Arcs) + 1, false);
    // The final step carries the arc labels; the run must have at least one step.
    const Marks& last = run.Steps.back().State;
    for (size_t i = 0; i + 1 < trail.size(); ++i) {
        int32_t found = 0;
        // Takes the lowest-numbered unwalked slot that fits this pair, and stops as soon as one is
        // found.
        for (int32_t slot = 1; slot <= graph.Nb_Arcs && found == 0; ++slot) {
            const Arc& arc = graph.Arcs[slot];
            const bool along = arc.From == trail[i] && arc.To == trail[i + 1];
            // An unoriented arc may be walked either way; an oriented one (Oriented == 1) only
            // from From to To. A loop matches when both ends of the pair are the same vertex.
            const bool against = graph.Oriented != 1 && arc.To == trail[i] && arc.From == trail[i + 1];
            if (!walked[static_cast<size_t>(slot)] && (along || against)) found = slot;
        }
        if (found == 0) return "no arc left from " + std::to_string(trail[i]) + " to " + std::to_string(trail[i + 1]);
        walked[static_cast<size_t>(found)] = true;
        // The arc walked at position i must be labelled i+1, so the first arc walked reads "1".
        if (last.Arc_Label[static_cast<size_t>(found)] != std::to_string(i + 1))
            return "arc " + std::to_string(found) + " misnumbered";
    }
    return "";
}

}  // namespace

// Fleury's rule: at 3 the arc back to 1 would leave 4 and 5 cut off, so it waits.
TEST(EulerTrail, HandWorkedSteps) {
    // Two triangles that share 3: 1-2-3-1 and 3-4-5-3.
    auto g = build_graph(5, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 3}});
    const AlgorithmRun run = run_on(*g, "euler-trail");
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(sentences(run),
              (std::vector<std::string>{
                  "Start at 1, the lowest vertex with an arc: every vertex has an even number of arc ends, so the trail closes",
                  "Walk 1-2 as arc 1",
                  "Walk 2-3 as arc 2",
                  "Walk 3-4 as arc 3; 3-1 must wait: taking it now would cut off arcs not yet walked",
                  "Walk 4-5 as arc 4",
                  "Walk 5-3 as arc 5",
                  "Walk 3-1 as arc 6",
                  "Euler circuit of 6 arcs: 1-2-3-4-5-3-1",
              }));
    const auto result = result_of(run);
    EXPECT_EQ(result.at("kind"), "\"circuit\"");
    EXPECT_EQ(result.at("trail"), "[1, 2, 3, 4, 5, 3, 1]");
    // Steps[3] is the fourth sentence, "Walk 3-4 as arc 3; 3-1 must wait". Arc 3 in the list is
    // 3-1.
    const Marks& waiting = run.Steps[3].State;
    EXPECT_EQ(waiting.Arc[3], ArcState::REJECTED);  // 3-1, for this step only
    // The rejection is cleared on the next step, so later steps show 3-1 as unmarked again.
    EXPECT_EQ(run.Steps[4].State.Arc[3], ArcState::NONE);
    // Arc 4 is 3-4, the third arc walked. Vertex 4 is where the trail now stands.
    EXPECT_EQ(waiting.Arc_Label[4], "3");
    EXPECT_EQ(waiting.Vertex[4], VertexState::CURRENT);
    EXPECT_EQ(trail_fault(*g, run), "");
}

TEST(EulerTrail, Trails) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* kind;
        const char* trail;
    };
    // In the unoriented path, 1 and 3 have the odd degrees and the trail starts at 1, not at the
    // first listed arc. In the oriented path, 2 has one arc out and none in. A loop gives its
    // vertex two arc ends, so a loop alone closes a circuit.
    Case cases[] = {
        {"a loop alone", build_graph(1, {{1, 1}}), "\"circuit\"", "[1, 1]"},
        {"unoriented path from the lower odd vertex", build_graph(3, {{3, 2}, {2, 1}}), "\"path\"", "[1, 2, 3]"},
        {"oriented path from the vertex with more out", build_graph(3, {{2, 1}, {1, 3}}, 1), "\"path\"", "[2, 1, 3]"},
        {"oriented circuit", build_graph(3, {{1, 2}, {2, 3}, {3, 1}}, 1), "\"circuit\"", "[1, 2, 3, 1]"},
        {"vertices without arcs do not matter", build_graph(4, {{2, 3}}), "\"path\"", "[2, 3]"},
        {"a loop on the way", build_graph(2, {{1, 2}, {2, 2}}), "\"path\"", "[1, 2, 2]"},
    };
    // Each case checks the exact kind and trail text, then replays the trail against the graph.
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "euler-trail");
        ASSERT_EQ(run.Error, "") << c.name;
        EXPECT_EQ(result_of(run).at("kind"), c.kind) << c.name;
        EXPECT_EQ(result_of(run).at("trail"), c.trail) << c.name;
        EXPECT_EQ(trail_fault(*c.graph, run), "") << c.name;
    }
}

TEST(EulerTrail, NoTrailSaysWhy) {
    struct Case {
        const char* name;
        std::unique_ptr<Graph> graph;
        const char* reason;
    };
    // In the star, 1 has 3 arc ends and each leaf has 1, so all four vertices are odd.
    Case cases[] = {
        {"no vertices", build_graph(0, {}), "The graph has no arcs"},
        {"no arcs", build_graph(3, {}), "The graph has no arcs"},
        {"two pieces", build_graph(4, {{1, 2}, {3, 4}}),
         "The arcs lie in 2 separate pieces: no trail can pass from one to another"},
        {"a star", build_graph(4, {{1, 2}, {1, 3}, {1, 4}}),
         "4 vertices have an odd number of arc ends (1, 2, 3 and 4); a trail allows 0 or 2"},
        {"oriented, out of balance", build_graph(3, {{1, 2}, {1, 3}}, 1),
         "Arcs in and out do not balance: 1 has 2 out and 0 in, 2 has 0 out and 1 in, 3 has 0 out and 1 in; a trail allows only "
         "its "
         "start one more out and its end one more in"},
    };
    for (const Case& c : cases) {
        const AlgorithmRun run = run_on(*c.graph, "euler-trail");
        ASSERT_EQ(run.Error, "") << c.name;
        const auto result = result_of(run);
        EXPECT_EQ(result.at("kind"), "\"none\"") << c.name;
        EXPECT_EQ(result.at("reason"), "\"" + std::string(c.reason) + "\"") << c.name;
        EXPECT_EQ(result.count("trail"), 0u) << c.name;
        // When there is no trail, the run is a single step that gives the reason.
        ASSERT_EQ(run.Steps.size(), 1u) << c.name;
    }
    // The vertices at fault are marked with what is wrong with them.
    auto star = build_graph(4, {{1, 2}, {1, 3}, {1, 4}});
    const AlgorithmRun star_run = run_on(*star, "euler-trail");
    const Marks& marks = star_run.Steps.back().State;
    // Vertex 1, with 3 arc ends, is marked and labelled with its count.
    EXPECT_EQ(marks.Vertex[1], VertexState::CURRENT);
    EXPECT_EQ(marks.Vertex_Label[1], "3");
}

TEST(EulerTrail, LargestCircuit) {
    // The ring of 150 and the ring 1-3-5-...-99-1 on top: every degree even, 200 arcs. From 3 the
    // trail takes 3-1 first: 1 still has arcs left, so nothing is cut off.
    auto g = build_graph(MAX_VERTEX, {});
    // The ring joins v to v % MAX_VERTEX + 1, so the last arc runs from MAX_VERTEX back to 1.
    for (int32_t v = 1; v <= MAX_VERTEX; ++v) ADDARCTOGRAPH(*g, v, v % MAX_VERTEX + 1, 1);
    // v = 1, 3, ..., 97 adds 49 arcs, and 99-1 below closes the inner ring with a 50th. The odd
    // vertices up to 99 reach degree 4 and the rest stay at 2.
    for (int32_t v = 1; v <= 97; v += 2) ADDARCTOGRAPH(*g, v, v + 2, 1);
    ADDARCTOGRAPH(*g, 99, 1, 1);
    ASSERT_EQ(g->Nb_Arcs, MAX_ARC);
    const AlgorithmRun run = run_on(*g, "euler-trail");
    EXPECT_EQ(result_of(run).at("kind"), "\"circuit\"");
    EXPECT_EQ(trail_fault(*g, run), "");
    // The count is one start step, one step per arc and one summary, as in HandWorkedSteps with 6
    // + 2 = 8.
    EXPECT_EQ(run.Steps.size(), static_cast<size_t>(MAX_ARC) + 2);
    // A long trail is shortened in the sentence with "..." between its first vertices and its end.
    EXPECT_EQ(run.Sentence, "Euler circuit of 200 arcs: 1-2-3-1-99-97-95-93-91-89-...-150-1");
}

// Whatever the graph, the run finds the trail EULER_KIND says there is. Random walks make graphs
// that have one (a walk that comes back closes a circuit), with loops and dead ends on the way.
TEST(EulerTrail, AgreesWithEulerKindOnRandomWalks) {
    // A fixed seed makes every round reproducible.
    std::mt19937 random(21);
    for (int32_t round = 0; round < 300; ++round) {
        // Every third round uses at most 8 vertices, so small graphs with many repeated arcs and
        // loops come up often.
        const int32_t n = std::uniform_int_distribution<int32_t>(1, round % 3 == 0 ? 8 : 40)(random);
        // Rounds alternate between unoriented and oriented graphs.
        auto g = build_graph(n, {}, round % 2);
        std::uniform_int_distribution<int32_t> vertex(1, n);
        int32_t at = vertex(random);
        for (int32_t step = 0; step < 3 * n && g->Nb_Arcs < MAX_ARC; ++step) {
            const int32_t next = vertex(random);
            const int32_t before = g->Nb_Arcs;
            ADDARCTOGRAPH(*g, at, next, 1);
            // When the arc is not added, Nb_Arcs is unchanged and the walk stays at `at`, so the
            // added arcs always chain into one walk.
            if (g->Nb_Arcs > before) at = next;
        }
        const AlgorithmRun run = run_on(*g, "euler-trail");
        // A graph with no arcs is expected to give "none" without asking EULER_KIND, as in the "no
        // arcs" case of NoTrailSaysWhy.
        const EulerKind kind = g->Nb_Arcs == 0 ? EulerKind::NONE : EULER_KIND(*g);
        const char* want = kind == EulerKind::CIRCUIT ? "\"circuit\"" : kind == EulerKind::PATH ? "\"path\"" : "\"none\"";
        ASSERT_EQ(result_of(run).at("kind"), want) << "round " << round;
        if (kind != EulerKind::NONE) {
            ASSERT_EQ(trail_fault(*g, run), "") << "round " << round;
        }
    }
}
