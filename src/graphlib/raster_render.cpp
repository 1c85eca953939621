/*
 * Draws a Graph on the raster screen and runs one polling step of a vertex drag there. RENDERGRAPH
 * draws every arc before any vertex, so the discs are painted over the arc ends. DRAGANDDROP reads
 * and writes the shared globals Raster_Mouse_X/Y, Raster_Buttons, Selected_Vertex and Dragging,
 * which persist between calls, so a grab made in one pass keeps moving the vertex in later passes.
 */
#include "graphlib/raster_render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/number.h"
#include "graphlib/editor_state.h"
#include "graphlib/graph.h"
#include "graphlib/raster_output.h"

namespace {

// Counts as far as the arrays reach, whatever a damaged record says.
int32_t arc_count(const Graph& graph) { return std::clamp(graph.Nb_Arcs, 0, MAX_ARC); }
int32_t vertex_count(const Graph& graph) { return std::clamp(graph.Nb_Vertices, 0, MAX_VERTEX); }

void draw_arc(const Graph& graph, const Arc& arc, uint32_t arc_colour) {
    if (!is_vertex_slot(arc.From) || !is_vertex_slot(arc.To)) return;
    const Vertex& a = graph.Vertices[arc.From];
    const Vertex& b = graph.Vertices[arc.To];
    const double r = Vertex_Radius;
    const double ax = a.X;
    const double ay = a.Y;
    const double bx = b.X;
    const double by = b.Y;
    const double theta = std::atan2(by - ay, bx - ax);  // 0 for a loop

    if (graph.Oriented == 1) {
        // Two barbs from where the arc meets the circle of radius R round B.
        const double tip_x = bx - r * std::cos(theta);
        const double tip_y = by - r * std::sin(theta);
        // With theta 0 (B right of A) and R 10, the tip is (bx - 10, by) and the barbs end near
        // (bx - 18.5, by ∓ 7.7), pointing back along the arc.
        for (const double phi : {theta - std::numbers::pi / 8, theta + std::numbers::pi / 8})
            raster_line(tip_x, tip_y, bx - (10 + r) * std::cos(phi), by - (10 + r) * std::sin(phi), RASTER_BLACK);
    }
    if (graph.Weighted == 1) {
        // The weight sits at the rounded midpoint: A (0, 0) and B (100, 50) give (50, 25).
        raster_text(round_nearest(ax + (bx - ax) / 2), round_nearest(ay + (by - ay) / 2), decimal_text(arc.Weight),
                    RASTER_BLACK);
    }
    // A loop's line has no length, so this circle of radius 2R, centred 2R back from the vertex on
    // both axes, is what shows it.
    if (arc.From == arc.To) raster_circle(ax - 2 * r, ay - 2 * r, 2 * r, RASTER_LOOP_GREY);
    raster_line(ax, ay, bx, by, arc_colour);
}

void draw_vertex(const Graph& graph, int32_t slot, uint32_t vertex_colour, int32_t show_ids,
                 int32_t degree_relative) {
    const Vertex& v = graph.Vertices[slot];
    const double big_r = Vertex_Radius;
    const double x = v.X;
    const double y = v.Y;
    // With R 10 and degree 4, the disc radius is round(10 + 4/3) = 11; the id offset below still
    // uses R.
    const double r = degree_relative == 0 ? big_r : round_nearest(big_r + VERTEXDEGREE(graph, slot) / 3.0);
    raster_fill_circle(x, y, r, vertex_colour);
    if (Selected_Vertex != 0 && v.ID == Selected_Vertex) raster_circle(x, y, r + 5, RASTER_SELECTION_RING);
    if (show_ids == 1) raster_text(x - big_r / 4, y - big_r / 4, decimal_text(slot), RASTER_BLACK);
    // Centred under the vertex: half of the 8-pixel advance per character to the left.
    if (!v.Value.empty())
        raster_text(x - 4.0 * static_cast<double>(v.Value.size()), y + 20, v.Value, RASTER_BLACK);
}

// Strictly inside the square of half side R round (cx, cy); 64-bit so that no position overflows.
bool under_pointer(int64_t px, int64_t py, int64_t cx, int64_t cy, int64_t r) {
    return px > cx - r && px < cx + r && py > cy - r && py < cy + r;
}

}  // namespace

void RENDERGRAPH(const Graph& graph, uint32_t vertex_colour, uint32_t arc_colour, int32_t show_ids,
                 int32_t degree_relative) {
    for (int32_t i = 1; i <= arc_count(graph); ++i) draw_arc(graph, graph.Arcs[i], arc_colour);
    for (int32_t i = 1; i <= vertex_count(graph); ++i) draw_vertex(graph, i, vertex_colour, show_ids, degree_relative);
}

void DRAGANDDROP(Graph& graph) {
    raster_poll_mouse(Raster_Mouse_X, Raster_Mouse_Y, Raster_Buttons);
    // A pointer off the canvas, including the (-1, -1) given with no screen, counts as no button,
    // so nothing is grabbed and any drag ends.
    if (Raster_Mouse_X < 0 || Raster_Mouse_Y < 0 || Raster_Mouse_X > Canvas_Width || Raster_Mouse_Y > Canvas_Height)
        Raster_Buttons = 0;

    const int32_t n = vertex_count(graph);
    for (int32_t i = 1; i <= n; ++i) {
        const Vertex& v = graph.Vertices[i];
        // Only a press over a vertex sets Dragging and only a release clears it, so a held button
        // keeps dragging after the pointer leaves the disc.
        if (Raster_Buttons == 1 && under_pointer(Raster_Mouse_X, Raster_Mouse_Y, v.X, v.Y, Vertex_Radius)) {
            Selected_Vertex = i;
            Dragging = 1;
        }
        if (Raster_Buttons != 1) Dragging = 0;
    }

    // A selection left over from another graph (or none) neither draws nor moves anything.
    if (Selected_Vertex < 1 || Selected_Vertex > n) return;
    Vertex& selected = graph.Vertices[Selected_Vertex];
    if (Raster_Mouse_X > 0 && Raster_Mouse_Y > 0)
        raster_pattern_line(selected.X, selected.Y, Raster_Mouse_X, Raster_Mouse_Y, RASTER_GUIDE_LINE,
                            RASTER_GUIDE_PATTERN);
    // The vertex centre jumps to the pointer; the place inside the disc where the grab was made is
    // not kept.
    if (Dragging == 1) {
        selected.X = Raster_Mouse_X;
        selected.Y = Raster_Mouse_Y;
    }
}

void SETBGCOLOR(uint32_t colour) { raster_flood_fill(5, 5, colour); }
