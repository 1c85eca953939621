// The Kruskal covering tree (minimum spanning forest), whose cycle test is the Floyd walk on the
// growing tree rather than a union-find: two vertices count as connected in the tree only when the
// tree holds a path between them cheaper than the Floyd limit (or a direct edge).
#pragma once

struct Graph;

// Rebuilds tree from graph: graph's vertices (positions and values), no orientation, weighted, the
// accepted arcs in the order accepted, and Floyd_Pred of the final tree. Arc directions are ignored.
// graph itself is left unchanged. An empty graph gives an empty tree.
void BUILD_COVERING_TREE(const Graph& graph, Graph& tree);

// BUILD_COVERING_TREE, then the tree drawn on the raster screen.
void COVERINGTREE_KRUSKAL(const Graph& graph, Graph& tree);
