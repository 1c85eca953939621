/*
 * Checks the matrices built from the arc list: Adjacent and Weights with the end as row and the
 * start as column, Incident by arc and vertex, shortest-walk arc counts from boolean powers of
 * Adjacent, and the boolean product of two adjacencies. CALCDIST and MULADJMATRIX read Adjacent,
 * so each of those tests builds it with CALCADJACENTMATRIX first.
 */
#include <gtest/gtest.h>

#include "graphlib/incidence.h"
#include "graphlib/matrices.h"
#include "support/graph_builder.h"

TEST(Matrices, RowIsTheEndAndColumnTheStart) {
    auto oriented = build_graph(3, {{1, 2, 7}, {3, 3}}, 1);
    CALCADJACENTMATRIX(*oriented, 0);
    CALCWEIGHTMATRIX(*oriented, 0);
    EXPECT_EQ(oriented->Adjacent[2][1], 1);
    EXPECT_EQ(oriented->Adjacent[1][2], 0);
    // A loop fills its vertex's diagonal cell.
    EXPECT_EQ(oriented->Adjacent[3][3], 1);
    EXPECT_EQ(oriented->Weights[2][1], 7);
    EXPECT_EQ(oriented->Weights[1][2], 0);

    auto plain = build_graph(3, {{1, 2, 7}});
    CALCADJACENTMATRIX(*plain, 0);
    CALCWEIGHTMATRIX(*plain, 0);
    EXPECT_EQ(plain->Adjacent[1][2], 1);
    // An unoriented arc fills both cells with its weight; pairs without an arc stay 0.
    EXPECT_EQ(plain->Adjacent[2][1], 1);
    EXPECT_EQ(plain->Weights[1][2], 7);
    EXPECT_EQ(plain->Weights[2][1], 7);
    EXPECT_EQ(plain->Weights[3][1], 0);
}

TEST(Matrices, RebuildWritesOnlyTheUsedSquare) {
    auto g = build_graph(5, {{4, 5}});
    CALCADJACENTMATRIX(*g, 0);
    // After the counts shrink, the rebuild leaves rows and columns 4 and 5 untouched, so entries
    // from the larger graph remain.
    g->Nb_Arcs = 0;
    g->Nb_Vertices = 3;
    CALCADJACENTMATRIX(*g, 0);
    EXPECT_EQ(g->Adjacent[4][5], 1);
    EXPECT_EQ(g->Adjacent[5][4], 1);
}

TEST(Incidence, OrientedOnlyAndLoopsGivePlusOne) {
    auto g = build_graph(3, {{1, 2}, {3, 3}}, 1);
    CALCINCIDENTMATRIX(*g, 0);
    // Arc 1→2 is +1 at its start and -1 at its end; the loop, arc 2, is +1 at vertex 3.
    EXPECT_EQ(g->Incident[1][1], 1);
    EXPECT_EQ(g->Incident[1][2], -1);
    EXPECT_EQ(g->Incident[1][3], 0);
    EXPECT_EQ(g->Incident[2][3], 1);

    auto plain = build_graph(3, {{1, 2}});
    // An unoriented graph's incidence matrix is not written, so the planted 42 stays.
    plain->Incident[1][1] = 42;
    CALCINCIDENTMATRIX(*plain, 1);
    EXPECT_EQ(plain->Incident[1][1], 42);
}

TEST(Distance, CountsArcsAlongBooleanPowers) {
    auto path = build_graph(3, {{1, 2}, {2, 3}}, 1);
    CALCADJACENTMATRIX(*path, 0);
    EXPECT_EQ(CALCDIST(*path, path->Vertices[1], path->Vertices[2]), 1);
    EXPECT_EQ(CALCDIST(*path, path->Vertices[1], path->Vertices[3]), 2);
    // No walk leads from 3 to 1, which gives 0.
    EXPECT_EQ(CALCDIST(*path, path->Vertices[3], path->Vertices[1]), 0);

    auto cycle = build_graph(3, {{1, 2}, {2, 3}, {3, 1}}, 1);
    CALCADJACENTMATRIX(*cycle, 0);
    // From a vertex to itself the shortest closed walk counts: 3 arcs round the cycle.
    EXPECT_EQ(CALCDIST(*cycle, cycle->Vertices[1], cycle->Vertices[1]), 3);

    auto long_path = build_graph(5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, 1);
    CALCADJACENTMATRIX(*long_path, 0);
    EXPECT_EQ(CALCDIST(*long_path, long_path->Vertices[1], long_path->Vertices[5]), 4);

    auto lonely = build_graph(2, {});
    CALCADJACENTMATRIX(*lonely, 0);
    EXPECT_EQ(CALCDIST(*lonely, lonely->Vertices[1], lonely->Vertices[2]), 0);
    Vertex nowhere;  // ID 0 never indexes a matrix
    EXPECT_EQ(CALCDIST(*lonely, nowhere, lonely->Vertices[2]), 0);
}

TEST(Product, IsTheBooleanProductOfTheTwoAdjacencies) {
    auto g = build_graph(3, {{1, 2}, {2, 3}}, 1);
    CALCADJACENTMATRIX(*g, 0);
    // Multiplying the graph by itself marks in Product the pairs joined by a walk of exactly two
    // arcs.
    MULADJMATRIX(*g, *g, 0);
    EXPECT_EQ(g->Product[3][1], 1);  // a two-arc walk from 1 to 3
    EXPECT_EQ(g->Product[2][1], 0);
    EXPECT_EQ(g->Product[1][3], 0);
}
