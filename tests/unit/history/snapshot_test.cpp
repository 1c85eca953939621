/*
 * Checks that SNAPSHOT_OF copies a graph's kept fields into a GraphSnapshot, that RESTORE_SNAPSHOT
 * writes them back, that SNAPSHOT_SHOWS compares a snapshot with a live graph, and that
 * SNAPSHOT_BYTES reports a snapshot's size. Each test takes the snapshot first and only then
 * changes or restores the graph. Restored graphs are compared with clean_copy of their source
 * rather than with the source itself, so fields a snapshot does not keep are expected in their
 * clean state. The last test feeds counts and hand-built entries past the array capacities and
 * expects them to be cut down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graphlib/floyd.h"
#include "graphlib/incidence.h"
#include "history/snapshot.h"
#include "support/clean_graph.h"
#include "support/graph_builder.h"

TEST(Snapshot, RestoresOddRecordsExactly) {
    // Flags and identifiers as they are, values of any length and bytes, an empty value among them.
    auto source = build_graph(3, {{1, 2, -4}, {3, 3, 0}});
    // Flag values other than 0 and 1 must come back exactly as they were.
    source->Oriented = 2;
    source->Weighted = -1;
    source->Vertices[1].Value = "a long value well past ten characters";
    // The length argument keeps the embedded nul, so the value is 10 bytes long and does not stop
    // at "nul".
    source->Vertices[2].Value = std::string("nul\0inside", 10);
    source->Vertices[3].ID = 77;
    GraphSnapshot snapshot;
    SNAPSHOT_OF(*source, snapshot);
    auto target = make_graph();
    RESTORE_SNAPSHOT(snapshot, *target);
    // Comparing with clean_copy leaves out whatever the snapshot is not meant to carry.
    expect_same_record(*target, *clean_copy(*source));
    EXPECT_EQ(target->Oriented, 2);
    EXPECT_EQ(target->Weighted, -1);
}

TEST(Snapshot, RestoringOverABiggerGraphLeavesNothingOfIt) {
    auto small = build_graph(2, {{1, 2, 3}}, 1, 1);
    small->Vertices[1].Value = "one";
    GraphSnapshot snapshot;
    SNAPSHOT_OF(*small, snapshot);

    auto big = build_graph(6, {{1, 2}, {2, 3}, {4, 5}, {6, 6}, {5, 1}}, 1, 1);
    for (int32_t i = 1; i <= 6; ++i) big->Vertices[i].Value = "old" + std::to_string(i);
    // Floyd results, the incidence matrix, the product and arc slot 0 all hold data here, so the
    // restore has to clear every one of them, not just overwrite vertices 1..2 and arc 1.
    CALC_FLOYD(*big);
    CALCINCIDENTMATRIX(*big, 0);
    MULADJMATRIX(*big, *big, 0);
    big->Arcs[0] = Arc{9, 9, 9};
    RESTORE_SNAPSHOT(snapshot, *big);
    expect_same_record(*big, *clean_copy(*small));
}

TEST(Snapshot, SameOnlyWhenEveryKeptFieldMatches) {
    struct Case {
        const char* name;
        std::function<void(Graph&)> change;
        bool same;
    };
    // The slot past the count case writes vertex 4 and arc 3, which lie beyond 3 vertices and 2
    // arcs, so they must not count as a change.
    const Case cases[] = {
        {"nothing", [](Graph&) {}, true},
        {"derived data only", [](Graph& g) { CALC_FLOYD(g); g.Product[1][1] = 5; }, true},
        {"a slot past the count", [](Graph& g) { g.Vertices[4].Value = "x"; g.Arcs[3] = Arc{1, 1, 1}; }, true},
        {"X", [](Graph& g) { g.Vertices[2].X += 1; }, false},
        {"Y", [](Graph& g) { g.Vertices[2].Y -= 1; }, false},
        {"ID", [](Graph& g) { g.Vertices[3].ID = 0; }, false},
        {"value", [](Graph& g) { g.Vertices[1].Value = "ab!"; }, false},
        // The values are kept end to end: moving a character from one to the next is still a change.
        {"value boundary", [](Graph& g) { g.Vertices[1].Value = "a"; g.Vertices[2].Value = "bc"; }, false},
        {"arc From", [](Graph& g) { g.Arcs[1].From = 3; }, false},
        {"arc To", [](Graph& g) { g.Arcs[2].To = 1; }, false},
        {"arc weight", [](Graph& g) { g.Arcs[2].Weight = 2; }, false},
        {"Oriented", [](Graph& g) { g.Oriented = 1; }, false},
        {"Weighted", [](Graph& g) { g.Weighted = 3; }, false},
        {"a vertex more", [](Graph& g) { g.Nb_Vertices = 4; }, false},
        {"an arc less", [](Graph& g) { g.Nb_Arcs = 1; }, false},
    };
    for (const Case& c : cases) {
        auto graph = build_graph(3, {{1, 2}, {2, 3, 1}});
        graph->Vertices[1].Value = "ab";
        graph->Vertices[2].Value = "c";
        GraphSnapshot before;
        SNAPSHOT_OF(*graph, before);
        c.change(*graph);
        // SNAPSHOT_SHOWS returns true when the graph still matches what was captured.
        EXPECT_EQ(SNAPSHOT_SHOWS(before, *graph), c.same) << c.name;
    }
}

TEST(Snapshot, LargestGraphTakesAFewKilobytes) {
    auto graph = build_largest_graph();
    GraphSnapshot snapshot;
    SNAPSHOT_OF(*graph, snapshot);
    // The upper bound is 7 KiB, which is 7168 bytes.
    EXPECT_LE(SNAPSHOT_BYTES(snapshot), 7u * 1024);
    auto restored = make_graph();
    RESTORE_SNAPSHOT(snapshot, *restored);
    expect_same_record(*restored, *clean_copy(*graph));
}

TEST(Snapshot, DamagedRecordsStayWithinTheArrays) {
    // Counts beyond the capacities are read as the capacities.
    auto graph = build_graph(3, {{1, 2}});
    // A count of 9999 is read as MAX_VERTEX, and -5 is read as no arcs at all.
    graph->Nb_Vertices = 9999;
    graph->Nb_Arcs = -5;
    GraphSnapshot snapshot;
    SNAPSHOT_OF(*graph, snapshot);
    EXPECT_EQ(snapshot.Vertices.size(), size_t{MAX_VERTEX});
    EXPECT_TRUE(snapshot.Arcs.empty());

    // A snapshot put together by hand: too many entries, value lengths running past the text.
    snapshot.Vertices.assign(400, SnapshotVertex{1, 2, 3, 1u << 31});
    // Arc To 500 points past any vertex, and 900 entries are more than MAX_ARC.
    snapshot.Arcs.assign(900, Arc{1, 500, 1});
    snapshot.Values = "short";
    // The 400 vertices and 900 arcs are cut to the capacities. Each vertex claims 2^31 bytes, so
    // vertex 1 takes all five bytes of "short" and vertex 2 is left with nothing.
    RESTORE_SNAPSHOT(snapshot, *graph);
    EXPECT_EQ(graph->Nb_Vertices, MAX_VERTEX);
    EXPECT_EQ(graph->Nb_Arcs, MAX_ARC);
    EXPECT_EQ(graph->Vertices[1].Value, "short");
    EXPECT_EQ(graph->Vertices[2].Value, "");
}
