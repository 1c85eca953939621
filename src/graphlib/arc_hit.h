// Which arc the pointer is on, for picking an arc to delete. Lines and self-loops are taken as the
// canvas draws them; a pointer over a vertex is on the vertex, not on its arcs.
#pragma once

#include <cstdint>

struct Graph;

// How far from the drawn line, in pixels, the pointer still counts as on it.
constexpr double ARC_HIT_DISTANCE = 4.0;

// The slot of the arc nearest to (x, y) among those within ARC_HIT_DISTANCE of it, ties going to the
// lower slot; 0 when there is none, or when (x, y) lies strictly inside some vertex's square of half
// side 1.5 x radius (the mouse editor's grab test). An arc is its segment from centre to centre; a
// self-loop is its circle of radius 2 x radius centred 2 x radius up and left of the vertex. Arcs
// whose ends are not vertices in use are never hit.
int32_t ARC_UNDER_POINT(const Graph& graph, int32_t x, int32_t y, int32_t radius);
