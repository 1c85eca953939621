/*
 * Each procedure adds its marks to the canvas's shape list from canvas_shapes and then calls
 * canvas_shapes_done; when canvas_shapes gives null it returns at once and adds nothing. The
 * rubber band and guide line take pointer positions in canvas pixels, and only graph positions go
 * through Canvas_View. The arc highlight checks the arc before asking for the list, so an invalid
 * slot never starts a shape.
 */
#include "render/edit_marks.h"

#include <algorithm>
#include <cmath>

#include "graphlib/editor_state.h"
#include "graphlib/graph.h"
#include "render/capture.h"
#include "render/frame.h"

void DRAW_RUBBER_BAND_GL(int32_t band_x, int32_t band_y, int32_t mouse_x, int32_t mouse_y) {
    ShapeList* shapes = canvas_shapes();
    if (shapes == nullptr) return;
    const float corners[4][2] = {{static_cast<float>(band_x), static_cast<float>(band_y)},
                                 {static_cast<float>(mouse_x), static_cast<float>(band_y)},
                                 {static_cast<float>(mouse_x), static_cast<float>(mouse_y)},
                                 {static_cast<float>(band_x), static_cast<float>(mouse_y)}};
    // The fill is added before the outline, so the outline comes after it in the same layer.
    start_shape(*shapes, ShapeKind::QUAD, ShapeLayer::BAND, ShapeStyle{Rgba{0.9f, 0.9f, 1.0f, 0.3f}});
    for (const auto& corner : corners) add_point(*shapes, corner[0], corner[1]);
    start_shape(*shapes, ShapeKind::LINES, ShapeLayer::BAND, ShapeStyle{Rgba{0.0f, 0.2f, 1.0f, 1.0f}, false, 1.0f});
    // As LINES, each side is its own two-point segment, eight points in all; (side + 1) % 4 takes
    // side 3 from the last corner back to the anchor.
    for (int32_t side = 0; side < 4; ++side) {
        const auto& from = corners[side];
        const auto& to = corners[(side + 1) % 4];
        add_point(*shapes, from[0], from[1]);
        add_point(*shapes, to[0], to[1]);
    }
    canvas_shapes_done();
}

void DRAW_GUIDE_LINE_GL(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    ShapeList* shapes = canvas_shapes();
    if (shapes == nullptr) return;
    const CanvasPoint from = graph_to_canvas(Canvas_View, x1, y1);
    start_shape(*shapes, ShapeKind::LINES, ShapeLayer::GUIDE, ShapeStyle{Rgba{0.5f, 0.5f, 0.5f, 0.2f}});
    add_point(*shapes, static_cast<float>(from.X), static_cast<float>(from.Y));
    // The pointer end skips Canvas_View because the mouse already gives canvas pixels.
    add_point(*shapes, static_cast<float>(x2), static_cast<float>(y2));
    canvas_shapes_done();
}

void DRAW_ARC_HIGHLIGHT_GL(const Graph& graph, int32_t arc) {
    // Slot 0 and slots past used_arcs are refused, as are arcs whose ends are not in use, before
    // anything is added.
    if (arc < 1 || arc > used_arcs(graph) || !has_used_ends(graph, graph.Arcs[arc])) return;
    ShapeList* shapes = canvas_shapes();
    if (shapes == nullptr) return;
    const Arc& a = graph.Arcs[arc];
    const CanvasPoint from = graph_to_canvas(Canvas_View, graph.Vertices[a.From].X, graph.Vertices[a.From].Y);
    const CanvasPoint to = graph_to_canvas(Canvas_View, graph.Vertices[a.To].X, graph.Vertices[a.To].Y);
    const ShapeStyle style{HIGHLIGHT_COLOUR, false, 3.0f};
    if (a.From == a.To) {
        // The loop's circle as the graph draws it: radius 2R, centred 2R up and left of the vertex.
        const double r = 2.0 * Vertex_Radius;
        start_shape(*shapes, ShapeKind::LINE_LOOP, ShapeLayer::GUIDE, style);
        // Twenty-four points at 15-degree steps around a centre at (from.X - r, from.Y - r). At i
        // = 0, sin is 0 and cos is 1, which gives (from.X - r, from.Y): the point level with the
        // vertex.
        for (int32_t i = 0; i < 24; ++i) {
            const double angle = 2.0 * 3.14159265358979 * i / 24.0;
            add_point(*shapes, static_cast<float>(from.X - r + r * std::sin(angle)), static_cast<float>(from.Y - r + r * std::cos(angle)));
        }
    } else {
        // From square edge to square edge, so the vertices stay as they are.
        const double length = std::hypot(to.X - from.X, to.Y - from.Y);
        // The fraction of the arc cut from each end. With R = 10 and length 100, cut = 0.1 trims
        // 10 pixels at each end. The cap of 0.5 makes the two ends meet at the midpoint when the
        // vertices are 2R or closer. A zero length gives 0, which avoids a division by zero.
        const double cut = length > 0 ? std::min(1.0 * Vertex_Radius / length, 0.5) : 0.0;
        start_shape(*shapes, ShapeKind::LINES, ShapeLayer::GUIDE, style);
        add_point(*shapes, static_cast<float>(from.X + (to.X - from.X) * cut), static_cast<float>(from.Y + (to.Y - from.Y) * cut));
        add_point(*shapes, static_cast<float>(to.X - (to.X - from.X) * cut), static_cast<float>(to.Y - (to.Y - from.Y) * cut));
    }
    canvas_shapes_done();
}
