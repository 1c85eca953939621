#include "render/edit_marks.h"

#include "render/capture.h"
#include "render/frame.h"

void DRAW_RUBBER_BAND_GL(int32_t band_x, int32_t band_y, int32_t mouse_x, int32_t mouse_y) {
    ShapeList* shapes = canvas_shapes();
    if (shapes == nullptr) return;
    const float corners[4][2] = {{static_cast<float>(band_x), static_cast<float>(band_y)},
                                 {static_cast<float>(mouse_x), static_cast<float>(band_y)},
                                 {static_cast<float>(mouse_x), static_cast<float>(mouse_y)},
                                 {static_cast<float>(band_x), static_cast<float>(mouse_y)}};
    start_shape(*shapes, ShapeKind::QUAD, ShapeLayer::BAND, ShapeStyle{Rgba{0.9f, 0.9f, 1.0f, 0.3f}});
    for (const auto& corner : corners) add_point(*shapes, corner[0], corner[1]);
    start_shape(*shapes, ShapeKind::LINES, ShapeLayer::BAND, ShapeStyle{Rgba{0.0f, 0.2f, 1.0f, 1.0f}, false, 1.0f});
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
    add_point(*shapes, static_cast<float>(x2), static_cast<float>(y2));
    canvas_shapes_done();
}
