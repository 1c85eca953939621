// The algorithm overlays drawn over the working graph every pass while they are shown.
#pragma once

#include <cstdint>

#include "graphlib/floyd.h"

// Rebuilds Tree_Graph from graph and draws it in the covering tree's red. The tree depends only on
// graph's vertex count and arcs, so while those stay the same (a drag moves only positions) the last
// tree is kept and only its vertices' positions and values follow graph.
void COVERINGTREE_KRUSKAL_GL(Graph& graph);

// Rebuilds Closure_Graph from graph (one closure step; graph's Adjacent is rebuilt) and draws it in
// the closure's purple.
void TRANSITIVECLOSURE_GL(Graph& graph);

// Keeps the shortest path's predecessor table (Floyd_Pred) true to graph while the path is shown:
// CALC_FLOYD runs again whenever the vertex count, the flags or the arcs and their weights have
// changed since it last ran, or the table was replaced (a load, an update).
void FOLLOW_FLOYD_TABLE(Graph& graph);

// The shortest path from `from` to `to` in graph as it is now (FOLLOW_FLOYD_TABLE, then the walk).
FloydPath FOLLOWED_FLOYD_PATH(Graph& graph, int32_t from, int32_t to);

// What the last closure step found: the arcs it added, and the arcs it would hold in all.
int32_t closure_added_arcs();
int32_t closure_needed_arcs();

// Forgets the kept covering tree (for tests that replace the application state).
void forget_overlay_cache();
