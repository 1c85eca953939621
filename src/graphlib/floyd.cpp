#include "graphlib/floyd.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/number.h"
#include "graphlib/matrices.h"
#include "graphlib/raster_output.h"

namespace {

constexpr uint32_t PATH_COLOUR = 0xFFFF6464u;

// With every cost in 0..SMALL_COST_LIMIT a walk of at most 150 arcs costs under 2^28, and so does
// the sum of two such walks: SMALL_UNREACHED lies above every finite distance and sum, and two of
// them still add up within 32 bits. The inner loop then needs no test for unreached cells.
constexpr int32_t SMALL_COST_LIMIT = 1 << 20;
constexpr int32_t SMALL_UNREACHED = 1 << 29;

// Other costs (negative ones can make sums fall without end around a negative cycle) are summed in
// 64 bits and kept within this bound; below it every sum is exact.
constexpr int64_t DISTANCE_LIMIT = int64_t{1} << 62;

int64_t arc_cost(const Graph& graph, int32_t end, int32_t start) {
    return graph.Weighted == 1 ? graph.Weights[end][start] : graph.Adjacent[end][start];
}

// Every cost Floyd will use lies in 0..SMALL_COST_LIMIT.
bool costs_are_small(const Graph& graph) {
    if (graph.Weighted != 1) return true;
    for (int32_t a = 1; a <= used_arcs(graph); ++a)
        if (graph.Arcs[a].Weight < 0 || graph.Arcs[a].Weight > SMALL_COST_LIMIT) return false;
    return true;
}

// Cells with an arc start at its cost and name its start as the predecessor; the others start
// unreached, with no predecessor. The diagonal is no exception: a vertex reaches itself only by a
// loop or a closed walk.
template <typename Distance>
std::vector<Distance> initial_distances(Graph& graph, size_t side, Distance unreached) {
    const int32_t n = used_vertices(graph);
    std::vector<Distance> distance(side * side, unreached);
    for (int32_t i = 1; i <= n; ++i) {
        Distance* row = &distance[i * side];
        int32_t* pred = graph.Vertices[i].Floyd_Pred;
        for (int32_t j = 1; j <= n; ++j) {
            if (graph.Adjacent[i][j] == 1) {
                row[j] = static_cast<Distance>(arc_cost(graph, i, j));
                pred[j] = j;
            } else {
                pred[j] = 0;
            }
        }
    }
    return distance;
}

// With non-negative costs D(m,m) >= 0, so the pass of intermediate m never changes row m: that row
// and the predecessor entry (j, m) can be read once per row, and the inner loop vectorises. A sum
// through an unreached cell is never below SMALL_UNREACHED, so it never wins.
void relax_small(Graph& graph, std::vector<int32_t>& distance, size_t side) {
    const int32_t n = used_vertices(graph);
    for (int32_t m = 1; m <= n; ++m) {
        const int32_t* __restrict through = &distance[m * side];
        for (int32_t j = 1; j <= n; ++j) {
            if (j == m) continue;
            int32_t* __restrict row = &distance[j * side];
            const int32_t t = row[m];
            if (t == SMALL_UNREACHED) continue;
            int32_t* __restrict pred = graph.Vertices[j].Floyd_Pred;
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

// Any costs: every cell read as it comes, exactly in the order of the plain algorithm.
void relax_any(Graph& graph, std::vector<int64_t>& distance, size_t side) {
    const int32_t n = used_vertices(graph);
    for (int32_t m = 1; m <= n; ++m) {
        for (int32_t j = 1; j <= n; ++j) {
            const int64_t t = distance[j * side + m];
            if (t == FLOYD_UNREACHED) continue;
            int32_t* pred = graph.Vertices[j].Floyd_Pred;
            for (int32_t k = 1; k <= n; ++k) {
                const int64_t through = distance[m * side + k];
                if (through == FLOYD_UNREACHED) continue;
                const int64_t w = std::clamp<int64_t>(t + through, -DISTANCE_LIMIT, DISTANCE_LIMIT);
                if (w < distance[j * side + k]) {
                    distance[j * side + k] = w;
                    pred[k] = pred[m];
                }
            }
        }
    }
}

template <typename Distance>
void keep_distances(const Graph& graph, const std::vector<Distance>& distance, size_t side, Distance unreached,
                    FloydDistances& distances) {
    const int32_t n = used_vertices(graph);
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= n; ++j) {
            const Distance d = distance[i * side + j];
            distances.Cost[i][j] = d == unreached ? FLOYD_UNREACHED : static_cast<int64_t>(d);
        }
}

bool reached(const FloydDistances& distances, int32_t end, int32_t start) {
    return distances.Cost[end][start] != FLOYD_UNREACHED;
}

// A vertex on a cycle of negative total cost that a walk from `from` to `to` can pass through: then
// there is no cheapest walk, each turn of the cycle makes one cheaper.
bool negative_cycle_on_the_way(const Graph& graph, const FloydDistances& distances, int32_t from, int32_t to) {
    for (int32_t k = 1; k <= used_vertices(graph); ++k)
        if (distances.Cost[k][k] < 0 && reached(distances, k, from) && reached(distances, to, k)) return true;
    return false;
}

}  // namespace

void CALC_FLOYD(Graph& graph, FloydDistances& distances) {
    CALCADJACENTMATRIX(graph, 0);
    CALCWEIGHTMATRIX(graph, 0);
    const size_t side = static_cast<size_t>(used_vertices(graph)) + 1;
    if (costs_are_small(graph)) {
        std::vector<int32_t> distance = initial_distances<int32_t>(graph, side, SMALL_UNREACHED);
        relax_small(graph, distance, side);
        keep_distances<int32_t>(graph, distance, side, SMALL_UNREACHED, distances);
    } else {
        std::vector<int64_t> distance = initial_distances<int64_t>(graph, side, FLOYD_UNREACHED);
        relax_any(graph, distance, side);
        keep_distances<int64_t>(graph, distance, side, FLOYD_UNREACHED, distances);
    }
}

void CALC_FLOYD(Graph& graph) {
    auto distances = std::make_unique<FloydDistances>();
    CALC_FLOYD(graph, *distances);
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

FloydPath FLOYD_PATH(const Graph& graph, const FloydDistances& distances, int32_t from, int32_t to) {
    FloydPath path;
    if (!is_used_vertex(graph, from) || !is_used_vertex(graph, to)) return path;
    if (negative_cycle_on_the_way(graph, distances, from, to)) {
        path.Kind = PathKind::NEGATIVE_CYCLE;
        return path;
    }
    if (!reached(distances, to, from)) return path;
    path.Count = FLOYD_WALK(graph, graph.Vertices[from], graph.Vertices[to], 0, path.Steps);
    // Without a negative cycle on the way the table leads back to the start; anything else is no path.
    if (path.Count == 0 || path.Steps[path.Count - 1] != from) {
        path.Count = 0;
        return path;
    }
    path.Kind = PathKind::FOUND;
    path.Length = distances.Cost[to][from];
    return path;
}

std::string FLOYD_PATH_MESSAGE(const FloydPath& path, int64_t from, int64_t to) {
    const std::string ends = " between vertex " + decimal_text(from) + " and vertex " + decimal_text(to);
    switch (path.Kind) {
        case PathKind::FOUND: return {};
        case PathKind::NEGATIVE_CYCLE:
            return "No shortest path" + ends + ": a cycle of negative total weight lies on the way";
        case PathKind::NO_PATH: break;
    }
    return "No path found" + ends;
}
