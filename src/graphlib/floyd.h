// All-pairs shortest paths (Floyd) kept as a predecessor table spread over the vertices, the walk
// that follows the table from one vertex back to another, and the shortest path between two
// vertices read from the table and the distances: found, none, or none because a cycle of negative
// total cost lies on the way.
#pragma once

#include <cstdint>
#include <string>

#include "graphlib/graph.h"

// The distances of the last Floyd run, row = end vertex, column = start vertex (as Adjacent).
// FLOYD_UNREACHED where no walk leads from the start to the end; a negative entry on the diagonal
// marks a vertex on a cycle of negative total cost.
constexpr int64_t FLOYD_UNREACHED = INT64_MAX;
struct FloydDistances {
    int64_t Cost[MAX_VERTEX + 1][MAX_VERTEX + 1];
};

// Rebuilds Adjacent and Weights and rewrites Floyd_Pred of the used vertices. Costs are weights when
// Weighted is 1, arc counts otherwise; two vertices are joined whenever a walk leads from one to the
// other, whatever it costs; ties keep the path found first.
void CALC_FLOYD(Graph& graph);

// The same, keeping the distances too.
void CALC_FLOYD(Graph& graph, FloydDistances& distances);

// The vertices visited by the walk from current back towards target, as slots in visiting order
// (the first is current's predecessor for target). The walk ends on reaching target or a 0 entry, and
// after at most Nb_Vertices steps, so any table ends. A slot outside 1..150 is never followed.
// Returns the number of steps written to steps (room for MAX_VERTEX).
int32_t FLOYD_WALK(const Graph& graph, const Vertex& target, const Vertex& current, int32_t last,
                   int32_t steps[]);

// 1 when at least one step was taken from current towards target, 0 otherwise; each step is drawn on
// the raster screen as a light red line. Callers pass the start vertex as target, the end as current.
int32_t SHORTESTPATH_FLOYD(const Graph& graph, const Vertex& target, const Vertex& current, int32_t last);

// The cheapest walk from one vertex to another (for the same vertex: the cheapest closed walk
// through it), read from the table and distances of one CALC_FLOYD run on graph.
enum class PathKind { FOUND, NO_PATH, NEGATIVE_CYCLE };
struct FloydPath {
    PathKind Kind = PathKind::NO_PATH;
    int32_t Count = 0;            // arcs on the walk
    int32_t Steps[MAX_VERTEX]{};  // as FLOYD_WALK: from the end back to the start, which comes last
    int64_t Length = 0;           // its total cost
};
FloydPath FLOYD_PATH(const Graph& graph, const FloydDistances& distances, int32_t from, int32_t to);

// The sentence that says why there is no path (a path found has none).
std::string FLOYD_PATH_MESSAGE(const FloydPath& path, int64_t from, int64_t to);
