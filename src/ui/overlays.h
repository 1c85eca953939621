// The algorithm overlays drawn over the working graph every pass while they are shown.
#pragma once

struct Graph;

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

// Forgets the kept covering tree (for tests that replace the application state).
void forget_overlay_cache();
