#include "render/path_overlay.h"

#include <GL/gl.h>

#include "graphlib/floyd.h"
#include "graphlib/graph.h"
#include "render/batch.h"
#include "render/frame.h"

int32_t SHORTESTPATH_FLOYD_GL(const Graph& graph, const Vertex& target, const Vertex& current,
                              int32_t last) {
    // The walk is bounded by the vertex count, so a table that loops (negative cycles) still ends.
    int32_t steps[MAX_VERTEX];
    const int32_t count = FLOYD_WALK(graph, target, current, last, steps);
    if (!Canvas_Drawing) return count > 0 ? 1 : 0;
    // One line width, one colour, one begin/end pair for the whole path.
    batch_open();
    if (count > 0) {
        batch_line_width(2.0f);
        glColor4f(0.2f, 0.2f, 0.9f, 1.0f);
        batch_start(BatchKind::LINES);
    }
    int32_t x = current.X;
    int32_t y = current.Y;
    for (int32_t s = 0; s < count; ++s) {
        const Vertex& next = graph.Vertices[steps[s]];
        glVertex2i(x, y);
        glVertex2i(next.X, next.Y);
        x = next.X;
        y = next.Y;
    }
    batch_done();
    return count > 0 ? 1 : 0;
}
