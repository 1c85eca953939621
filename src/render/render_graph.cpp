#include "render/render_graph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/number.h"
#include "graphlib/editor_state.h"
#include "graphlib/graph.h"
#include "render/capture.h"
#include "render/frame.h"

namespace {

constexpr float PI = 3.14159265358979f;
constexpr int32_t LOOP_SEGMENTS = 15;
constexpr float BARB_LENGTH = 10.0f;  // beyond the vertex radius

constexpr Rgba WEIGHT_COLOUR{1.0f, 1.0f, 1.0f, 0.8f};
constexpr Rgba LOOP_COLOUR{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Rgba VERTEX_COLOUR{0.3f, 0.3f, 0.9f, 0.9f};
constexpr Rgba SELECTED_COLOUR{0.7f, 0.7f, 1.0f, 1.0f};
constexpr Rgba LABEL_COLOUR{1.0f, 1.0f, 1.0f, 0.5f};

// One graph's drawing: where its shapes go and in which style its arcs are drawn.
struct GraphDrawing {
    ShapeList& Shapes;
    ShapeLayer Layer;
    ShapeStyle Arc;  // an unknown style keeps the caller's width and colour
};

GraphDrawing graph_drawing(ShapeList& shapes, int32_t arc_style) {
    static const Rgba COLOURS[4] = {
        {0.0f, 0.0f, 0.0f, 1.0f}, {0.2f, 0.2f, 0.9f, 1.0f}, {0.9f, 0.2f, 0.2f, 1.0f}, {0.9f, 0.2f, 0.9f, 1.0f}};
    if (arc_style < ARC_STYLE_GRAPH || arc_style > ARC_STYLE_CLOSURE) {
        return {shapes, ShapeLayer::GRAPH, ShapeStyle{Rgba{}, true, 0.0f}};
    }
    return {shapes, static_cast<ShapeLayer>(arc_style),
            ShapeStyle{COLOURS[arc_style], false, arc_style == ARC_STYLE_GRAPH ? 1.0f : 2.0f}};
}

CanvasPoint on_canvas(const Vertex& v) { return graph_to_canvas(Canvas_View, v.X, v.Y); }

// Two barbs from the point where the arc meets the circle of radius r around its end b.
void add_barbs(const GraphDrawing& drawing, CanvasPoint b, float theta, float r) {
    const float bx = static_cast<float>(b.X);
    const float by = static_cast<float>(b.Y);
    const float tip_x = bx - r * std::cos(theta);
    const float tip_y = by - r * std::sin(theta);
    start_shape(drawing.Shapes, ShapeKind::LINES, drawing.Layer, drawing.Arc);
    for (const float phi : {theta - PI / 8.0f, theta + PI / 8.0f}) {
        add_point(drawing.Shapes, tip_x, tip_y);
        add_point(drawing.Shapes, bx - (BARB_LENGTH + r) * std::cos(phi), by - (BARB_LENGTH + r) * std::sin(phi));
    }
}

// The label's top-left corner is the arc's midpoint.
void add_weight(const GraphDrawing& drawing, CanvasPoint a, CanvasPoint b, int32_t weight) {
    const int32_t mx = round_nearest(a.X + (b.X - a.X) / 2.0);
    const int32_t my = round_nearest(a.Y + (b.Y - a.Y) / 2.0);
    add_text(drawing.Shapes, drawing.Layer, ShapeStyle{WEIGHT_COLOUR}, mx, my, 0, decimal_text(weight));
}

// A circle of radius 2R through the vertex's upper-left, as fifteen straight segments, at the arc's
// line width.
void add_self_loop(const GraphDrawing& drawing, CanvasPoint a, int32_t radius) {
    const double loop_radius = 2.0 * radius;
    // Placed as a translation would place it: each point in single precision, then moved.
    const float move_x = static_cast<float>(a.X - loop_radius);
    const float move_y = static_cast<float>(a.Y - loop_radius);
    start_shape(drawing.Shapes, ShapeKind::LINE_LOOP, drawing.Layer, ShapeStyle{LOOP_COLOUR, false, drawing.Arc.Width});
    for (int32_t i = 0; i < LOOP_SEGMENTS; ++i) {
        const double angle = 2.0 * PI * i / LOOP_SEGMENTS;
        add_point(drawing.Shapes, static_cast<float>(loop_radius * std::sin(angle)) + move_x,
                  static_cast<float>(loop_radius * std::cos(angle)) + move_y);
    }
}

void add_arc(const GraphDrawing& drawing, const Graph& graph, const Arc& arc) {
    if (!is_vertex_slot(arc.From) || !is_vertex_slot(arc.To)) return;
    const CanvasPoint a = on_canvas(graph.Vertices[arc.From]);
    const CanvasPoint b = on_canvas(graph.Vertices[arc.To]);
    const bool self_loop = arc.From == arc.To;
    const float theta = self_loop ? 0.0f : std::atan2(static_cast<float>(b.Y - a.Y), static_cast<float>(b.X - a.X));
    if (graph.Oriented == 1) add_barbs(drawing, b, theta, static_cast<float>(Vertex_Radius));
    if (graph.Weighted == 1) add_weight(drawing, a, b, arc.Weight);
    if (self_loop) add_self_loop(drawing, a, Vertex_Radius);

    // Last, so the line passes over the weight label.
    start_shape(drawing.Shapes, ShapeKind::LINES, drawing.Layer, drawing.Arc);
    add_point(drawing.Shapes, static_cast<float>(a.X), static_cast<float>(a.Y));
    add_point(drawing.Shapes, static_cast<float>(b.X), static_cast<float>(b.Y));
}

bool is_selected(int32_t id) {
    if (is_vertex_slot(Selected_Vertex) && id == Selected_Vertex) return true;
    const int32_t count = std::clamp(Selection_Count, 0, SELECTION_CAPACITY);
    return std::find(Selection + 1, Selection + 1 + count, id) != Selection + 1 + count;
}

void add_vertex(const GraphDrawing& drawing, const Graph& graph, int32_t slot, int32_t show_ids,
                int32_t degree_relative) {
    const Vertex& v = graph.Vertices[slot];
    const CanvasPoint at = on_canvas(v);
    const int32_t radius = Vertex_Radius;

    // Every square sits one pixel up and to the left of its vertex.
    const double half = degree_relative == 0
                            ? radius
                            : round_nearest(radius + VERTEXDEGREE(graph, slot) / 3.0);
    const float centre_x = static_cast<float>(-1.0 + at.X);
    const float centre_y = static_cast<float>(-1.0 + at.Y);
    const float h = static_cast<float>(half);
    start_shape(drawing.Shapes, ShapeKind::QUAD, drawing.Layer,
                ShapeStyle{is_selected(v.ID) ? SELECTED_COLOUR : VERTEX_COLOUR});
    add_point(drawing.Shapes, -h + centre_x, -h + centre_y);
    add_point(drawing.Shapes, -h + centre_x, h + centre_y);
    add_point(drawing.Shapes, h + centre_x, h + centre_y);
    add_point(drawing.Shapes, h + centre_x, -h + centre_y);

    // The labels take the fixed radius, whatever the square's size.
    const ShapeStyle label{LABEL_COLOUR};
    const bool show_value = Show_Vertices_Value == 1.0f && !v.Value.empty();
    if (show_ids == 1) {
        add_text(drawing.Shapes, drawing.Layer, label, round_nearest(at.X - radius / 4.0 - 6.0),
                 round_nearest(at.Y - 3.0 * radius - 2.0), 0, decimal_text(slot));
    }
    if (show_value) {
        // Centred under the vertex at 12 pixels a character.
        const double width = 6.0 * static_cast<double>(v.Value.size());
        add_text(drawing.Shapes, drawing.Layer, label, round_nearest(at.X - width), round_nearest(at.Y + 10.0), 0,
                 v.Value);
    }
    // Without a label the label colour is still left set, as on screen.
    if (show_ids != 1 && !show_value) add_text(drawing.Shapes, drawing.Layer, label, 0, 0, 0, {});
}

}  // namespace

void RENDER_GL(const Graph& graph, int32_t show_ids, int32_t degree_relative, int32_t Arc_Style) {
    ShapeList* shapes = canvas_shapes();
    if (shapes == nullptr) return;
    const GraphDrawing drawing = graph_drawing(*shapes, Arc_Style);
    const int32_t arcs = std::clamp(graph.Nb_Arcs, 0, MAX_ARC);
    for (int32_t i = 1; i <= arcs; ++i) add_arc(drawing, graph, graph.Arcs[i]);
    const int32_t vertices = std::clamp(graph.Nb_Vertices, 0, MAX_VERTEX);
    for (int32_t i = 1; i <= vertices; ++i) add_vertex(drawing, graph, i, show_ids, degree_relative);
    canvas_shapes_done();
}
