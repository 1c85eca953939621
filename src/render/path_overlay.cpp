#include "render/path_overlay.h"

#include "graphlib/floyd.h"
#include "graphlib/graph.h"
#include "render/capture.h"
#include "render/frame.h"

namespace {

constexpr ShapeStyle PATH_STYLE{Rgba{0.2f, 0.2f, 0.9f, 1.0f}, false, 2.0f};

void add_step(ShapeList& shapes, const Vertex& from, const Vertex& to) {
    const CanvasPoint a = graph_to_canvas(Canvas_View, from.X, from.Y);
    const CanvasPoint b = graph_to_canvas(Canvas_View, to.X, to.Y);
    add_point(shapes, static_cast<float>(a.X), static_cast<float>(a.Y));
    add_point(shapes, static_cast<float>(b.X), static_cast<float>(b.Y));
}

}  // namespace

int32_t SHORTESTPATH_FLOYD_GL(const Graph& graph, const Vertex& target, const Vertex& current,
                              int32_t last) {
    // The walk is bounded by the vertex count, so a table that loops (negative cycles) still ends.
    int32_t steps[MAX_VERTEX];
    const int32_t count = FLOYD_WALK(graph, target, current, last, steps);
    ShapeList* shapes = canvas_shapes();
    if (shapes == nullptr) return count > 0 ? 1 : 0;
    // One shape for the whole path: one line width, one colour, one begin/end pair.
    if (count > 0) start_shape(*shapes, ShapeKind::LINES, ShapeLayer::PATH, PATH_STYLE);
    const Vertex* at = &current;
    for (int32_t s = 0; s < count; ++s) {
        const Vertex& next = graph.Vertices[steps[s]];
        add_step(*shapes, *at, next);
        at = &next;
    }
    canvas_shapes_done();
    return count > 0 ? 1 : 0;
}
