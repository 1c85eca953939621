// The program's covering tree, closure and Floyd table against the literal reference, on many
// seeded random graphs: every arc in order, every flag and count, every table entry, and the
// matrices the reference leaves behind. The reference's shortest paths and covering tree are wrong
// where a walk costs 200 or more, a weight is negative, or a loop enters the tree; wherever its answer
// is right, ours must be the very same, and each family must give cases where it is. (Whether ours is
// right everywhere is judged by NetworkX: tests/tool/networkx_answers.py.)
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <sstream>

#include "graphlib/closure.h"
#include "graphlib/floyd.h"
#include "graphlib/kruskal.h"
#include "reference.h"
#include "support/random_graphs.h"

namespace {

// The reference runs Floyd after every arc it accepts; under the sanitizers that is slow enough that
// fewer graphs are compared there (the plain build compares them all).
#if defined(__SANITIZE_ADDRESS__)
constexpr int ROUNDS_SCALE = 5;
#else
constexpr int ROUNDS_SCALE = 1;
#endif

// The first difference between two graphs, or "" when they are identical in every field.
std::string difference(const Graph& a, const Graph& b) {
    std::ostringstream out;
    if (a.Nb_Vertices != b.Nb_Vertices) out << "Nb_Vertices " << a.Nb_Vertices << " vs " << b.Nb_Vertices;
    else if (a.Nb_Arcs != b.Nb_Arcs) out << "Nb_Arcs " << a.Nb_Arcs << " vs " << b.Nb_Arcs;
    else if (a.Oriented != b.Oriented) out << "Oriented";
    else if (a.Weighted != b.Weighted) out << "Weighted";
    if (!out.str().empty()) return out.str();
    for (int i = 0; i <= MAX_ARC; ++i) {
        const Arc &x = a.Arcs[i], &y = b.Arcs[i];
        if (x.From != y.From || x.To != y.To || x.Weight != y.Weight) {
            out << "arc " << i << ": " << x.From << "-" << x.To << " (" << x.Weight << ") vs " << y.From << "-"
                << y.To << " (" << y.Weight << ")";
            return out.str();
        }
    }
    for (int v = 0; v <= MAX_VERTEX; ++v) {
        const Vertex &x = a.Vertices[v], &y = b.Vertices[v];
        if (x.X != y.X || x.Y != y.Y || x.ID != y.ID || x.Value != y.Value) {
            out << "vertex " << v;
            return out.str();
        }
        for (int u = 0; u <= MAX_VERTEX; ++u)
            if (x.Floyd_Pred[u] != y.Floyd_Pred[u]) {
                out << "Floyd_Pred of " << v << " for " << u << ": " << x.Floyd_Pred[u] << " vs " << y.Floyd_Pred[u];
                return out.str();
            }
    }
    for (int e = 0; e <= MAX_VERTEX; ++e)
        for (int s = 0; s <= MAX_VERTEX; ++s) {
            if (a.Adjacent[e][s] != b.Adjacent[e][s]) {
                out << "Adjacent " << e << "," << s;
                return out.str();
            }
            if (a.Weights[e][s] != b.Weights[e][s]) {
                out << "Weights " << e << "," << s;
                return out.str();
            }
            if (a.Product[e][s] != b.Product[e][s]) {
                out << "Product " << e << "," << s;
                return out.str();
            }
        }
    for (int r = 0; r <= MAX_ARC; ++r)
        for (int v = 0; v <= MAX_VERTEX; ++v)
            if (a.Incident[r][v] != b.Incident[r][v]) {
                out << "Incident " << r << "," << v;
                return out.str();
            }
    return "";
}

const GraphFamily FAMILIES[] = {
    {"weights 1 to 99", 1, 99},      {"weights 1 to 500", 1, 500}, {"weights -5 to 99", -5, 99},
    {"weights 0 to 200", 0, 200},    {"weights 0 to 3", 0, 3},     {"weights 150 to 250", 150, 250},
    {"large weights", -2000000000, 2000000000},
};

// Sizes up to the capacities, including empty and single-vertex graphs.
struct Size {
    int32_t vertices;
    int32_t arcs;
};
Size random_size(std::mt19937& random, int round) {
    if (round % 10 == 0) return {150, 200};
    if (round % 10 == 1) return {static_cast<int32_t>(round % 3), 5};
    std::uniform_int_distribution<int32_t> vertices(1, 150), arcs(0, 200);
    return {vertices(random), arcs(random)};
}

}  // namespace

// The reference's tree is a true minimum spanning forest: no loop, as many arcs as one (a cycle adds
// arcs, a vertex left out takes some away) and the least weight, which ours has.
bool reference_tree_is_right(const Graph& ref_tree, const Graph& tree) {
    for (int32_t a = 1; a <= ref_tree.Nb_Arcs; ++a)
        if (ref_tree.Arcs[a].From == ref_tree.Arcs[a].To) return false;
    return ref_tree.Nb_Arcs == tree.Nb_Arcs &&
           COVERING_TREE_SUMMARY(ref_tree).Weight == COVERING_TREE_SUMMARY(tree).Weight;
}

// The reference's table is right when no cost is negative and every walk it should find (closed ones
// included) costs less than its limit of 200.
bool reference_floyd_is_right(const Graph& graph, const FloydDistances& distances) {
    for (int32_t a = 1; a <= graph.Nb_Arcs && graph.Weighted == 1; ++a)
        if (graph.Arcs[a].Weight < 0) return false;
    for (int32_t e = 1; e <= graph.Nb_Vertices; ++e)
        for (int32_t s = 1; s <= graph.Nb_Vertices; ++s)
            if (distances.Cost[e][s] != FLOYD_UNREACHED && distances.Cost[e][s] >= 200) return false;
    return true;
}

TEST(Equivalence, CoveringTreeMatchesTheReferenceWhereverItIsRight) {
    auto graph = make_graph(), before = make_graph();
    auto tree = make_graph(), ref_tree = make_graph();
    auto distances = std::make_unique<FloydDistances>();
    for (const GraphFamily& family : FAMILIES) {
        std::mt19937 random(1234);
        int compared = 0;
        // Under the sanitizers a family whose weights the reference seldom handles goes on until it has
        // been compared once.
        for (int round = 0; round < 40 && (round < 40 / ROUNDS_SCALE || compared == 0); ++round) {
            // Small graphs too, where the reference's limit is seldom met.
            const Size size = round % 3 == 2 ? Size{static_cast<int32_t>(round % 9 + 2), static_cast<int32_t>(round % 7 + 1)}
                                             : random_size(random, round);
            fill_random_graph(*graph, random, size.vertices, size.arcs, family, round % 2, 1, round % 4 == 0 ? 1000 : 20);
            *before = *graph;
            *tree = Graph();
            *ref_tree = Graph();
            BUILD_COVERING_TREE(*graph, *tree);
            REF_COVERINGTREE(*before, *ref_tree);
            ASSERT_EQ(difference(*graph, *before), "") << family.name << ", round " << round;
            if (!reference_tree_is_right(*ref_tree, *tree)) continue;
            ++compared;
            // The tree's own table is the reference's only where its paths cost less than 200.
            auto tree_copy = make_graph();
            *tree_copy = *tree;
            CALC_FLOYD(*tree_copy, *distances);
            if (!reference_floyd_is_right(*tree_copy, *distances)) {
                for (int32_t v = 0; v <= MAX_VERTEX; ++v) {
                    std::fill(std::begin(tree->Vertices[v].Floyd_Pred), std::end(tree->Vertices[v].Floyd_Pred), 0);
                    std::fill(std::begin(ref_tree->Vertices[v].Floyd_Pred), std::end(ref_tree->Vertices[v].Floyd_Pred), 0);
                }
            }
            ASSERT_EQ(difference(*tree, *ref_tree), "") << family.name << ", round " << round;
        }
        EXPECT_GT(compared, 0) << family.name;
    }
}

TEST(Equivalence, ClosureMatchesTheReference) {
    auto graph = make_graph(), ref_graph = make_graph();
    auto closure = make_graph(), ref_closure = make_graph();
    for (const GraphFamily& family : FAMILIES) {
        std::mt19937 random(4321);
        for (int round = 0; round < 30; ++round) {
            const Size size = random_size(random, round);
            fill_random_graph(*graph, random, size.vertices, size.arcs, family, round % 2, round % 3 == 0);
            if (round % 4 == 0) graph->Adjacent[1][2] = 7;  // a stale matrix the copy carries along
            *ref_graph = *graph;
            BUILD_CLOSURE(*graph, *closure);
            REF_TRANSITIVECLOSURE(*ref_graph, *ref_closure);
            ASSERT_EQ(difference(*closure, *ref_closure), "") << family.name << ", round " << round;
            ASSERT_EQ(difference(*graph, *ref_graph), "") << family.name << ", round " << round;
        }
    }
}

TEST(Equivalence, FloydTableMatchesTheReferenceWhereverItIsRight) {
    auto graph = make_graph(), ref_graph = make_graph();
    auto distances = std::make_unique<FloydDistances>();
    int compared = 0;
    for (const GraphFamily& family : FAMILIES) {
        std::mt19937 random(777);
        for (int round = 0; round < 20; ++round) {
            const Size size = random_size(random, round);
            fill_random_graph(*graph, random, size.vertices, size.arcs, family, round % 2, round % 3 != 0);
            *ref_graph = *graph;
            CALC_FLOYD(*graph, *distances);
            REF_CALC_FLOYD(*ref_graph);
            if (!reference_floyd_is_right(*graph, *distances)) continue;
            ++compared;
            ASSERT_EQ(difference(*graph, *ref_graph), "") << family.name << ", round " << round;
            for (int32_t from = 1; from <= graph->Nb_Vertices; from += 7)
                for (int32_t to = 1; to <= graph->Nb_Vertices; to += 5)
                    ASSERT_EQ(SHORTESTPATH_FLOYD(*graph, graph->Vertices[from], graph->Vertices[to], 0),
                              REF_SHORTESTPATH_FLOYD(*ref_graph, ref_graph->Vertices[from], ref_graph->Vertices[to], 0));
        }
    }
    EXPECT_GT(compared, 40);
}
