// All-pairs shortest paths (Floyd) kept as a predecessor table spread over the vertices, and the walk
// that follows the table from one vertex back to another.
#pragma once

#include <cstdint>

struct Graph;
struct Vertex;

// The distance that stands for a missing arc: only paths cheaper than this count as paths.
constexpr int32_t FLOYD_NO_ARC = 200;

// Rebuilds Adjacent and Weights and rewrites Floyd_Pred of the used vertices. Costs are weights when
// Weighted is 1, arc counts otherwise; ties keep the path found first.
void CALC_FLOYD(Graph& graph);

// The vertices visited by the walk from current back towards target, as slots in visiting order
// (the first is current's predecessor for target). The walk ends on reaching target or a 0 entry, and
// after at most Nb_Vertices steps, so tables left by zero or negative cycles end too. A slot outside
// 1..150 is never followed. Returns the number of steps written to steps (room for MAX_VERTEX).
int32_t FLOYD_WALK(const Graph& graph, const Vertex& target, const Vertex& current, int32_t last,
                   int32_t steps[]);

// 1 when at least one step was taken from current towards target, 0 otherwise; each step is drawn on
// the raster screen as a light red line. Callers pass the start vertex as target, the end as current.
int32_t SHORTESTPATH_FLOYD(const Graph& graph, const Vertex& target, const Vertex& current, int32_t last);
