/*
 * Frames a set of graph points on a canvas. fit_view takes their bounding box and chooses the
 * largest scale that fits it inside the canvas less the margins. It then offsets the view so that
 * the box's centre lands on the canvas centre. fit_graph_view collects vertices 1 to used_vertices
 * for it.
 */
#include "view/view.h"

#include <algorithm>
#include <vector>

#include "graphlib/graph.h"

View fit_view(std::span<const GraphPoint> points, int32_t width, int32_t height, double margin) {
    if (points.empty()) return View{};
    double min_x = points[0].X, max_x = points[0].X;
    double min_y = points[0].Y, max_y = points[0].Y;
    for (const GraphPoint& p : points) {
        min_x = std::min<double>(min_x, p.X);
        max_x = std::max<double>(max_x, p.X);
        min_y = std::min<double>(min_y, p.Y);
        max_y = std::max<double>(max_y, p.Y);
    }
    const double room_x = width - 2.0 * margin;
    const double room_y = height - 2.0 * margin;
    // A direction without spread sets no limit; neither limiting leaves the scale at 1.
    double scale = VIEW_MAX_SCALE;
    // Points x 0..200, y 0..100 on 400 x 320 with margin 20: min(10, 360/200, 280/100) = 1.8, and
    // Offset_X = 200 - 100 × 1.8 = 20.
    if (max_x > min_x) scale = std::min(scale, room_x / (max_x - min_x));
    if (max_y > min_y) scale = std::min(scale, room_y / (max_y - min_y));
    if (max_x == min_x && max_y == min_y) scale = 1.0;

    View view;
    set_view_scale(view, scale);
    view.Offset_X = width / 2.0 - (min_x + max_x) / 2.0 * view.Scale;
    view.Offset_Y = height / 2.0 - (min_y + max_y) / 2.0 * view.Scale;
    return view;
}

View fit_graph_view(const Graph& graph, int32_t width, int32_t height, double margin) {
    std::vector<GraphPoint> points;
    for (int32_t i = 1; i <= used_vertices(graph); ++i) points.push_back({graph.Vertices[i].X, graph.Vertices[i].Y});
    return fit_view(points, width, height, margin);
}
