/*
 * Checks the Floyd shortest-path code on graphs made by build_graph. CALC_FLOYD fills each
 * vertex's Floyd_Pred table, indexed by start vertex, and FLOYD_WALK, SHORTESTPATH_FLOYD and
 * FLOYD_PATH read that table back. A walk lists predecessors from the target back toward the start
 * and leaves out the target itself. The tests cover weighted and unit costs, tie order, stale and
 * malformed tables, hand-worked path kinds and lengths, and the message for each kind. The table
 * has to be computed again after the graph changes, because adding an arc leaves it as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graphlib/floyd.h"
#include "support/graph_builder.h"

namespace {
// Returns the predecessor chain FLOYD_WALK writes for the to vertex, with from as the start index;
// the buffer holds MAX_VERTEX entries and only the first n returned are kept.
std::vector<int32_t> walk(const Graph& g, int32_t from, int32_t to) {
    int32_t steps[MAX_VERTEX];
    const int32_t n = FLOYD_WALK(g, g.Vertices[from], g.Vertices[to], 0, steps);
    return std::vector<int32_t>(steps, steps + n);
}
}  // namespace

TEST(Floyd, PredecessorsFollowWeightsWhenWeighted) {
    auto g = build_graph(3, {{1, 2, 1}, {2, 3, 1}, {1, 3, 5}}, 1, 1);
    CALC_FLOYD(*g);
    // With weights, 1→2→3 costs 2 against 5 for the direct arc, so vertex 3's predecessor from 1
    // is 2 and the walk reads 2 then 1.
    EXPECT_EQ(g->Vertices[3].Floyd_Pred[1], 2);
    EXPECT_EQ(g->Vertices[2].Floyd_Pred[1], 1);
    EXPECT_EQ(walk(*g, 1, 3), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, g->Vertices[1], g->Vertices[3], 0), 1);
    // The graph is oriented, so nothing leads from 3 back to 1 and the call gives 0.
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, g->Vertices[3], g->Vertices[1], 0), 0);

    g->Weighted = 0;  // every arc costs 1: the direct arc wins
    CALC_FLOYD(*g);
    EXPECT_EQ(walk(*g, 1, 3), (std::vector<int32_t>{1}));
}

TEST(Floyd, TiesKeepThePathFoundFirst) {
    auto g = build_graph(4, {{1, 2}, {2, 4}, {1, 3}, {3, 4}}, 1);
    CALC_FLOYD(*g);
    // Both routes 1→2→4 and 1→3→4 take two arcs; the one through the arcs listed first, via 2, is
    // kept.
    EXPECT_EQ(g->Vertices[4].Floyd_Pred[1], 2);
}

TEST(Floyd, NoArcsMeansNoPredecessorsAndTheTableIsNotKeptInStep) {
    auto g = build_graph(3, {});
    // A stale entry planted before the call must be cleared, so CALC_FLOYD rewrites the used table
    // even where no arc exists.
    g->Vertices[2].Floyd_Pred[1] = 3;
    CALC_FLOYD(*g);
    for (int v = 1; v <= 3; ++v)
        for (int u = 1; u <= 3; ++u) EXPECT_EQ(g->Vertices[v].Floyd_Pred[u], 0);
    ADDARCTOGRAPH(*g, 1, 2, 1);
    // Adding an arc does not recompute the table; CALC_FLOYD has to be called again.
    EXPECT_EQ(g->Vertices[2].Floyd_Pred[1], 0);
}

TEST(FloydWalk, EndsOnAnyTable) {
    // A zero-cost cycle leaves predecessors that circle without reaching the target.
    auto g = build_graph(4, {});
    // Vertex 2 points to 3 and 3 back to 2, so a walk from 2 never reaches the start 1.
    g->Vertices[2].Floyd_Pred[1] = 3;
    g->Vertices[3].Floyd_Pred[1] = 2;
    EXPECT_EQ(walk(*g, 1, 2).size(), 4u);  // cut after Nb_Vertices steps
    // A walk cut short this way still gives 1.
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, g->Vertices[1], g->Vertices[2], 0), 1);

    // Entries outside the slots are never followed; an ID outside them never indexes.
    g->Vertices[4].Floyd_Pred[1] = 151;
    // 151 lies past the last slot, 150, and -7 before the first, so the walk stops there and gives
    // 0.
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, g->Vertices[1], g->Vertices[4], 0), 0);
    g->Vertices[4].Floyd_Pred[1] = -7;
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, g->Vertices[1], g->Vertices[4], 0), 0);
    // A start whose ID is 0 or 151 is out of range and gives 0.
    Vertex outside;
    outside.ID = 0;
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, outside, g->Vertices[2], 0), 0);
    outside.ID = 151;
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, outside, g->Vertices[2], 0), 0);

    // last = 1 means the previous step already arrived.
    g->Vertices[2].Floyd_Pred[1] = 1;
    // Vertex 2's predecessor is the start itself, yet with last set the call gives 0.
    EXPECT_EQ(SHORTESTPATH_FLOYD(*g, g->Vertices[1], g->Vertices[2], 1), 0);
}

// The shortest path as the editor and the tool report it, against answers worked by hand: any cost
// counts, a walk follows the arcs in their direction, a negative cycle on the way leaves no shortest
// path (one negative edge is such a cycle when unoriented), and one elsewhere does not matter.
TEST(FloydPath, HandWorkedCases) {
    // Each case builds a weighted graph, runs CALC_FLOYD into the shared distance table and
    // compares FLOYD_PATH's kind, vertex order, length and step count with the hand answer.
    const PathKind FOUND = PathKind::FOUND, NONE = PathKind::NO_PATH, NEGATIVE = PathKind::NEGATIVE_CYCLE;
    struct Case {
        const char* name;
        int32_t vertices;
        std::initializer_list<ArcPlan> arcs;
        int32_t oriented;
        int32_t from, to;
        PathKind kind;
        std::vector<int32_t> path;  // from first
        // 64-bit so sums of extreme 32-bit weights fit: 2147483647 twice gives 4294967294; it is 0
        // whenever no path is found.
        int64_t length;
    } cases[] = {
        {"kilometres: 150 then 60", 3, {{1, 2, 150}, {2, 3, 60}}, 0, 1, 3, FOUND, {1, 2, 3}, 210},
        {"a heavy arc alone", 3, {{1, 2, 250}, {2, 3, 10}}, 0, 1, 2, FOUND, {1, 2}, 250},
        {"the cheaper of a direct arc and a detour", 3, {{1, 3, 300}, {1, 2, 100}, {2, 3, 100}}, 0, 1, 3, FOUND, {1, 2, 3}, 200},
        {"no arc from the start", 3, {{2, 3, -5}}, 1, 1, 3, NONE, {}, 0},
        {"against an arc's direction", 3, {{1, 2, 1}, {3, 2, 1}}, 1, 1, 3, NONE, {}, 0},
        {"negative arcs without a negative cycle", 3, {{1, 2, -5}, {2, 3, 4}}, 1, 1, 3, FOUND, {1, 2, 3}, -1},
        {"an unoriented negative edge on the way", 3, {{1, 2, -1}, {2, 3, 5}}, 0, 1, 3, NEGATIVE, {}, 0},
        {"a negative cycle between the ends", 5, {{1, 2, 1}, {2, 3, -3}, {3, 4, 1}, {4, 2, 1}, {4, 5, 1}}, 1, 1, 5, NEGATIVE, {}, 0},
        {"a negative cycle out of the way", 4, {{1, 2, 1}, {3, 4, -1}, {4, 3, -1}}, 1, 1, 2, FOUND, {1, 2}, 1},
        {"a negative cycle reached but leading nowhere", 3, {{1, 2, 1}, {1, 3, 1}, {3, 3, -2}}, 1, 1, 2, FOUND, {1, 2}, 1},
        {"a zero cycle costs nothing", 3, {{1, 2, 0}, {2, 1, 0}, {2, 3, 7}}, 1, 1, 3, FOUND, {1, 2, 3}, 7},
        {"out and back along a heavy edge", 2, {{1, 2, 150}}, 0, 1, 1, FOUND, {1, 2, 1}, 300},
        {"a loop of any weight", 1, {{1, 1, 500}}, 0, 1, 1, FOUND, {1, 1}, 500},
        {"round an oriented cycle", 3, {{1, 2, 90}, {2, 3, 90}, {3, 1, 90}}, 1, 1, 1, FOUND, {1, 2, 3, 1}, 270},
        {"no closed walk", 2, {{1, 2, 1}}, 1, 1, 1, NONE, {}, 0},
        {"a negative loop at the end", 2, {{1, 2, 1}, {2, 2, -1}}, 1, 1, 2, NEGATIVE, {}, 0},
        {"the largest weights add up", 3, {{1, 2, 2147483647}, {2, 3, 2147483647}}, 1, 1, 3, FOUND, {1, 2, 3}, 4294967294},
        {"the smallest weights add up", 3, {{1, 2, -2147483647 - 1}, {2, 3, -2147483647 - 1}}, 1, 1, 3, FOUND, {1, 2, 3}, -4294967296},
        {"an end that names no vertex", 2, {{1, 2, 1}}, 0, 1, 3, NONE, {}, 0},
    };
    // One FloydDistances object is allocated on the heap and reused for every case; each
    // CALC_FLOYD call fills it for the current graph.
    auto distances = std::make_unique<FloydDistances>();
    for (const Case& c : cases) {
        auto g = build_graph(c.vertices, c.arcs, c.oriented, 1);
        CALC_FLOYD(*g, *distances);
        const FloydPath path = FLOYD_PATH(*g, *distances, c.from, c.to);
        EXPECT_EQ(path.Kind, c.kind) << c.name;
        std::vector<int32_t> walked;
        if (path.Kind == PathKind::FOUND) {
            // Steps run from the target back, so they are read in reverse and the target is
            // appended: Steps {2, 1} with target 3 gives {1, 2, 3}.
            for (int32_t s = path.Count - 1; s >= 0; --s) walked.push_back(path.Steps[s]);
            walked.push_back(c.to);
        }
        EXPECT_EQ(walked, c.path) << c.name;
        EXPECT_EQ(path.Length, c.length) << c.name;
        // Count leaves out the target: the path {1, 2, 3} has 2 steps, and no path has 0.
        EXPECT_EQ(path.Count, c.path.empty() ? 0 : static_cast<int32_t>(c.path.size()) - 1) << c.name;
    }
}

TEST(FloydPath, MessagesSayWhyThereIsNoPath) {
    // A default FloydPath gives the no-path message.
    FloydPath path;
    EXPECT_EQ(FLOYD_PATH_MESSAGE(path, 1, 3), "No path found between vertex 1 and vertex 3");
    path.Kind = PathKind::NEGATIVE_CYCLE;
    EXPECT_EQ(FLOYD_PATH_MESSAGE(path, 1, 3),
              "No shortest path between vertex 1 and vertex 3: a cycle of negative total weight lies on the way");
    path.Kind = PathKind::FOUND;
    // A found path has no message.
    EXPECT_EQ(FLOYD_PATH_MESSAGE(path, 1, 3), "");
}
