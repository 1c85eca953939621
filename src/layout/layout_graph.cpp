#include <algorithm>
#include <vector>

#include "core/number.h"
#include "graphlib/graph.h"
#include "layout/fit_canvas.h"
#include "layout/graphviz_run.h"
#include "layout/layout.h"
#include "layout/planar_drawing.h"

namespace {

// Graphviz's square for a vertex, in points per pixel of margin: the margin on each side of the
// centre holds the vertex and its labels, so squares that keep apart keep those apart too.
constexpr double NODE_SIDE = 2.0;
// Never quite nothing, so that even without a margin Graphviz keeps vertices apart.
constexpr double SMALLEST_NODE_SIDE = 4.0;

}  // namespace

bool LAYOUT_GRAPH(Graph& graph, LayoutEngine engine, int32_t width, int32_t height, int32_t margin,
                  std::string* error) {
    const int32_t count = used_vertices(graph);
    if (count < 2) return true;
    std::string reason;
    if (margin < 0) {
        reason = "the margin must not be negative";
    } else if (int64_t{width} <= 2 * int64_t{margin} || int64_t{height} <= 2 * int64_t{margin}) {
        reason = "a canvas of " + decimal_text(width) + " x " + decimal_text(height) +
                 " pixels has no room inside a margin of " + decimal_text(margin) + " pixels";
    }
    std::vector<LayoutPoint> points(MAX_VERTEX + 1);
    const bool placed =
        reason.empty() && (engine == LayoutEngine::PLANAR
                               ? PLANAR_DRAWING(graph, points.data(), reason)
                               : RUN_GRAPHVIZ(graph, engine, std::max(NODE_SIDE * margin, SMALLEST_NODE_SIDE), points.data(), reason));
    if (placed) {
        if (engine == LayoutEngine::PLANAR)
            FIT_GRID_TO_CANVAS(graph, points.data(), count, width, height, margin);
        else
            FIT_TO_CANVAS(graph, points.data(), count, width, height, margin);
        return true;
    }
    if (error) *error = reason;
    return false;
}
