#include "graphlib/floyd.h"

#include <algorithm>
#include <vector>

#include "graphlib/graph.h"
#include "graphlib/matrices.h"
#include "graphlib/raster_output.h"

namespace {

constexpr uint32_t PATH_COLOUR = 0xFFFF6464u;

// Distances with non-negative costs no larger than this never exceed it (a cell starts at a cost
// or at FLOYD_NO_ARC and only decreases), so two of them add up without overflow in 32 bits.
constexpr int32_t SMALL_COST_LIMIT = 1 << 24;

// Other costs (negative ones can make sums fall without end around a negative cycle) are summed in
// 64 bits and kept within this bound; below it every sum is exact.
constexpr int64_t DISTANCE_LIMIT = int64_t{1} << 62;

// Every cost Floyd will use lies in 0..SMALL_COST_LIMIT.
bool costs_are_small(const Graph& graph) {
    if (graph.Weighted != 1) return true;
    for (int32_t a = 1; a <= used_arcs(graph); ++a)
        if (graph.Arcs[a].Weight < 0 || graph.Arcs[a].Weight > SMALL_COST_LIMIT) return false;
    return true;
}

// With non-negative costs D(m,m) >= 0, so the pass of intermediate m never changes row m: that row
// and the predecessor entry (j, m) can be read once per row, and the inner loop vectorises.
void relax_small(Graph& graph, std::vector<int32_t>& distance, size_t side) {
    const int32_t n = used_vertices(graph);
    for (int32_t m = 1; m <= n; ++m) {
        const int32_t* __restrict through = &distance[m * side];
        for (int32_t j = 1; j <= n; ++j) {
            if (j == m) continue;
            int32_t* __restrict row = &distance[j * side];
            int32_t* __restrict pred = graph.Vertices[j].Floyd_Pred;
            const int32_t t = row[m];
            const int32_t pred_m = pred[m];
            for (int32_t k = 1; k <= n; ++k) {
                const int32_t w = t + through[k];
                const bool shorter = w < row[k];
                row[k] = shorter ? w : row[k];
                pred[k] = shorter ? pred_m : pred[k];
            }
        }
    }
}

// Any costs: every read as it comes, exactly in the order of the plain algorithm.
void relax_any(Graph& graph, std::vector<int64_t>& distance, size_t side) {
    const int32_t n = used_vertices(graph);
    for (int32_t m = 1; m <= n; ++m) {
        for (int32_t j = 1; j <= n; ++j) {
            const int64_t t = distance[j * side + m];
            int32_t* pred = graph.Vertices[j].Floyd_Pred;
            for (int32_t k = 1; k <= n; ++k) {
                const int64_t w = std::clamp<int64_t>(t + distance[m * side + k], -DISTANCE_LIMIT, DISTANCE_LIMIT);
                if (w < distance[j * side + k]) {
                    distance[j * side + k] = w;
                    pred[k] = pred[m];
                }
            }
        }
    }
}

template <typename Distance>
std::vector<Distance> initial_distances(Graph& graph, size_t side) {
    const int32_t n = used_vertices(graph);
    std::vector<Distance> distance(side * side, 0);
    for (int32_t i = 1; i <= n; ++i) {
        Distance* row = &distance[i * side];
        int32_t* pred = graph.Vertices[i].Floyd_Pred;
        for (int32_t j = 1; j <= n; ++j) {
            if (graph.Adjacent[i][j] == 1) {
                row[j] = graph.Weighted == 1 ? graph.Weights[i][j] : graph.Adjacent[i][j];
                pred[j] = j;
            } else {
                pred[j] = 0;
                row[j] = FLOYD_NO_ARC;
            }
        }
    }
    return distance;
}

}  // namespace

void CALC_FLOYD(Graph& graph) {
    CALCADJACENTMATRIX(graph, 0);
    CALCWEIGHTMATRIX(graph, 0);
    const size_t side = static_cast<size_t>(used_vertices(graph)) + 1;
    if (costs_are_small(graph)) {
        std::vector<int32_t> distance = initial_distances<int32_t>(graph, side);
        relax_small(graph, distance, side);
    } else {
        std::vector<int64_t> distance = initial_distances<int64_t>(graph, side);
        relax_any(graph, distance, side);
    }
}

int32_t FLOYD_WALK(const Graph& graph, const Vertex& target, const Vertex& current, int32_t last,
                   int32_t steps[]) {
    // Each level of the walk reads the table of the vertex it is at and looks the target up afresh by
    // its ID, exactly as a recursion on copies of the graph's vertices would.
    const int32_t limit = std::max(used_vertices(graph), 1);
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
