// FIT_TO_CANVAS: Graphviz's points (y up) into canvas pixels (y down), one scale for both directions,
// centred across, rounded to the nearest pixel with halves to even.
#include <gtest/gtest.h>

#include <vector>

#include "graphlib/graph.h"
#include "layout/fit_canvas.h"

namespace {

struct Pixel {
    int32_t x;
    int32_t y;
};

struct FitCase {
    const char* name;
    std::vector<LayoutPoint> points;  // slots 1.., entry 0 unused
    std::vector<Pixel> expected;
};

TEST(FitToCanvas, OneScaleCentredAndFlipped) {
    // 622 x 484 with a margin of 28: 566 x 428 pixels of room from (28, 28).
    const FitCase cases[] = {
        // Width decides (5.66 pixels a point); 50 points tall take 283 of 428, centred from 100.5
        // down; 383.5 and 100.5 round to even.
        {"wide", {{}, {0, 0}, {100, 0}, {100, 50}}, {{28, 384}, {594, 384}, {594, 100}}},
        // Height decides (4.28); 42.8 pixels wide, centred from 289.6.
        {"tall", {{}, {0, 0}, {10, 100}}, {{290, 456}, {332, 28}}},
        // One column: height alone decides, the column stands in the middle.
        {"column", {{}, {5, 0}, {5, 10}, {5, 40}}, {{311, 456}, {311, 349}, {311, 28}}},
        // One row, shifted and negative: width alone decides, the row lies across the middle.
        {"row", {{}, {-300, 7}, {-100, 7}}, {{28, 242}, {594, 242}}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto graph = make_graph();
        const auto count = static_cast<int32_t>(c.expected.size());
        graph->Vertices[count + 1].X = 9;  // beyond the count: untouched
        FIT_TO_CANVAS(*graph, c.points.data(), count, 622, 484, 28);
        for (int32_t i = 1; i <= count; ++i) {
            EXPECT_EQ(graph->Vertices[i].X, c.expected[i - 1].x) << "slot " << i;
            EXPECT_EQ(graph->Vertices[i].Y, c.expected[i - 1].y) << "slot " << i;
        }
        EXPECT_EQ(graph->Vertices[count + 1].X, 9);
    }
}

}  // namespace
