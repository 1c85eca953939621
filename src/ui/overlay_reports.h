// What the overlays tell the user beside the drawing: the shown path's cost and arcs, the covering
// tree's weight and number of trees (in the Algorithms window), and what the closure could not add.
#pragma once

#include "graphlib/floyd.h"

struct Graph;

// "Length : 210 (2 arcs)" beside the path's controls; empty once the path is hidden.
void show_path_numbers(const FloydPath& path);
void clear_path_numbers();

// "Total weight : 251" and, when the graph is in several pieces, "2 trees" beside the covering tree's
// buttons; empty once the tree is hidden.
void show_tree_numbers(const Graph& tree);
void clear_tree_numbers();

// Says, once for each new count, that the closure needs more arcs than the slots hold. Switching
// the closure on starts afresh.
void report_closure_overflow();
void forget_closure_overflow();

// Says why Keep Closure has nothing to keep.
void report_closure_adds_nothing();
