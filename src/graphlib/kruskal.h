// The Kruskal covering tree: a minimum spanning forest. Arcs are taken lightest first (equal weights
// in arc-list order) and one is accepted exactly when its ends are not yet joined in the forest; a
// loop never is. Any integer weights, negative ones included; arc directions are ignored.
#pragma once

#include <cstdint>

struct Graph;

// Rebuilds tree from graph: graph's vertices (positions and values), no orientation, weighted, the
// accepted arcs in the order accepted, and Floyd_Pred of the final tree. graph itself is left
// unchanged. An empty graph gives an empty tree.
void BUILD_COVERING_TREE(const Graph& graph, Graph& tree);

// BUILD_COVERING_TREE, then the tree drawn on the raster screen.
void COVERINGTREE_KRUSKAL(const Graph& graph, Graph& tree);

// What a covering tree adds up to: its total weight and the number of trees in the forest (one per
// piece of the graph; a vertex without arcs is a tree of its own).
struct TreeSummary {
    int64_t Weight = 0;
    int32_t Trees = 0;
};
TreeSummary COVERING_TREE_SUMMARY(const Graph& tree);
