#include "graphlib/floyd.h"

#include <algorithm>
#include <vector>

#include "graphlib/graph.h"
#include "graphlib/matrices.h"
#include "graphlib/raster_output.h"

namespace {

// Distances are summed in 64 bits and kept within this bound, so no weight a file can hold (and no
// negative cycle, which can make sums grow without end) overflows. Below it every sum is exact.
constexpr int64_t DISTANCE_LIMIT = int64_t{1} << 62;

int64_t bounded_sum(int64_t a, int64_t b) {
    return std::clamp(a + b, -DISTANCE_LIMIT, DISTANCE_LIMIT);
}

constexpr uint32_t PATH_COLOUR = 0xFFFF6464u;

}  // namespace

void CALC_FLOYD(Graph& graph) {
    const int32_t n = graph.Nb_Vertices;
    const size_t side = static_cast<size_t>(n) + 1;
    std::vector<int64_t> distance(side * side, 0);
    auto D = [&](int32_t row, int32_t column) -> int64_t& { return distance[row * side + column]; };

    CALCADJACENTMATRIX(graph, 0);
    CALCWEIGHTMATRIX(graph, 0);

    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= n; ++j) {
            if (graph.Adjacent[i][j] == 1) {
                D(i, j) = graph.Weighted == 1 ? graph.Weights[i][j] : graph.Adjacent[i][j];
                graph.Vertices[i].Floyd_Pred[j] = j;
            } else {
                graph.Vertices[i].Floyd_Pred[j] = 0;
                D(i, j) = FLOYD_NO_ARC;
            }
        }
    }

    for (int32_t m = 1; m <= n; ++m) {
        for (int32_t j = 1; j <= n; ++j) {
            const int64_t t = D(j, m);
            int32_t* pred = graph.Vertices[j].Floyd_Pred;
            for (int32_t k = 1; k <= n; ++k) {
                const int64_t w = bounded_sum(t, D(m, k));
                if (w < D(j, k)) {
                    D(j, k) = w;
                    pred[k] = pred[m];
                }
            }
        }
    }
}

int32_t FLOYD_WALK(const Graph& graph, const Vertex& target, const Vertex& current, int32_t last,
                   int32_t steps[]) {
    // Each level of the walk reads the table of the vertex it is at and looks the target up afresh by
    // its ID, exactly as a recursion on copies of the graph's vertices would.
    const int32_t limit = std::max(graph.Nb_Vertices, 1);
    const int32_t* table = current.Floyd_Pred;
    int32_t target_id = target.ID;
    int32_t count = 0;
    while (is_vertex_slot(target_id) && count < limit) {
        const int32_t next = table[target_id];
        if (next == 0 || last == 1 || !is_vertex_slot(next)) break;
        steps[count++] = next;
        last = next == target_id ? 1 : 0;
        table = graph.Vertices[next].Floyd_Pred;
        target_id = graph.Vertices[target_id].ID;
    }
    return count;
}

int32_t SHORTESTPATH_FLOYD(const Graph& graph, const Vertex& target, const Vertex& current, int32_t last) {
    int32_t steps[MAX_VERTEX];
    const int32_t count = FLOYD_WALK(graph, target, current, last, steps);
    double x = current.X;
    double y = current.Y;
    for (int32_t s = 0; s < count; ++s) {
        const Vertex& next = graph.Vertices[steps[s]];
        raster_line(x, y, next.X, next.Y, PATH_COLOUR);
        x = next.X;
        y = next.Y;
    }
    return count > 0 ? 1 : 0;
}
