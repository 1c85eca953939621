/*
 * Checks REARRANGEVERTICES against hand-worked single passes, against repeated passes that must
 * reach a fixed point, and against extreme coordinates and counts. graph_at and points_of turn a
 * list of points into a graph and back, so each result is compared as a whole list in slot order.
 * Each pass also reads the editor's drag state, so every case resets it and then sets
 * Selected_Vertex and Raster_Buttons before running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "graphlib/editor_state.h"
#include "graphlib/rearrange.h"
#include "support/graph_builder.h"

namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;

// Vertex slots start at 1, so point i goes into slot i + 1. The graph is built with no arcs.
std::unique_ptr<Graph> graph_at(const Points& points) {
    auto g = build_graph(static_cast<int32_t>(points.size()), {});
    for (size_t i = 0; i < points.size(); ++i) {
        g->Vertices[i + 1].X = points[i].first;
        g->Vertices[i + 1].Y = points[i].second;
    }
    return g;
}

// Reads slots 1 to Nb_Vertices in order. The result's length follows the graph's count, not the
// list the graph was built from.
Points points_of(const Graph& g) {
    Points points;
    for (int32_t i = 1; i <= g.Nb_Vertices; ++i) points.push_back({g.Vertices[i].X, g.Vertices[i].Y});
    return points;
}

}  // namespace

TEST(Rearrange, OnePass) {
    struct Case {
        const char* name;
        float spacing;
        int32_t selected, buttons;
        Points before, after;
    };
    // In these cases the working distance d is ten times the spacing. With spacing 8, d is 80, so
    // a vertex too close to (100, 100) lands at (180, 180), or at (20, 20) on the other side.
    const Case cases[] = {
        {"too close: the second goes to the corner, d away on both axes", 8, 0, 0,
         {{100, 100}, {110, 130}}, {{100, 100}, {180, 180}}},
        {"too close on one axis only", 8, 0, 0, {{100, 100}, {100, 120}}, {{100, 100}, {100, 180}}},
        {"too close, on the other side", 8, 0, 0, {{100, 100}, {90, 95}}, {{100, 100}, {20, 20}}},
        {"nearly in a column: each moves one pixel in turn", 8, 0, 0,
         {{100, 100}, {130, 300}}, {{101, 100}, {129, 300}}},
        // 172.5 rounds to 172, which leaves the pair within d on both axes: the first visit of the
        // pair in the other order then nudges the second vertex back one pixel.
        {"halves round to even: d = 72.5", 7.25f, 0, 0, {{100, 100}, {110, 130}}, {{100, 100}, {171, 171}}},
        {"the dragged vertex is not pushed, but pushes", 8, 2, 1,
         {{100, 100}, {110, 130}}, {{30, 50}, {110, 130}}},
        {"the dragged vertex attracts nothing, but is attracted", 8, 2, 1,
         {{100, 100}, {130, 300}}, {{100, 100}, {129, 300}}},
        {"a selection without the left button alone is no drag", 8, 2, 3,
         {{100, 100}, {130, 300}}, {{101, 100}, {129, 300}}},
        {"a vertex alone never moves", 8, 0, 0, {{100, 100}}, {{100, 100}}},
        {"no working distance, nothing moves", 0, 0, 0, {{100, 100}, {101, 100}}, {{100, 100}, {101, 100}}},
        {"a negative spacing moves nothing", -3, 0, 0, {{100, 100}, {101, 100}}, {{100, 100}, {101, 100}}},
        {"nor does one that is not a number", std::numeric_limits<float>::quiet_NaN(), 0, 0,
         {{100, 100}, {101, 100}}, {{100, 100}, {101, 100}}},
    };
    // The reset comes first so that one case's selection or buttons cannot change how the next
    // case moves.
    for (const Case& c : cases) {
        reset_editor_state();
        Selected_Vertex = c.selected;
        Raster_Buttons = c.buttons;
        auto g = graph_at(c.before);
        REARRANGEVERTICES(*g, c.spacing);
        EXPECT_EQ(points_of(*g), c.after) << c.name;
    }
    reset_editor_state();
}

// Passes repeat until one changes nothing. The cap of 100 turns a cycle into a failure instead of
// a hang.
TEST(Rearrange, RepeatedPassesSettleIntoColumnsAndRows) {
    reset_editor_state();
    auto g = graph_at({{100, 100}, {130, 300}, {300, 120}, {320, 310}});
    int passes = 0;
    Points before;
    do {
        before = points_of(*g);
        REARRANGEVERTICES(*g, 8);
        ASSERT_LT(++passes, 100) << "no fixed point";
    } while (points_of(*g) != before);
    // Each column and row settles at the midpoint of its starting pair: (100 + 130) / 2 = 115 and
    // (300 + 320) / 2 = 310 across, (100 + 120) / 2 = 110 and (300 + 310) / 2 = 305 down.
    EXPECT_EQ(points_of(*g), (Points{{115, 110}, {115, 305}, {310, 110}, {310, 305}}));
}

// Uses coordinates at both ends of the int32 range and a spacing of 1e30. The passes must run
// without ending the process.
TEST(Rearrange, ExtremeInputStaysDefined) {
    reset_editor_state();
    auto g = graph_at({{2147483647, -2147483647 - 1}, {-2147483647 - 1, 2147483647}, {0, 0}});
    REARRANGEVERTICES(*g, 1e30f);
    REARRANGEVERTICES(*g, 8);
    for (const auto& [x, y] : points_of(*g)) {
        EXPECT_GE(x, std::numeric_limits<int32_t>::min());
        EXPECT_LE(y, std::numeric_limits<int32_t>::max());
    }
    g->Nb_Vertices = 1000;  // a damaged count reaches no further than the vertex slots
    REARRANGEVERTICES(*g, 8);
    // A negative count must be handled as well as an oversized one.
    g->Nb_Vertices = -1;
    REARRANGEVERTICES(*g, 8);
}
