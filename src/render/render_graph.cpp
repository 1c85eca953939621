#include "render/render_graph.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/number.h"
#include "graphlib/editor_state.h"
#include "graphlib/graph.h"
#include "render/batch.h"
#include "render/font.h"
#include "render/frame.h"

namespace {

constexpr float PI = 3.14159265358979f;
constexpr int32_t LOOP_SEGMENTS = 15;
constexpr float BARB_LENGTH = 10.0f;  // beyond the vertex radius

int32_t clamp_to_int32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Sets the style's line width and returns its colour; false for a style that keeps the caller's.
bool arc_style_colour(int32_t style, float colour[4]) {
    static const float COLOURS[4][4] = {
        {0.0f, 0.0f, 0.0f, 1.0f}, {0.2f, 0.2f, 0.9f, 1.0f}, {0.9f, 0.2f, 0.2f, 1.0f}, {0.9f, 0.2f, 0.9f, 1.0f}};
    if (style < ARC_STYLE_GRAPH || style > ARC_STYLE_CLOSURE) return false;
    batch_line_width(style == ARC_STYLE_GRAPH ? 1.0f : 2.0f);
    std::copy(COLOURS[style], COLOURS[style] + 4, colour);
    return true;
}

// The drawing state a style leaves: an unknown style keeps the colour last set by anyone, which
// OpenGL holds; glColor is then simply not called.
struct ArcColour {
    bool set = false;
    float rgba[4] = {};
    void apply() const {
        if (set) glColor4fv(rgba);
    }
};

// Two barbs from the point where the arc meets the circle of radius r around its end b.
void draw_barbs(const Vertex& b, float theta, float r) {
    const float bx = static_cast<float>(b.X);
    const float by = static_cast<float>(b.Y);
    const float tip_x = bx - r * std::cos(theta);
    const float tip_y = by - r * std::sin(theta);
    batch_start(BatchKind::LINES);
    for (const float phi : {theta - PI / 8.0f, theta + PI / 8.0f}) {
        glVertex2f(tip_x, tip_y);
        glVertex2f(bx - (BARB_LENGTH + r) * std::cos(phi), by - (BARB_LENGTH + r) * std::sin(phi));
    }
}

void draw_weight(const Vertex& a, const Vertex& b, int32_t weight) {
    const int32_t mx = round_nearest(a.X + (static_cast<double>(b.X) - a.X) / 2.0);
    const int32_t my = round_nearest(a.Y + (static_cast<double>(b.Y) - a.Y) / 2.0);
    batch_start(BatchKind::TEXT_QUADS);
    glColor4f(1.0f, 1.0f, 1.0f, 0.8f);
    GLPRINT_QUADS(mx, my, decimal_text(weight));
}

// A circle of radius 2R through the vertex's upper-left, as fifteen straight segments.
void draw_self_loop(const Vertex& a, int32_t radius) {
    const double loop_radius = 2.0 * radius;
    // Placed as a translation would place it: each point in single precision, then moved.
    const float move_x = static_cast<float>(a.X - loop_radius);
    const float move_y = static_cast<float>(a.Y - loop_radius);
    batch_start(BatchKind::LINE_LOOP);
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    for (int32_t i = 0; i < LOOP_SEGMENTS; ++i) {
        const double angle = 2.0 * PI * i / LOOP_SEGMENTS;
        glVertex2f(static_cast<float>(loop_radius * std::sin(angle)) + move_x,
                   static_cast<float>(loop_radius * std::cos(angle)) + move_y);
    }
}

void draw_arc(const Graph& graph, const Arc& arc, int32_t arc_style) {
    if (!is_vertex_slot(arc.From) || !is_vertex_slot(arc.To)) return;
    const Vertex& a = graph.Vertices[arc.From];
    const Vertex& b = graph.Vertices[arc.To];
    const bool self_loop = arc.From == arc.To;
    const float theta = self_loop ? 0.0f
                                  : std::atan2(static_cast<float>(b.Y - static_cast<double>(a.Y)),
                                               static_cast<float>(b.X - static_cast<double>(a.X)));
    ArcColour colour;
    colour.set = arc_style_colour(arc_style, colour.rgba);
    if (graph.Oriented == 1) {
        batch_start(BatchKind::LINES);
        colour.apply();
        draw_barbs(b, theta, static_cast<float>(Vertex_Radius));
    }
    if (graph.Weighted == 1) draw_weight(a, b, arc.Weight);
    if (self_loop) draw_self_loop(a, Vertex_Radius);

    // Last, so the line passes over the weight label.
    arc_style_colour(arc_style, colour.rgba);
    batch_start(BatchKind::LINES);
    colour.apply();
    glVertex2i(a.X, a.Y);
    glVertex2i(b.X, b.Y);
}

bool is_selected(int32_t id) {
    if (is_vertex_slot(Selected_Vertex) && id == Selected_Vertex) return true;
    const int32_t count = std::clamp(Selection_Count, 0, SELECTION_CAPACITY);
    return std::find(Selection + 1, Selection + 1 + count, id) != Selection + 1 + count;
}

void draw_vertex(const Graph& graph, int32_t slot, int32_t show_ids, int32_t degree_relative) {
    const Vertex& v = graph.Vertices[slot];
    const int32_t radius = Vertex_Radius;

    // Every square sits one pixel up and to the left of its vertex.
    const double half = degree_relative == 0
                            ? radius
                            : round_nearest(radius + VERTEXDEGREE(graph, slot) / 3.0);
    const float centre_x = static_cast<float>(-1.0 + v.X);
    const float centre_y = static_cast<float>(-1.0 + v.Y);
    const float h = static_cast<float>(half);
    // On a white texel the square looks untextured and shares its pair with the labels around it.
    float white_s = 0.0f, white_t = 0.0f;
    if (font_white_texel(white_s, white_t)) {
        batch_start(BatchKind::TEXT_QUADS);
        glTexCoord2f(white_s, white_t);
    } else {
        batch_start(BatchKind::QUADS);
    }
    if (is_selected(v.ID)) {
        glColor4f(0.7f, 0.7f, 1.0f, 1.0f);
    } else {
        glColor4f(0.3f, 0.3f, 0.9f, 0.9f);
    }
    glVertex2f(-h + centre_x, -h + centre_y);
    glVertex2f(-h + centre_x, h + centre_y);
    glVertex2f(h + centre_x, h + centre_y);
    glVertex2f(h + centre_x, -h + centre_y);

    const bool show_value = Show_Vertices_Value == 1.0f && !v.Value.empty();
    if (show_ids != 1 && !show_value) {
        glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
        return;
    }
    batch_start(BatchKind::TEXT_QUADS);
    glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
    if (show_ids == 1) {
        GLPRINT_QUADS(round_nearest(v.X - radius / 4.0 - 6.0), clamp_to_int32(int64_t{v.Y} - 3 * int64_t{radius} - 2),
                      decimal_text(slot));
    }
    if (show_value) {
        const int64_t width = 6 * static_cast<int64_t>(std::min<size_t>(v.Value.size(), 1u << 30));
        GLPRINT_QUADS(clamp_to_int32(v.X - width), clamp_to_int32(int64_t{v.Y} + 10), v.Value);
    }
}

}  // namespace

void RENDER_GL(const Graph& graph, int32_t show_ids, int32_t degree_relative, int32_t Arc_Style) {
    if (!Canvas_Drawing) return;
    batch_open();
    glBindTexture(GL_TEXTURE_2D, Font_Texture);
    const int32_t arcs = std::clamp(graph.Nb_Arcs, 0, MAX_ARC);
    for (int32_t i = 1; i <= arcs; ++i) draw_arc(graph, graph.Arcs[i], Arc_Style);
    const int32_t vertices = std::clamp(graph.Nb_Vertices, 0, MAX_VERTEX);
    for (int32_t i = 1; i <= vertices; ++i) draw_vertex(graph, i, show_ids, degree_relative);
    batch_done();
}
