/*
 * Maps Graphviz centres in slots 1..count onto canvas pixels: finds their bounding box, picks one
 * scale for both axes from the direction with less room per unit of spread, centres what room is
 * left over and flips y. The grid version keeps a whole-number scale and whole-pixel shifts, and
 * hands over to the real-valued version when even scale 1 is too large.
 */
#include "layout/fit_canvas.h"

#include <algorithm>

#include "core/number.h"
#include "graphlib/graph.h"

void FIT_TO_CANVAS(Graph& graph, const LayoutPoint* points, int32_t count, int32_t width, int32_t height,
                   int32_t margin) {
    if (count < 1) return;
    double min_x = points[1].X, max_x = points[1].X;
    double min_y = points[1].Y, max_y = points[1].Y;
    for (int32_t i = 2; i <= count; ++i) {
        min_x = std::min(min_x, points[i].X);
        max_x = std::max(max_x, points[i].X);
        min_y = std::min(min_y, points[i].Y);
        max_y = std::max(max_y, points[i].Y);
    }
    const double room_x = static_cast<double>(width) - 2.0 * margin;
    const double room_y = static_cast<double>(height) - 2.0 * margin;
    const double span_x = max_x - min_x;
    const double span_y = max_y - min_y;
    // A direction without spread (all centres in one column or row) sets no limit on the scale.
    double scale = 0;
    if (span_x > 0) scale = room_x / span_x;
    // Room 600 by 400 over spans 300 by 100 gives scales 2 and 4, so 2; top then adds (400 - 200)
    // / 2 = 100 to the margin.
    if (span_y > 0) scale = scale > 0 ? std::min(scale, room_y / span_y) : room_y / span_y;
    // With scale 0 (a single centre, or all in one point) left and top fall at the middle of the
    // room.
    const double left = margin + (room_x - span_x * scale) / 2;
    const double top = margin + (room_y - span_y * scale) / 2;
    for (int32_t i = 1; i <= count; ++i) {
        graph.Vertices[i].X = round_nearest(left + (points[i].X - min_x) * scale);
        // max_y minus the y flips the axis, so Graphviz's highest centre lands at the top.
        graph.Vertices[i].Y = round_nearest(top + (max_y - points[i].Y) * scale);
    }
}

void FIT_GRID_TO_CANVAS(Graph& graph, const LayoutPoint* points, int32_t count, int32_t width, int32_t height,
                        int32_t margin) {
    if (count < 1) return;
    int64_t min_x = static_cast<int64_t>(points[1].X), max_x = min_x;
    int64_t min_y = static_cast<int64_t>(points[1].Y), max_y = min_y;
    for (int32_t i = 2; i <= count; ++i) {
        min_x = std::min(min_x, static_cast<int64_t>(points[i].X));
        max_x = std::max(max_x, static_cast<int64_t>(points[i].X));
        min_y = std::min(min_y, static_cast<int64_t>(points[i].Y));
        max_y = std::max(max_y, static_cast<int64_t>(points[i].Y));
    }
    const int64_t room_x = int64_t{width} - 2 * int64_t{margin}, room_y = int64_t{height} - 2 * int64_t{margin};
    const int64_t span_x = max_x - min_x, span_y = max_y - min_y;
    // A direction without spread sets no limit on the scale; with none at all, 1 does.
    int64_t scale = std::max(room_x, room_y);
    // Integer division rounds down, so the scaled span never exceeds the room.
    if (span_x > 0) scale = std::min(scale, room_x / span_x);
    if (span_y > 0) scale = std::min(scale, room_y / span_y);
    if (span_x == 0 && span_y == 0) scale = 1;
    // A span wider than its room gives scale 0, as room 500 over span 800 does; such a drawing is
    // fitted with a fractional scale instead.
    if (scale < 1) {
        FIT_TO_CANVAS(graph, points, count, width, height, margin);
        return;
    }
    // Halving in integers may leave the drawing half a pixel off centre but keeps every shift
    // whole.
    const int64_t left = margin + (room_x - span_x * scale) / 2;
    const int64_t top = margin + (room_y - span_y * scale) / 2;
    for (int32_t i = 1; i <= count; ++i) {
        graph.Vertices[i].X = static_cast<int32_t>(left + (static_cast<int64_t>(points[i].X) - min_x) * scale);
        graph.Vertices[i].Y = static_cast<int32_t>(top + (max_y - static_cast<int64_t>(points[i].Y)) * scale);
    }
}
