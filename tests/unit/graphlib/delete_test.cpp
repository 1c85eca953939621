/*
 * Tests deleting vertices and arcs and picking the arc under a point. The deletion tests run
 * CALC_FLOYD first, so that deletion also has to clear the Floyd tables. Each test then checks the
 * result in two ways: the TGF text from tgf_text, which shows renumbered slots and arc order, and
 * expect_same_record against clean_copy, which catches stale cells the text cannot show. The hit
 * tests place vertices by hand, add arcs with ADDARCTOGRAPH so the slot numbers are known, and
 * trace each probe point to a slot or to 0.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "graphlib/arc_hit.h"
#include "graphlib/delete.h"
#include "graphlib/floyd.h"
#include "graphlib/tgf_file.h"
#include "support/clean_graph.h"
#include "support/graph_builder.h"

namespace {

// Five vertices named after their slots (A at slot 1 ...), placed at (10 * slot, 20 * slot).
std::unique_ptr<Graph> lettered_graph(std::initializer_list<ArcPlan> arcs, int32_t oriented = 0) {
    // build_graph places each vertex, so Y stays twice X, which the renumbering checks rely on.
    auto graph = build_graph(5, arcs, oriented);
    for (int32_t i = 1; i <= 5; ++i) graph->Vertices[i].Value = std::string(1, static_cast<char>('A' + i - 1));
    return graph;
}

// Ends each line with CRLF, as tgf_text writes it.
std::string lines(std::initializer_list<const char*> text) {
    std::string joined;
    for (const char* line : text) joined += std::string(line) + "\r\n";
    return joined;
}

}  // namespace

TEST(DeleteVertices, RemovesVerticesWithTheirArcsAndRenumbers) {
    struct Case {
        const char* name;
        int32_t oriented;
        std::vector<int32_t> slots;
        std::string expected_tgf;
        std::vector<int32_t> expected_x;  // the positions travel with the vertices
    };
    // Removing C in slot 3 drops arcs 2-3 and 3-5. D and E move down to slots 3 and 4, so 2-4
    // becomes 2 3, 5-1 becomes 4 1 and the loop 4-4 becomes 3 3. In the several case only 4 and 2
    // are in range, the repeat of 2 is ignored, and A, C, E remain with 5-1 as 3 1 and 3-5 as 2 3.
    const Case cases[] = {
        {"middle vertex", 0, {3}, lines({"1 A", "2 B", "3 D", "4 E", "#", "1 2 1;", "2 3 2;", "4 1 4;", "3 3 5;"}),
         {10, 20, 40, 50}},
        {"first vertex", 0, {1}, lines({"1 B", "2 C", "3 D", "4 E", "#", "1 3 2;", "1 2 3;", "3 3 5;", "2 4 6;"}),
         {20, 30, 40, 50}},
        {"last vertex", 0, {5}, lines({"1 A", "2 B", "3 C", "4 D", "#", "1 2 1;", "2 4 2;", "2 3 3;", "4 4 5;"}),
         {10, 20, 30, 40}},
        {"several, repeated and out of range", 0, {4, 2, 2, 0, 6, -1, 150},
         lines({"1 A", "2 C", "3 E", "#", "3 1 4;", "2 3 6;"}), {10, 30, 50}},
        {"vertex with a loop", 0, {4}, lines({"1 A", "2 B", "3 C", "4 E", "#", "1 2 1;", "2 3 3;", "4 1 4;", "3 4 6;"}),
         {10, 20, 30, 50}},
        {"oriented arcs keep their direction", 1, {2},
         lines({"1 A", "2 C", "3 D", "4 E", "#", "4 1 4;", "3 3 5;", "2 4 6;"}), {10, 30, 40, 50}},
        {"all vertices", 0, {5, 4, 3, 2, 1}, lines({"#"}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Arcs: 1-2, 2-4 (or 4->2), 2-3, 5-1, 4-4 (a loop), 3-5, with weights 1..6 in that order.
        auto graph = c.oriented ? lettered_graph({{1, 2, 1}, {4, 2, 2}, {2, 3, 3}, {5, 1, 4}, {4, 4, 5}, {3, 5, 6}}, 1)
                                : lettered_graph({{1, 2, 1}, {2, 4, 2}, {2, 3, 3}, {5, 1, 4}, {4, 4, 5}, {3, 5, 6}});
        CALC_FLOYD(*graph);
        // The count of removed vertices is derived from the survivors: 5 minus the expected
        // positions.
        const int32_t removed = 5 - static_cast<int32_t>(c.expected_x.size());
        EXPECT_EQ(DELETE_VERTICES(*graph, c.slots.data(), static_cast<int32_t>(c.slots.size())), removed);
        EXPECT_EQ(tgf_text(*graph), c.expected_tgf);
        ASSERT_EQ(graph->Nb_Vertices, static_cast<int32_t>(c.expected_x.size()));
        for (int32_t i = 1; i <= graph->Nb_Vertices; ++i) {
            EXPECT_EQ(graph->Vertices[i].ID, i);
            EXPECT_EQ(graph->Vertices[i].X, c.expected_x[i - 1]);
            // Y is checked against twice the expected X, so a position that left its vertex would
            // be caught.
            EXPECT_EQ(graph->Vertices[i].Y, 2 * c.expected_x[i - 1]);
        }
        // Matrices as a fresh graph would build them; freed slots, old cells and Floyd tables empty.
        expect_same_record(*graph, *clean_copy(*graph));
    }
}

// The record is copied before deleting so that any change at all shows. The calls cover slots all
// out of range, a null list with a count of 3, and a negative count.
TEST(DeleteVertices, NothingToRemoveLeavesTheGraphAlone) {
    auto graph = lettered_graph({{1, 2}, {2, 3}});
    CALC_FLOYD(*graph);
    auto before = make_graph();
    *before = *graph;
    const int32_t outside[] = {0, 6, -3, 151};
    EXPECT_EQ(DELETE_VERTICES(*graph, outside, 4), 0);
    EXPECT_EQ(DELETE_VERTICES(*graph, nullptr, 3), 0);
    EXPECT_EQ(DELETE_VERTICES(*graph, outside + 1, -1), 0);
    expect_same_record(*graph, *before);
}

// Only slot 5 is deleted, and the arc 4-5 goes with it.
TEST(DeleteVertices, AVertexCreatedInAFreedSlotStartsEmpty) {
    auto graph = lettered_graph({{4, 5}});
    const int32_t slot = 5;
    DELETE_VERTICES(*graph, &slot, 1);
    // The mouse editor creates a vertex by setting only X, Y and ID of the next slot.
    graph->Nb_Vertices += 1;
    // Bumping the count reuses slot 5 and arc slot 1 without clearing them, so deletion must
    // already have emptied both.
    EXPECT_EQ(graph->Vertices[5].Value, "");
    EXPECT_EQ(graph->Arcs[1].From, 0);
}

TEST(DeleteArc, RemovesOneArcKeepingTheOthersInOrder) {
    struct Case {
        const char* name;
        int32_t slot;
        bool removed;
        std::string expected_arcs;
    };
    // The arcs start as 1 2, 2 3, a loop 3 3 and 4 1. Slots 0, negative or past Nb_Arcs return
    // false and leave all four.
    const Case cases[] = {
        {"first", 1, true, lines({"2 3 2;", "3 3 3;", "4 1 4;"})},
        {"middle", 3, true, lines({"1 2 1;", "2 3 2;", "4 1 4;"})},
        {"last", 4, true, lines({"1 2 1;", "2 3 2;", "3 3 3;"})},
        {"past the arcs", 5, false, lines({"1 2 1;", "2 3 2;", "3 3 3;", "4 1 4;"})},
        {"slot 0", 0, false, lines({"1 2 1;", "2 3 2;", "3 3 3;", "4 1 4;"})},
        {"negative", -2, false, lines({"1 2 1;", "2 3 2;", "3 3 3;", "4 1 4;"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto graph = lettered_graph({{1, 2, 1}, {2, 3, 2}, {3, 3, 3}, {4, 1, 4}}, 1);
        CALC_FLOYD(*graph);
        EXPECT_EQ(DELETE_ARC(*graph, c.slot), c.removed);
        EXPECT_EQ(tgf_text(*graph), lines({"1 A", "2 B", "3 C", "4 D", "5 E", "#"}) + c.expected_arcs);
        // The clean-record comparison runs only when an arc was removed; otherwise the TGF text is
        // enough to show nothing moved.
        if (c.removed) expect_same_record(*graph, *clean_copy(*graph));
    }
}

// With radius 8 a point hits an arc if it is up to 4 pixels from it and off the square around
// either end.
TEST(ArcUnderPoint, PicksTheNearestArcAwayFromTheVertices) {
    auto graph = make_graph();
    const int32_t positions[][2] = {
        {100, 100}, {300, 100},              // 1-2: a horizontal line
        {400, 100}, {700, 500},              // 3-4: a diagonal, 3 across for 4 down
        {200, 300},                          // 5: a loop
        {600, 600}, {800, 800}, {600, 800}, {800, 600},  // 8-9 and 6-7 cross at (700, 700)
    };
    graph->Nb_Vertices = 9;
    for (int32_t i = 1; i <= 9; ++i) graph->Vertices[i] = Vertex{positions[i - 1][0], positions[i - 1][1], i, "", {}};
    ADDARCTOGRAPH(*graph, 1, 2, 1);  // slot 1
    ADDARCTOGRAPH(*graph, 3, 4, 1);  // slot 2
    // The loop's circle is centred two radii up and left of the vertex (200, 300), with a radius
    // of two radii.
    ADDARCTOGRAPH(*graph, 5, 5, 1);  // slot 3: circle of radius 16 centred at (184, 284) with R = 8
    ADDARCTOGRAPH(*graph, 8, 9, 1);  // slot 4
    ADDARCTOGRAPH(*graph, 6, 7, 1);  // slot 5

    struct Case {
        const char* name;
        int32_t x, y, radius, expected;
    };
    // The diagonal runs (300, 400) with length 500 from (400, 100). The point (553, 298) is offset
    // (153, 198), giving |153 * 400 - 198 * 300| / 500 = 3.6, a hit. (554, 297) gives 2500 / 500 =
    // 5, a miss. With radius 16 the loop's circle has centre (168, 268) and radius 32, which (136,
    // 268) touches. Near the crossing, (702, 701) is 1/sqrt 2 from the x = y line of slot 5 and
    // 3/sqrt 2 from the x + y = 1400 line of slot 4.
    const Case cases[] = {
        {"on a line", 200, 100, 8, 1},
        {"4 pixels below a line", 200, 104, 8, 1},
        {"4 pixels above a line", 200, 96, 8, 1},
        {"5 pixels off a line", 200, 105, 8, 0},
        {"past the end of a line", 320, 100, 8, 0},
        {"3.6 pixels off a diagonal", 553, 298, 8, 2},
        {"5 pixels off a diagonal", 554, 297, 8, 0},
        {"inside a vertex's square", 111, 100, 8, 0},
        {"on the edge of a vertex's square", 112, 100, 8, 1},
        {"a larger radius widens the square", 125, 100, 20, 0},
        {"on a loop's circle", 168, 284, 8, 3},
        {"4 pixels outside a loop", 164, 284, 8, 3},
        {"4 pixels inside a loop", 172, 284, 8, 3},
        {"5 pixels outside a loop", 163, 284, 8, 0},
        {"a loop's centre", 184, 284, 8, 0},
        {"a loop drawn larger", 136, 268, 16, 3},
        {"the smaller loop's circle, drawn larger", 168, 284, 16, 0},
        {"crossing point: the lower slot", 700, 700, 8, 4},
        {"nearer the later arc", 702, 701, 8, 5},
        {"nearer the earlier arc", 702, 699, 8, 4},
        {"empty canvas", 50, 500, 8, 0},
    };
    // An arc counts only if its ends are vertices in use. A tie in distance goes to the lower
    // slot, as at the crossing point.
    for (const Case& c : cases)
        EXPECT_EQ(ARC_UNDER_POINT(*graph, c.x, c.y, c.radius), c.expected) << c.name;
}

TEST(ArcUnderPoint, ArcsToSlotsOutOfUseAreNeverHit) {
    auto graph = build_graph(2, {{1, 2}});
    // Arcs 2 and 3 name ends outside the vertices in use.
    graph->Arcs[2] = Arc{1, 3, 1};  // a damaged record: vertex 3 is not in use
    graph->Arcs[3] = Arc{0, 2, 1};
    graph->Nb_Arcs = 3;
    // Vertex 1 sits at (10, 20); the unused slot 3 at (0, 0).
    EXPECT_EQ(ARC_UNDER_POINT(*graph, 0, 60, 8), 0);
    // A count far past the arc table must still give no hit.
    graph->Nb_Arcs = 9999;
    EXPECT_EQ(ARC_UNDER_POINT(*graph, -4000, 9000, 8), 0);
}
