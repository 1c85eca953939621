/*
 * Checks the forest builder BUILD_COVERING_TREE with COVERING_TREE_SUMMARY, the Euler tests
 * ISEULERIAN, EULER_KIND and DIRECTED_DEGREE, and the one-step closure BUILD_CLOSURE with its
 * count CLOSURE_ARCS. The tree and the closure go into a second Graph owned by the caller and
 * overwritten by each call, so one target is reused across cases. arcs_of reads arcs back as From,
 * To, Weight triples in slot order, the order the builders wrote them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphlib/closure.h"
#include "graphlib/kruskal.h"
#include "support/graph_builder.h"

namespace {
// Reads slots 1 to Nb_Arcs; slot 0 is skipped.
std::vector<std::vector<int32_t>> arcs_of(const Graph& g) {
    std::vector<std::vector<int32_t>> arcs;
    for (int a = 1; a <= g.Nb_Arcs; ++a) arcs.push_back({g.Arcs[a].From, g.Arcs[a].To, g.Arcs[a].Weight});
    return arcs;
}
using Arcs = std::vector<std::vector<int32_t>>;
}  // namespace

TEST(CoveringTree, Cases) {
    // tree lists the expected arcs in the order they are taken: rising weight, equal weights in
    // list order, each arc kept with its own direction.
    struct Case {
        const char* name;
        int32_t vertices;
        std::initializer_list<ArcPlan> arcs;
        Arcs tree;
    } cases[] = {
        {"triangle keeps the two lightest", 3, {{1, 2, 3}, {2, 3, 1}, {1, 3, 2}}, {{2, 3, 1}, {1, 3, 2}}},
        {"equal weights keep list order", 3, {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}}, {{1, 2, 1}, {2, 3, 1}}},
        {"forest of two components", 4, {{1, 2, 4}, {3, 4, 2}}, {{3, 4, 2}, {1, 2, 4}}},
        {"a loop is never taken", 2, {{1, 1, 1}, {1, 2, 2}}, {{1, 2, 2}}},
        {"nor a loop beside a heavy edge", 2, {{1, 2, 100}, {1, 1, 101}}, {{1, 2, 100}}},
        {"a tree path of 200 or more still joins its ends", 3, {{1, 2, 100}, {2, 3, 100}, {1, 3, 300}},
         {{1, 2, 100}, {2, 3, 100}}},
        {"a tree path below 200 joins its ends", 3, {{1, 2, 99}, {2, 3, 100}, {1, 3, 300}}, {{1, 2, 99}, {2, 3, 100}}},
        {"the square keeps its three lightest sides", 4, {{1, 2, 60}, {2, 3, 70}, {3, 4, 80}, {1, 4, 90}},
         {{1, 2, 60}, {2, 3, 70}, {3, 4, 80}}},
        {"every weight 150 or more", 4, {{1, 2, 150}, {2, 3, 160}, {3, 4, 170}, {1, 4, 180}},
         {{1, 2, 150}, {2, 3, 160}, {3, 4, 170}}},
        {"a negative weight leaves no vertex out", 3, {{1, 2, -5}, {2, 3, 3}, {1, 3, 1}}, {{1, 2, -5}, {1, 3, 1}}},
        {"directions are ignored", 3, {{2, 1, 4}, {3, 2, 1}, {3, 1, 9}}, {{3, 2, 1}, {2, 1, 4}}},
    };
    // One tree graph serves every case, so each BUILD_COVERING_TREE must replace what the previous
    // case left.
    auto tree = make_graph();
    for (const Case& c : cases) {
        auto g = build_graph(c.vertices, c.arcs, 0, 1);
        BUILD_COVERING_TREE(*g, *tree);
        EXPECT_EQ(arcs_of(*tree), c.tree) << c.name;
        EXPECT_EQ(tree->Oriented, 0) << c.name;
        EXPECT_EQ(tree->Weighted, 1) << c.name;
        // Every vertex is copied into the tree, even one that no tree arc reaches.
        EXPECT_EQ(tree->Nb_Vertices, c.vertices) << c.name;
    }
}

TEST(CoveringTree, SummaryGivesTheWeightAndTheNumberOfTrees) {
    struct Case {
        const char* name;
        int32_t vertices;
        std::initializer_list<ArcPlan> arcs;
        // 64-bit: two arcs of 2147483647 sum to 4294967294.
        int64_t weight;
        // Pieces of the forest: a vertex without arcs is one, and an empty graph has none.
        int32_t trees;
    } cases[] = {
        {"one tree", 4, {{1, 2, 60}, {2, 3, 70}, {3, 4, 80}, {1, 4, 90}}, 210, 1},
        {"two pieces", 4, {{1, 2, 4}, {3, 4, 2}}, 6, 2},
        {"a vertex without arcs is a tree", 3, {{1, 2, -7}}, -7, 2},
        {"no vertices", 0, {}, 0, 0},
        {"weights beyond 32 bits", 3, {{1, 2, 2147483647}, {2, 3, 2147483647}}, 4294967294, 1},
    };
    auto tree = make_graph();
    for (const Case& c : cases) {
        auto g = build_graph(c.vertices, c.arcs, 0, 1);
        BUILD_COVERING_TREE(*g, *tree);
        const TreeSummary summary = COVERING_TREE_SUMMARY(*tree);
        EXPECT_EQ(summary.Weight, c.weight) << c.name;
        EXPECT_EQ(summary.Trees, c.trees) << c.name;
    }
}

TEST(CoveringTree, CopiesVerticesAndLeavesTheGraphAlone) {
    // The source is oriented and unweighted; the tree still comes out unoriented and weighted, and
    // the source keeps its flags.
    auto g = build_graph(3, {{1, 2}, {2, 3}}, 1, 0);
    g->Vertices[2].Value = "mid";
    auto tree = make_graph();
    BUILD_COVERING_TREE(*g, *tree);
    EXPECT_EQ(g->Oriented, 1);
    EXPECT_EQ(tree->Oriented, 0);
    EXPECT_EQ(tree->Weighted, 1);
    EXPECT_EQ(tree->Vertices[2].Value, "mid");
    // Positions, IDs and values are copied from the source vertices.
    EXPECT_EQ(tree->Vertices[3].X, 30);
    EXPECT_EQ(tree->Vertices[3].Y, 60);
    EXPECT_EQ(tree->Vertices[3].ID, 3);
    EXPECT_EQ(tree->Vertices[3].Floyd_Pred[1], 2);  // the final tree's table
}

TEST(CoveringTree, EmptyGraphGivesEmptyTree) {
    auto big = build_graph(5, {{1, 2}});
    auto tree = make_graph();
    // Filling the tree from a 5-vertex graph first shows that an empty source clears the count and
    // arcs left there.
    BUILD_COVERING_TREE(*big, *tree);
    auto empty = make_graph();
    BUILD_COVERING_TREE(*empty, *tree);
    EXPECT_EQ(tree->Nb_Vertices, 0);
    EXPECT_EQ(tree->Nb_Arcs, 0);
}

// YES exactly when a trail passes every arc once and no vertex lacks arcs; the trail's kind besides.
TEST(Euler, TrailRule) {
    // EULER_KIND looks at degrees only, so a triangle beside an isolated vertex is a CIRCUIT yet
    // not Eulerian, and an empty graph is both.
    const EulerKind CIRCUIT = EulerKind::CIRCUIT, PATH = EulerKind::PATH, NONE = EulerKind::NONE;
    struct Case {
        const char* name;
        int32_t vertices;
        std::initializer_list<ArcPlan> arcs;
        int32_t oriented;
        int32_t eulerian;
        // An unoriented loop adds two to its vertex's degree; an oriented PATH needs one vertex
        // with one more arc out than in, as vertex 3 in the detour case, out 2 and in 1.
        EulerKind kind;
    } cases[] = {
        {"triangle", 3, {{1, 2}, {2, 3}, {3, 1}}, 0, 1, CIRCUIT},
        {"path", 3, {{1, 2}, {2, 3}}, 0, 1, PATH},
        {"star", 4, {{1, 2}, {1, 3}, {1, 4}}, 0, 0, NONE},
        {"two triangles are two pieces", 6, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}, 0, 0, NONE},
        {"triangle and isolated vertex", 4, {{1, 2}, {2, 3}, {3, 1}}, 0, 0, CIRCUIT},
        {"a loop adds two", 1, {{1, 1}}, 0, 1, CIRCUIT},
        {"a loop on a path's end", 2, {{1, 2}, {2, 2}}, 0, 1, PATH},
        {"oriented cycle", 3, {{1, 2}, {2, 3}, {3, 1}}, 1, 1, CIRCUIT},
        {"oriented path", 3, {{1, 2}, {2, 3}}, 1, 1, PATH},
        {"oriented, two arcs into one vertex", 3, {{1, 2}, {3, 2}}, 1, 0, NONE},
        {"oriented, two arcs out of one vertex", 3, {{2, 1}, {2, 3}}, 1, 0, NONE},
        {"oriented, out by two", 4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}}, 1, 0, NONE},
        {"oriented loop", 1, {{1, 1}}, 1, 1, CIRCUIT},
        {"oriented cycle and a detour", 4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 1}}, 1, 1, PATH},
        {"oriented bow tie", 5, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 3}}, 1, 1, CIRCUIT},
        {"vertices without arcs", 2, {}, 0, 0, CIRCUIT},
        {"empty graph", 0, {}, 0, 1, CIRCUIT},
    };
    for (const Case& c : cases) {
        auto g = build_graph(c.vertices, c.arcs, c.oriented);
        EXPECT_EQ(ISEULERIAN(*g), c.eulerian) << c.name;
        EXPECT_EQ(EULER_KIND(*g), c.kind) << c.name;
    }
}

TEST(Euler, DirectedDegreesCountArcsOutAndIn) {
    auto g = build_graph(4, {{1, 2}, {3, 2}, {2, 2}, {2, 4}}, 1);
    // Vertex 2 has 2→2 and 2→4 out, and 1→2, 3→2 and 2→2 in: the loop counts once each way.
    const DirectedDegree degree = DIRECTED_DEGREE(*g, 2);
    EXPECT_EQ(degree.Out, 2);
    EXPECT_EQ(degree.In, 3);
}

TEST(Closure, AddsOneCompositionStep) {
    auto closure = make_graph();
    auto path = build_graph(4, {{1, 2}, {2, 3}, {3, 4}});
    // One step adds an arc for each pair two arcs apart and not yet adjacent, here 1–3 and 2–4 but
    // not 1–4; new arcs follow the existing ones with weight 1.
    BUILD_CLOSURE(*path, *closure);
    EXPECT_EQ(arcs_of(*closure), (Arcs{{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {1, 3, 1}, {2, 4, 1}}));
    EXPECT_EQ(closure->Weighted, 0);
    EXPECT_EQ(path->Adjacent[2][1], 1);  // the graph's adjacency was rebuilt

    auto triangle = build_graph(3, {{1, 2}, {2, 3}, {3, 1}});
    BUILD_CLOSURE(*triangle, *closure);
    // In a triangle every pair is already adjacent, so nothing is added.
    EXPECT_EQ(closure->Nb_Arcs, 3);
}

TEST(Closure, OrientedArcsRunFromThePathsStartToItsEnd) {
    auto closure = make_graph();
    auto g = build_graph(3, {{1, 2}, {2, 3}}, 1);
    BUILD_CLOSURE(*g, *closure);
    // Only 1→3 follows the arcs' direction; 3→1 would go against both.
    EXPECT_EQ(arcs_of(*closure), (Arcs{{1, 2, 1}, {2, 3, 1}, {1, 3, 1}}));
    EXPECT_EQ(closure->Oriented, 1);
}

TEST(Closure, CountsTheArcsTheWholeStepNeeds) {
    // A chain of 120 vertices: 119 arcs, and 118 pairs two arcs apart.
    auto chain = build_graph(120, {});
    for (int32_t v = 1; v < 120; ++v) ADDARCTOGRAPH(*chain, v, v + 1, 1);
    ClosureArcs added;
    CLOSURE_ARCS(*chain, added);
    // Needed is existing plus new arcs, 119 + 118 = 237; Count is the new arcs that fit under the
    // 200-arc limit, 200 - 119 = 81.
    EXPECT_EQ(added.Needed, 237);
    EXPECT_EQ(added.Count, 81);

    auto triangle = build_graph(3, {{1, 2}, {2, 3}, {3, 1}});
    CLOSURE_ARCS(*triangle, added);
    // With nothing new due, Needed is just the 3 existing arcs.
    EXPECT_EQ(added.Needed, 3);
    EXPECT_EQ(added.Count, 0);
}

TEST(Closure, AFullGraphStaysAsItIs) {
    auto g = build_graph(21, {});
    // Pairs a < b over 21 vertices number 210, so filling stops at 200 arcs.
    for (int a = 1; a <= 21 && g->Nb_Arcs < 200; ++a)
        for (int b = a + 1; b <= 21 && g->Nb_Arcs < 200; ++b) ADDARCTOGRAPH(*g, a, b, 1);
    ASSERT_EQ(g->Nb_Arcs, 200);
    auto closure = make_graph();
    BUILD_CLOSURE(*g, *closure);
    // With no room for another arc, the closure holds the same arcs unchanged.
    EXPECT_EQ(arcs_of(*closure), arcs_of(*g));
}
