/*
 * Builds the shared ShapeList: each point shape indexes a run of Points, and each text shape a run
 * of the Text buffer, by First and Count.
 */
#include "render/shapes.h"

#include <algorithm>

void clear_shapes(ShapeList& list) {
    list.Shapes.clear();
    list.Points.clear();
    list.Text.clear();
}

void start_shape(ShapeList& list, ShapeKind kind, ShapeLayer layer, const ShapeStyle& style) {
    Shape shape;
    shape.Kind = kind;
    shape.Layer = layer;
    shape.Style = style;
    // Count starts at zero and add_point grows whichever shape was listed last, so start_shape
    // must come before its points with nothing appended in between.
    shape.First = static_cast<int32_t>(list.Points.size());
    list.Shapes.push_back(shape);
}

void add_point(ShapeList& list, float x, float y) {
    list.Points.push_back({x, y});
    ++list.Shapes.back().Count;
}

void add_text(ShapeList& list, ShapeLayer layer, const ShapeStyle& style, int32_t x, int32_t y, int32_t set,
              std::string_view text) {
    Shape shape;
    shape.Kind = ShapeKind::TEXT;
    shape.Layer = layer;
    shape.Style = style;
    shape.First = static_cast<int32_t>(list.Text.size());
    // Runs longer than 256 bytes keep only their first 256, and Set is forced to 0 or 1.
    shape.Count = static_cast<int32_t>(std::min(text.size(), SHAPE_TEXT_CAPACITY));
    shape.X = x;
    shape.Y = y;
    shape.Set = std::clamp(set, 0, 1);
    list.Text.append(text.substr(0, static_cast<size_t>(shape.Count)));
    list.Shapes.push_back(shape);
}

std::string_view shape_text(const ShapeList& list, const Shape& shape) {
    return std::string_view(list.Text).substr(static_cast<size_t>(shape.First), static_cast<size_t>(shape.Count));
}
