/*
 * Converts between graph and canvas coordinates through a View: canvas = graph × Scale + Offset,
 * unrounded one way and rounded back by round_nearest the other. set_view_scale clamps every
 * scale; zoom_view uses it, then recomputes the offset.
 */
#include "view/view.h"

#include <algorithm>
#include <cmath>

#include "core/number.h"

CanvasPoint graph_to_canvas(const View& view, double x, double y) {
    return {x * view.Scale + view.Offset_X, y * view.Scale + view.Offset_Y};
}

GraphPoint canvas_to_graph(const View& view, double x, double y) {
    return {round_nearest((x - view.Offset_X) / view.Scale), round_nearest((y - view.Offset_Y) / view.Scale)};
}

void set_view_scale(View& view, double scale) {
    // std::clamp would pass a NaN through unchanged.
    if (std::isnan(scale)) return;
    view.Scale = std::clamp(scale, VIEW_MIN_SCALE, VIEW_MAX_SCALE);
}

void zoom_view(View& view, double scale, double x, double y) {
    // The graph point under (x, y), unrounded, so that it lands on (x, y) again exactly.
    const double graph_x = (x - view.Offset_X) / view.Scale;
    const double graph_y = (y - view.Offset_Y) / view.Scale;
    set_view_scale(view, scale);
    view.Offset_X = x - graph_x * view.Scale;
    view.Offset_Y = y - graph_y * view.Scale;
}
