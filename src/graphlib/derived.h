// Derived data of a graph whose vertices or arcs were replaced wholesale (a deletion, an undo): the
// matrices and Floyd tables, recomputed or emptied so that nothing of the previous graph survives.
#pragma once

struct Graph;

// Zeroes the four matrices and every vertex slot's Floyd table, then rebuilds Adjacent and Weights
// from the arcs as CALCADJACENTMATRIX and CALCWEIGHTMATRIX do. Incident, Product and Floyd are left
// empty: their procedures fill them when asked, as in a freshly loaded graph.
void RESET_DERIVED_DATA(Graph& graph);
