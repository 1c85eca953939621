// Inside the layout module: memory for the graphs Graphviz opens while a layout runs.
//
// Parts of Graphviz order nodes and edges by their addresses (fdp does, in the graph it derives from
// ours), so a layout could change with the history of the heap. While ordered memory is on, every
// graph that cgraph opens takes its nodes, edges and records from a private region of its own, in
// ascending order, so addresses follow creation order and a graph always comes out the same.
#pragma once

// Makes cgraph's default memory discipline ours. Graphs opened while ordered memory is off (and those
// opened before) get the heap, as with cgraph's own discipline. Call once, before ordered memory is
// first turned on.
void install_ordered_memory();

// Turns ordered memory on or off for the graphs opened from now on. A graph keeps the memory it was
// opened with until it is closed.
void set_ordered_memory(bool on);
