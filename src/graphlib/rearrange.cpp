#include "graphlib/rearrange.h"

#include <algorithm>
#include <cmath>

#include "core/number.h"
#include "graphlib/editor_state.h"
#include "graphlib/graph.h"

namespace {

// b is pushed to distance d from a on each axis where the two differ, on its own side of a.
void push_apart(const Vertex& a, Vertex& b, double d) {
    if (a.X < b.X) b.X = round_nearest(a.X + d);
    if (a.X > b.X) b.X = round_nearest(a.X - d);
    if (a.Y < b.Y) b.Y = round_nearest(a.Y + d);
    if (a.Y > b.Y) b.Y = round_nearest(a.Y - d);
}

// One pixel towards other on an axis where the two lie within d of each other but not level.
int32_t nudged(int32_t own, int32_t other, double d) {
    const double o = own;
    const double t = other;
    if (t < o && o < t + d) return own - 1;
    if (t - d < o && o < t) return own + 1;
    return own;
}

}  // namespace

void REARRANGEVERTICES(Graph& graph, float spacing) {
    const double d = 10.0 * static_cast<double>(spacing);
    const int32_t n = std::clamp(graph.Nb_Vertices, 0, MAX_VERTEX);
    for (int32_t ia = 1; ia <= n; ++ia) {
        for (int32_t ib = 1; ib <= n; ++ib) {
            Vertex& a = graph.Vertices[ia];
            Vertex& b = graph.Vertices[ib];
            // The dragged vertex stays under the pointer and attracts nothing.
            if (b.ID == Selected_Vertex && Raster_Buttons == 1) continue;
            const double dist = std::hypot(static_cast<double>(a.X) - b.X, static_cast<double>(a.Y) - b.Y);
            if (dist < d) {
                push_apart(a, b, d);
            } else {
                a.X = nudged(a.X, b.X, d);
                a.Y = nudged(a.Y, b.Y, d);
            }
        }
    }
}
