/*
 * Checks the Graph record and the editing calls on it. make_graph gives an all-zero record,
 * CREATEGRAPH sets the vertex count, flags, IDs and random positions, ADDARCTOGRAPH appends arcs
 * under its refusal rules, and VERTEXDEGREE counts arcs at one vertex. Vertices use slots 1 to
 * Nb_Vertices with 150 as the last slot, and arcs use slots 1 to Nb_Arcs up to 200.
 */
#include <gtest/gtest.h>

#include "core/random.h"
#include "graphlib/editor_state.h"
#include "graphlib/graph.h"
#include "support/graph_builder.h"

TEST(GraphRecord, FreshGraphIsEmptyWithZeroArcSlots) {
    auto g = make_graph();
    EXPECT_EQ(g->Nb_Vertices, 0);
    EXPECT_EQ(g->Nb_Arcs, 0);
    EXPECT_EQ(g->Oriented, 0);
    EXPECT_EQ(g->Weighted, 0);
    // Arc slots are checked from 0 through MAX_ARC inclusive.
    for (int a = 0; a <= MAX_ARC; ++a) EXPECT_EQ(g->Arcs[a].Weight, 0);
    // Slot 150 is valid in both dimensions of the predecessor table.
    EXPECT_EQ(g->Vertices[150].Floyd_Pred[150], 0);
    EXPECT_TRUE(g->Vertices[1].Value.empty());
}

TEST(GraphRecord, CopyIsDeepForValues) {
    auto a = build_graph(3, {{1, 2}});
    a->Vertices[2].Value = "Paris";
    auto b = make_graph();
    *b = *a;
    b->Vertices[2].Value = "Lyon";
    EXPECT_EQ(a->Vertices[2].Value, "Paris");
    EXPECT_EQ(b->Nb_Arcs, 1);
    EXPECT_EQ(b->Arcs[1].To, 2);
}

TEST(CreateGraph, OutOfRangeCountsChangeNothing) {
    // 0 and -1 are below the first slot and 151 past the last; each leaves count, flags and
    // positions as they were, vertex 1 keeping the X of 10 that build_graph gave it.
    for (int32_t count : {0, 151, -1}) {
        auto g = build_graph(5, {{1, 2}}, 1, 1);
        CREATEGRAPH(*g, count, 0, 0);
        EXPECT_EQ(g->Nb_Vertices, 5);
        EXPECT_EQ(g->Oriented, 1);
        EXPECT_EQ(g->Weighted, 1);
        EXPECT_EQ(g->Vertices[1].X, 10);
    }
}

TEST(CreateGraph, TouchesOnlyCountFlagsAndPositions) {
    auto g = build_graph(5, {{4, 5, 3}, {1, 2}});
    g->Vertices[1].Value = "kept";
    g->Vertices[2].Floyd_Pred[1] = 1;
    g->Adjacent[4][4] = 9;
    // Only the count, flags, IDs and positions change; arcs, values, predecessor tables and
    // Adjacent stay, even for vertices past the new count.
    CREATEGRAPH(*g, 3, 2, 1);
    EXPECT_EQ(g->Nb_Vertices, 3);
    EXPECT_EQ(g->Oriented, 0);  // only exactly 1 counts
    EXPECT_EQ(g->Weighted, 1);
    EXPECT_EQ(g->Nb_Arcs, 2);
    EXPECT_EQ(g->Arcs[1].From, 4);  // arcs to slots beyond the count stay
    EXPECT_EQ(g->Vertices[1].Value, "kept");
    EXPECT_EQ(g->Vertices[2].Floyd_Pred[1], 1);
    EXPECT_EQ(g->Adjacent[4][4], 9);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(g->Vertices[i].ID, i);
}

TEST(CreateGraph, PositionsStayFiftyPixelsInside) {
    // The editor state is reset and the random source seeded, so the 50 rounds of 150 positions
    // are the same on each run.
    reset_editor_state();
    seed_random(1);
    auto g = make_graph();
    for (int round = 0; round < 50; ++round) {
        CREATEGRAPH(*g, 150, 0, 0);
        for (int i = 1; i <= 150; ++i) {
            ASSERT_GE(g->Vertices[i].X, 50);
            ASSERT_LE(g->Vertices[i].X, 572);
            ASSERT_GE(g->Vertices[i].Y, 50);
            ASSERT_LE(g->Vertices[i].Y, 434);
        }
    }
}

TEST(AddArc, DuplicatesInEitherDirectionAreRefused) {
    for (int32_t oriented : {0, 1}) {
        // 2→1 duplicates 1→2 in both modes, the second 3→3 duplicates the first, and the weight-5
        // 1→2 is a duplicate too, leaving two arcs.
        auto g = build_graph(4, {{1, 2}, {2, 1}, {3, 3}, {3, 3}, {1, 2, 5}}, oriented);
        EXPECT_EQ(g->Nb_Arcs, 2) << "oriented " << oriented;
        EXPECT_EQ(g->Arcs[1].From, 1);
        EXPECT_EQ(g->Arcs[2].From, 3);
        EXPECT_EQ(g->Weighted, 0);  // the refused weight-5 arc sets nothing
    }
}

TEST(AddArc, EndsOutsideTheUsedSlotsAreRefused) {
    // Each pair has an end at 0, below 0, or past the 4 used vertices, including past the last
    // slot.
    for (ArcPlan bad : {ArcPlan{1, 5}, ArcPlan{5, 1}, ArcPlan{0, 1}, ArcPlan{1, 0}, ArcPlan{-1, 2},
                        ArcPlan{1, 151}, ArcPlan{1000, 1}}) {
        auto g = build_graph(4, {});
        ADDARCTOGRAPH(*g, bad.from, bad.to, 1);
        EXPECT_EQ(g->Nb_Arcs, 0) << bad.from << "->" << bad.to;
    }
}

TEST(AddArc, TheTwoHundredFirstArcIsRefused) {
    auto g = build_graph(21, {});
    // Pairs a ≤ b over 21 vertices, loops included, number 231, so filling stops at exactly 200
    // arcs before 21→21 is reached.
    for (int a = 1; a <= 21 && g->Nb_Arcs < 200; ++a)
        for (int b = a; b <= 21 && g->Nb_Arcs < 200; ++b) ADDARCTOGRAPH(*g, a, b, 1);
    ASSERT_EQ(g->Nb_Arcs, 200);
    ADDARCTOGRAPH(*g, 21, 21, 1);  // a loop not yet present
    EXPECT_EQ(g->Nb_Arcs, 200);
}

TEST(AddArc, WeightOtherThanOneSetsWeightedAndOneNeverClearsIt) {
    auto g = build_graph(3, {{1, 2, 5}});
    EXPECT_EQ(g->Weighted, 1);
    ADDARCTOGRAPH(*g, 2, 3, 1);
    EXPECT_EQ(g->Weighted, 1);
    EXPECT_EQ(g->Arcs[1].Weight, 5);
    auto zero = build_graph(3, {{1, 2, 0}});
    // Weight 0 counts as other than 1 and sets the flag.
    EXPECT_EQ(zero->Weighted, 1);
}

TEST(AddArc, AdjacentIsLeftAsBeforeTheCall) {
    auto g = build_graph(3, {{1, 2}}, 1);
    EXPECT_EQ(g->Nb_Arcs, 1);
    EXPECT_EQ(g->Adjacent[2][1], 0);  // rebuilt before the arc went in
    ADDARCTOGRAPH(*g, 2, 3, 1);
    // ADDARCTOGRAPH rebuilds Adjacent before appending, so the matrix lags by the new arc: after
    // 2→3 it shows 1→2 at [2][1] but not 2→3 at [3][2].
    EXPECT_EQ(g->Adjacent[2][1], 1);
    EXPECT_EQ(g->Adjacent[3][2], 0);
}

TEST(VertexDegree, CountsByOrientation) {
    auto plain = build_graph(3, {{1, 1}, {1, 2}});
    EXPECT_EQ(VERTEXDEGREE(*plain, 1), 2);  // the loop counts once
    EXPECT_EQ(VERTEXDEGREE(*plain, 2), 1);
    // Vertex 2 is the end of both arcs and gets 0; vertex 1, the start of 1→2, gets 1.
    auto oriented = build_graph(3, {{1, 2}, {3, 2}}, 1);
    EXPECT_EQ(VERTEXDEGREE(*oriented, 2), 0);  // only incoming arcs
    EXPECT_EQ(VERTEXDEGREE(*oriented, 1), 1);
    // IDs 0 and 151 are out of range and give 0.
    EXPECT_EQ(VERTEXDEGREE(*oriented, 0), 0);
    EXPECT_EQ(VERTEXDEGREE(*oriented, 151), 0);
}
