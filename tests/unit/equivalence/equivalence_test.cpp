// The program's covering tree, closure and Floyd table against the literal reference, on many
// seeded random graphs: every arc in order, every flag and count, every table entry, and the
// matrices the reference leaves behind.
#include <gtest/gtest.h>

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

TEST(Equivalence, CoveringTreeMatchesTheReference) {
    auto graph = make_graph(), before = make_graph();
    auto tree = make_graph(), ref_tree = make_graph();
    for (const GraphFamily& family : FAMILIES) {
        std::mt19937 random(1234);
        for (int round = 0; round < 40 / ROUNDS_SCALE; ++round) {
            const Size size = random_size(random, round);
            fill_random_graph(*graph, random, size.vertices, size.arcs, family, round % 2, 1);
            *before = *graph;
            *tree = Graph();
            *ref_tree = Graph();
            BUILD_COVERING_TREE(*graph, *tree);
            REF_COVERINGTREE(*before, *ref_tree);
            ASSERT_EQ(difference(*tree, *ref_tree), "") << family.name << ", round " << round;
            ASSERT_EQ(difference(*graph, *before), "") << family.name << ", round " << round;
        }
    }
}

TEST(Equivalence, CoveringTreeReusesAnOldTreeTheSameWay) {
    // The tree graph keeps what earlier calls left in slots and matrices beyond the new graph.
    auto graph = make_graph(), tree = make_graph(), ref_tree = make_graph();
    std::mt19937 random(99);
    for (int round = 0; round < 30 / ROUNDS_SCALE; ++round) {
        const Size size = random_size(random, round);
        fill_random_graph(*graph, random, size.vertices, size.arcs, FAMILIES[round % 3], round % 2, 1);
        BUILD_COVERING_TREE(*graph, *tree);
        REF_COVERINGTREE(*graph, *ref_tree);
        ASSERT_EQ(difference(*tree, *ref_tree), "") << "round " << round;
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

TEST(Equivalence, FloydTableMatchesTheReference) {
    auto graph = make_graph(), ref_graph = make_graph();
    for (const GraphFamily& family : FAMILIES) {
        std::mt19937 random(777);
        for (int round = 0; round < 20; ++round) {
            const Size size = random_size(random, round);
            fill_random_graph(*graph, random, size.vertices, size.arcs, family, round % 2, round % 3 != 0);
            *ref_graph = *graph;
            CALC_FLOYD(*graph);
            REF_CALC_FLOYD(*ref_graph);
            ASSERT_EQ(difference(*graph, *ref_graph), "") << family.name << ", round " << round;
            for (int32_t from = 1; from <= graph->Nb_Vertices; from += 7)
                for (int32_t to = 1; to <= graph->Nb_Vertices; to += 5)
                    ASSERT_EQ(SHORTESTPATH_FLOYD(*graph, graph->Vertices[from], graph->Vertices[to], 0),
                              REF_SHORTESTPATH_FLOYD(*ref_graph, ref_graph->Vertices[from], ref_graph->Vertices[to], 0));
        }
    }
}
