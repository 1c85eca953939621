/*
 * Draws a graph with immediate-mode OpenGL, arcs first and then vertices so each square covers the
 * ends of its arcs. Each arc sets its style, then draws barbs, weight label and self-loop, and its
 * line last. Helpers change the current colour and reset or move the modelview matrix, which is
 * why draw_arc applies its style a second time and each vertex starts from the identity. Selection
 * and labels read the shared editor state: the selected vertex, the selection list, the vertex
 * radius and whether values are shown.
 */
#include "reference_render.h"

#include "render/render_graph.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/number.h"
#include "graphlib/editor_state.h"
#include "graphlib/graph.h"
#include "render/font.h"

namespace {

constexpr float PI = 3.14159265358979f;
constexpr int32_t LOOP_SEGMENTS = 15;
constexpr float BARB_LENGTH = 10.0f;  // beyond the vertex radius

// Labels placed far from the origin are pinned to the int32_t range instead of wrapping when
// converted.
int32_t clamp_to_int32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Each known style sets both the line width and the colour; any other value leaves the current
// ones in place.
void apply_arc_style(int32_t style) {
    switch (style) {
        case ARC_STYLE_GRAPH:
            glLineWidth(1.0f);
            glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
            break;
        case ARC_STYLE_BLUE:
            glLineWidth(2.0f);
            glColor4f(0.2f, 0.2f, 0.9f, 1.0f);
            break;
        case ARC_STYLE_TREE:
            glLineWidth(2.0f);
            glColor4f(0.9f, 0.2f, 0.2f, 1.0f);
            break;
        case ARC_STYLE_CLOSURE:
            glLineWidth(2.0f);
            glColor4f(0.9f, 0.2f, 0.9f, 1.0f);
            break;
        default:
            break;  // the caller's width and colour stay
    }
}

// Two barbs from the point where the arc meets the circle of radius r around its end b.
void draw_barbs(const Vertex& b, float theta, float r) {
    const float bx = static_cast<float>(b.X);
    const float by = static_cast<float>(b.Y);
    // The tip lies r back from b along the arc's angle, on the vertex's circle; each barb ends
    // BARB_LENGTH + r back, turned by one sixteenth of a turn on either side.
    const float tip_x = bx - r * std::cos(theta);
    const float tip_y = by - r * std::sin(theta);
    glBegin(GL_LINES);
    for (const float phi : {theta - PI / 8.0f, theta + PI / 8.0f}) {
        glVertex2f(tip_x, tip_y);
        glVertex2f(bx - (BARB_LENGTH + r) * std::cos(phi), by - (BARB_LENGTH + r) * std::sin(phi));
    }
    glEnd();
}

void draw_weight(const Vertex& a, const Vertex& b, int32_t weight) {
    glColor4f(1.0f, 1.0f, 1.0f, 0.8f);
    // Rounded midpoint of the arc: ends at X 10 and 15 give 12.5, then round_nearest.
    const int32_t mx = round_nearest(a.X + (static_cast<double>(b.X) - a.X) / 2.0);
    const int32_t my = round_nearest(a.Y + (static_cast<double>(b.Y) - a.Y) / 2.0);
    GLPRINT(mx, my, 0, decimal_text(weight));
}

// A circle of radius 2R through the vertex's upper-left, as fifteen straight segments.
void draw_self_loop(const Vertex& a, int32_t radius) {
    const double loop_radius = 2.0 * radius;
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    glLoadIdentity();
    // The circle is centred 2R left of and above the vertex: with a radius of 8, its centre is 16
    // pixels up and 16 to the left.
    glTranslated(a.X - loop_radius, a.Y - loop_radius, 0.0);
    glBegin(GL_LINE_LOOP);
    for (int32_t i = 0; i < LOOP_SEGMENTS; ++i) {
        const double angle = 2.0 * PI * i / LOOP_SEGMENTS;
        glVertex2d(loop_radius * std::sin(angle), loop_radius * std::cos(angle));
    }
    glEnd();
}

void draw_arc(const Graph& graph, const Arc& arc, int32_t arc_style) {
    // Arcs with an end outside the vertex slots are skipped before the vertices are read.
    if (!is_vertex_slot(arc.From) || !is_vertex_slot(arc.To)) return;
    const Vertex& a = graph.Vertices[arc.From];
    const Vertex& b = graph.Vertices[arc.To];
    const bool self_loop = arc.From == arc.To;
    const float theta = self_loop ? 0.0f
                                  : std::atan2(static_cast<float>(b.Y - static_cast<double>(a.Y)),
                                               static_cast<float>(b.X - static_cast<double>(a.X)));
    apply_arc_style(arc_style);
    if (graph.Oriented == 1) draw_barbs(b, theta, static_cast<float>(Vertex_Radius));
    if (graph.Weighted == 1) draw_weight(a, b, arc.Weight);
    if (self_loop) draw_self_loop(a, Vertex_Radius);

    // Last, so the line passes over the weight label.
    glLoadIdentity();
    // The weight label and the self-loop changed the colour to white or black, so the style is
    // applied again before the line.
    apply_arc_style(arc_style);
    glBegin(GL_LINES);
    glVertex2i(a.X, a.Y);
    glVertex2i(b.X, b.Y);
    glEnd();
}

bool is_selected(int32_t id) {
    if (is_vertex_slot(Selected_Vertex) && id == Selected_Vertex) return true;
    // The selection list is 1-based; its count is clamped to 0..SELECTION_CAPACITY so a stray
    // count never reads past the array.
    const int32_t count = std::clamp(Selection_Count, 0, SELECTION_CAPACITY);
    return std::find(Selection + 1, Selection + 1 + count, id) != Selection + 1 + count;
}

void draw_vertex(const Graph& graph, int32_t slot, int32_t show_ids, int32_t degree_relative) {
    const Vertex& v = graph.Vertices[slot];
    const int32_t radius = Vertex_Radius;

    // Every square sits one pixel up and to the left of its vertex.
    glLoadIdentity();
    // The later translation adds to this one, so the square's centre lands at X - 1, Y - 1.
    glTranslated(-1.0, -1.0, 0.0);
    // With degree_relative set, the square grows by a third of the degree: radius 8 and degree 6
    // give 8 + 2 = 10, a square 20 pixels wide.
    const double half = degree_relative == 0
                            ? radius
                            : round_nearest(radius + VERTEXDEGREE(graph, slot) / 3.0);
    if (is_selected(v.ID)) {
        glColor4f(0.7f, 0.7f, 1.0f, 1.0f);
    } else {
        glColor4f(0.3f, 0.3f, 0.9f, 0.9f);
    }
    glTranslated(v.X, v.Y, 0.0);
    glBegin(GL_QUADS);
    glVertex2d(-half, -half);
    glVertex2d(-half, half);
    glVertex2d(half, half);
    glVertex2d(half, -half);
    glEnd();

    glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
    if (show_ids == 1) {
        // The identifier sits above the square: radius 8 at (100, 100) gives a label at (92, 74).
        GLPRINT(round_nearest(v.X - radius / 4.0 - 6.0), clamp_to_int32(int64_t{v.Y} - 3 * int64_t{radius} - 2),
                0, decimal_text(slot));
    }
    if (Show_Vertices_Value == 1.0f && !v.Value.empty()) {
        // Six pixels per character to the left, with the length bounded so the product stays
        // within int64_t.
        const int64_t width = 6 * static_cast<int64_t>(std::min<size_t>(v.Value.size(), 1u << 30));
        GLPRINT(clamp_to_int32(v.X - width), clamp_to_int32(int64_t{v.Y} + 10), 0, v.Value);
    }
}

}  // namespace

void REF_RENDER_GL(const Graph& graph, int32_t show_ids, int32_t degree_relative, int32_t Arc_Style) {
    glLoadIdentity();
    // Counts are clamped to 0 and the capacity so a bad count never reads past the arrays.
    const int32_t arcs = std::clamp(graph.Nb_Arcs, 0, MAX_ARC);
    for (int32_t i = 1; i <= arcs; ++i) draw_arc(graph, graph.Arcs[i], Arc_Style);
    const int32_t vertices = std::clamp(graph.Nb_Vertices, 0, MAX_VERTEX);
    for (int32_t i = 1; i <= vertices; ++i) draw_vertex(graph, i, show_ids, degree_relative);
}

// Each segment sets its own matrix, width and colour, so it draws the same whatever the previous
// call left behind.
void REF_PATH_SEGMENT_GL(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    glLoadIdentity();
    glLineWidth(2.0f);
    glColor4f(0.2f, 0.2f, 0.9f, 1.0f);
    glBegin(GL_LINES);
    glVertex2i(x1, y1);
    glVertex2i(x2, y2);
    glEnd();
}
