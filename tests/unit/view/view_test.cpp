/*
 * Checks the canvas view: a scale and two offsets, under which a graph point lands at graph *
 * Scale + offset on the canvas. canvas_to_graph inverts that mapping, rounds to the nearest
 * integer with halves to even, and holds the result to the 32-bit range. set_view_scale and
 * zoom_view hold the scale between VIEW_MIN_SCALE and VIEW_MAX_SCALE, and zoom_view keeps the
 * point under the pointer in place. fit_view and fit_graph_view pick the largest allowed scale
 * that centres the points inside a margin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/graph_builder.h"
#include "view/view.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

}  // namespace

TEST(View, CanvasToGraphAndBack) {
    struct Case {
        const char* name;
        View view;
        CanvasPoint canvas;
        GraphPoint graph;
        bool exact;  // the canvas point lies on the graph point
    };
    // Traced cases: (110 - 10) / 2 = 50 and (180 + 20) / 2 = 100. Scale 2 sends 5 and 7 to 2.5 and
    // 3.5, which round to 2 and 4, and (90 - 100) / 4 = -2.5 rounds to -2. Both 10.25 and 9.75
    // round to 10. 1e9 / 0.1 = 1e10 is held at the largest int32, and -1e10 at the smallest.
    const Case cases[] = {
        {"identity", {}, {100, 200}, {100, 200}, true},
        {"zoomed and scrolled", {2.0, 10.0, -20.0}, {110, 180}, {50, 100}, true},
        {"zoomed out", {0.5, 0.0, 0.0}, {101, 33}, {202, 66}, true},
        {"halves to even", {2.0, 0.0, 0.0}, {5, 7}, {2, 4}, false},
        {"left of the origin", {4.0, 100.0, 100.0}, {90, 100}, {-2, 0}, false},
        {"offsets between pixels", {1.0, 0.25, 0.75}, {10.5, 10.5}, {10, 10}, false},
        {"beyond the 32-bit range", {0.1, 0.0, 0.0}, {1e9, -1e9}, {2147483647, -2147483647 - 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GraphPoint graph = canvas_to_graph(c.view, c.canvas.X, c.canvas.Y);
        EXPECT_EQ(graph.X, c.graph.X);
        EXPECT_EQ(graph.Y, c.graph.Y);
        // Inexact cases are rounded, so mapping back cannot return the starting canvas point.
        if (!c.exact) continue;
        const CanvasPoint back = graph_to_canvas(c.view, graph.X, graph.Y);
        EXPECT_DOUBLE_EQ(back.X, c.canvas.X);
        EXPECT_DOUBLE_EQ(back.Y, c.canvas.Y);
    }
}

TEST(View, ScaleStaysWithinItsRange) {
    struct Case {
        double asked;
        double scale;
    };
    // Each case starts from scale 3 with offsets. Out-of-range values are held at 0.1 or 10,
    // infinity at 10, NaN leaves 3 in place, and the offsets never move.
    for (const Case& c : {Case{2.5, 2.5}, Case{0.0, 0.1}, Case{-3.0, 0.1}, Case{0.05, 0.1}, Case{50.0, 10.0},
                          Case{INF, 10.0}, Case{NaN, 3.0}}) {
        View view{3.0, 7.0, 8.0};
        set_view_scale(view, c.asked);
        EXPECT_EQ(view.Scale, c.scale) << c.asked;
        EXPECT_EQ(view.Offset_X, 7.0);
    }
}

TEST(View, ZoomKeepsThePointUnderThePointer) {
    struct Case {
        View view;
        double scale;
        CanvasPoint pointer;
    };
    const Case cases[] = {
        {{}, 2.0, {311, 242}},
        {{2.0, -40.0, 15.0}, 0.5, {0, 0}},
        {{0.7, 13.0, 400.0}, 1.3, {620, 3.5}},
        {{1.0, 0.0, 0.0}, 1000.0, {100, 100}},  // held at 10
        {{0.2, 5.0, 5.0}, 0.0, {50, 60}},       // held at 0.1
    };
    for (const Case& c : cases) {
        View view = c.view;
        // The graph point under the pointer is computed in doubles before the zoom, so no rounding
        // can hide a drift.
        const double graph_x = (c.pointer.X - view.Offset_X) / view.Scale;
        const double graph_y = (c.pointer.Y - view.Offset_Y) / view.Scale;
        zoom_view(view, c.scale, c.pointer.X, c.pointer.Y);
        EXPECT_GE(view.Scale, VIEW_MIN_SCALE);
        EXPECT_LE(view.Scale, VIEW_MAX_SCALE);
        const CanvasPoint after = graph_to_canvas(view, graph_x, graph_y);
        EXPECT_NEAR(after.X, c.pointer.X, 1e-9) << c.scale;
        EXPECT_NEAR(after.Y, c.pointer.Y, 1e-9) << c.scale;
    }
}

TEST(View, FitShowsEveryPointInsideTheMargin) {
    struct Case {
        const char* name;
        std::vector<GraphPoint> points;
        int32_t width, height;
        double margin;
        double scale;  // expected, or 0 when the points fill the room
    };
    const Case cases[] = {
        {"a spread graph", {{50, 50}, {572, 434}, {300, 80}}, 622, 484, 28, 0},
        {"far off the canvas", {{-3000, 9000}, {-1000, 9500}}, 622, 484, 28, 0},
        {"one row", {{100, 200}, {900, 200}}, 622, 484, 28, 0},
        {"one column", {{5, -100}, {5, 2000}}, 622, 484, 20, 0},
        {"tall canvas", {{0, 0}, {100, 100}}, 300, 1000, 10, 0},
        {"close together, held at 10", {{100, 100}, {102, 101}}, 622, 484, 28, 10},
        {"one point, scale 1", {{-70, 9000}}, 622, 484, 28, 1},
        {"the same point twice, scale 1", {{3, 3}, {3, 3}}, 400, 300, 28, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const View view = fit_view(c.points, c.width, c.height, c.margin);
        // For "close together", filling 566 x 428 with a 2 x 1 span would need scale 283, so the
        // expected value is the maximum, 10.
        if (c.scale != 0) {
            EXPECT_DOUBLE_EQ(view.Scale, c.scale);
        }
        double left = INF, right = -INF, top = INF, bottom = -INF;
        for (const GraphPoint& p : c.points) {
            const CanvasPoint at = graph_to_canvas(view, p.X, p.Y);
            left = std::min(left, at.X);
            right = std::max(right, at.X);
            top = std::min(top, at.Y);
            bottom = std::max(bottom, at.Y);
        }
        EXPECT_GE(left, c.margin - 1e-9);
        EXPECT_LE(right, c.width - c.margin + 1e-9);
        EXPECT_GE(top, c.margin - 1e-9);
        EXPECT_LE(bottom, c.height - c.margin + 1e-9);
        // Centred, and as large as the room allows: the points reach both margins in one direction.
        EXPECT_NEAR(left + right, c.width, 1e-6);
        EXPECT_NEAR(top + bottom, c.height, 1e-6);
        // When filling is expected, one axis must be used fully. For example, on the tall 300 x
        // 1000 canvas with margin 10, the room is 280 x 980 for a 100 x 100 span, so scale 2.8
        // fills the width and leaves the height spare.
        if (c.scale == 0) {
            const bool fills_width = std::abs(right - left - (c.width - 2 * c.margin)) < 1e-6;
            const bool fills_height = std::abs(bottom - top - (c.height - 2 * c.margin)) < 1e-6;
            EXPECT_TRUE(fills_width || fills_height);
        }
    }
}

TEST(View, FitOfTooMuchOrNothing) {
    // Points too far apart for the smallest scale overflow the canvas evenly.
    const std::vector<GraphPoint> wide = {{0, 0}, {100000, 0}};
    const View shrunk = fit_view(wide, 622, 484, 28);
    EXPECT_EQ(shrunk.Scale, VIEW_MIN_SCALE);
    // At VIEW_MIN_SCALE the span is still wider than 622 pixels, and its two ends summing to the
    // width shows that it overflows equally on both sides.
    EXPECT_NEAR(graph_to_canvas(shrunk, 0, 0).X + graph_to_canvas(shrunk, 100000, 0).X, 622, 1e-6);
    // A canvas smaller than its margins gives the smallest scale too, never a negative one.
    EXPECT_EQ(fit_view(std::vector<GraphPoint>{{0, 0}, {10, 10}}, 40, 40, 28).Scale, VIEW_MIN_SCALE);

    const View identity = fit_view({}, 622, 484, 28);
    EXPECT_EQ(identity.Scale, 1.0);
    EXPECT_EQ(identity.Offset_X, 0.0);
    EXPECT_EQ(identity.Offset_Y, 0.0);
}

TEST(View, FitOfAGraphTakesOnlyTheVerticesInUse) {
    auto graph = build_graph(3, {});  // (10, 20), (20, 40), (30, 60)
    graph->Vertices[4].X = 100000;    // a slot beyond Nb_Vertices
    const View view = fit_graph_view(*graph, 622, 484, 28);
    const std::vector<GraphPoint> used = {{10, 20}, {20, 40}, {30, 60}};
    const View expected = fit_view(used, 622, 484, 28);
    // Exact equality holds only if fit_graph_view passes fit_view the same three points, leaving
    // out the slot past Nb_Vertices.
    EXPECT_EQ(view.Scale, expected.Scale);
    EXPECT_EQ(view.Offset_X, expected.Offset_X);
    EXPECT_EQ(view.Offset_Y, expected.Offset_Y);
}
