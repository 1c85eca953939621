#include "graphlib/arc_hit.h"

#include <algorithm>
#include <cmath>

#include "graphlib/graph.h"

namespace {

// Room for the rounding of a diagonal line: a point 4 pixels off it may measure 3.9999999 or 4.0000001.
constexpr double DISTANCE_SLACK = 1e-9;

struct Point {
    double x;
    double y;
};

Point position(const Vertex& vertex) { return {static_cast<double>(vertex.X), static_cast<double>(vertex.Y)}; }

bool on_some_vertex(const Graph& graph, Point p, int32_t radius) {
    const double reach = 1.5 * radius;
    for (int32_t i = 1; i <= used_vertices(graph); ++i) {
        const Point v = position(graph.Vertices[i]);
        if (p.x > v.x - reach && p.x < v.x + reach && p.y > v.y - reach && p.y < v.y + reach) return true;
    }
    return false;
}

double distance_to_segment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length_squared = dx * dx + dy * dy;
    double t = 0.0;
    if (length_squared > 0.0) t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length_squared, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The loop is drawn as a circle of radius 2R whose centre sits 2R up and left of the vertex.
double distance_to_loop(Point p, Point v, int32_t radius) {
    const double loop_radius = 2.0 * radius;
    return std::abs(std::hypot(p.x - (v.x - loop_radius), p.y - (v.y - loop_radius)) - loop_radius);
}

}  // namespace

int32_t ARC_UNDER_POINT(const Graph& graph, int32_t x, int32_t y, int32_t radius) {
    const Point p{static_cast<double>(x), static_cast<double>(y)};
    if (on_some_vertex(graph, p, radius)) return 0;
    const int32_t n = used_vertices(graph);
    int32_t best_slot = 0;
    double best_distance = ARC_HIT_DISTANCE + DISTANCE_SLACK;
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        if (arc.From < 1 || arc.From > n || arc.To < 1 || arc.To > n) continue;
        const Point from = position(graph.Vertices[arc.From]);
        const double distance = arc.From == arc.To
                                    ? distance_to_loop(p, from, radius)
                                    : distance_to_segment(p, from, position(graph.Vertices[arc.To]));
        // Strictly nearer only: an equal distance leaves the lower slot.
        if (best_slot == 0 ? distance <= best_distance : distance < best_distance) {
            best_slot = a;
            best_distance = distance;
        }
    }
    return best_slot;
}
