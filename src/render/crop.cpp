#include "render/crop.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Glyph sets 0 and 1: advance from one glyph to the next, and a glyph's side (render/font.h).
constexpr float ADVANCE[2] = {12.0f, 15.0f};
constexpr float GLYPH[2] = {12.8f, 16.0f};

struct Bounds {
    float Left = std::numeric_limits<float>::max();
    float Top = std::numeric_limits<float>::max();
    float Right = std::numeric_limits<float>::lowest();
    float Bottom = std::numeric_limits<float>::lowest();
    void add(float x, float y, float pad) {
        Left = std::min(Left, x - pad);
        Top = std::min(Top, y - pad);
        Right = std::max(Right, x + pad);
        Bottom = std::max(Bottom, y + pad);
    }
    bool empty() const { return Left > Right; }
};

Bounds bounds_of(const ShapeList& list) {
    Bounds bounds;
    for (const Shape& shape : list.Shapes) {
        if (shape.Kind == ShapeKind::TEXT) {
            if (shape.Count <= 0) continue;
            const int set = shape.Set == 1 ? 1 : 0;
            const auto glyphs = static_cast<float>(std::min<size_t>(static_cast<size_t>(shape.Count), SHAPE_TEXT_CAPACITY));
            bounds.add(static_cast<float>(shape.X), static_cast<float>(shape.Y), 0.0f);
            bounds.add(static_cast<float>(shape.X) + (glyphs - 1.0f) * ADVANCE[set] + GLYPH[set],
                       static_cast<float>(shape.Y) + GLYPH[set], 0.0f);
            continue;
        }
        // Half the line's width, and a pixel of smoothing, on each side of a line.
        const float pad = shape.Kind == ShapeKind::QUAD ? 0.0f : std::max(shape.Style.Width, 1.0f) / 2.0f + 1.0f;
        for (int32_t k = shape.First; k < shape.First + shape.Count && k < static_cast<int32_t>(list.Points.size()); ++k)
            bounds.add(list.Points[static_cast<size_t>(k)].X, list.Points[static_cast<size_t>(k)].Y, pad);
    }
    return bounds;
}

}  // namespace

void CROP_SHAPES(ShapeList& shapes, int32_t margin, int32_t& width, int32_t& height) {
    const Bounds bounds = bounds_of(shapes);
    // A drawing beyond any picture's size is left as it is (its picture is refused as too large).
    constexpr float FARTHEST = 1.0e8f;
    if (bounds.empty() || bounds.Left < -FARTHEST || bounds.Top < -FARTHEST || bounds.Right > FARTHEST ||
        bounds.Bottom > FARTHEST)
        return;
    // Whole pixels, so that the drawing keeps its place on the pixel grid (lines stay as sharp).
    const float left = std::floor(bounds.Left), top = std::floor(bounds.Top);
    const float move_x = static_cast<float>(margin) - left, move_y = static_cast<float>(margin) - top;
    for (ShapePoint& point : shapes.Points) {
        point.X += move_x;
        point.Y += move_y;
    }
    for (Shape& shape : shapes.Shapes) {
        if (shape.Kind != ShapeKind::TEXT) continue;
        shape.X += static_cast<int32_t>(move_x);
        shape.Y += static_cast<int32_t>(move_y);
    }
    width = static_cast<int32_t>(std::ceil(bounds.Right) - left) + 2 * margin;
    height = static_cast<int32_t>(std::ceil(bounds.Bottom) - top) + 2 * margin;
}
