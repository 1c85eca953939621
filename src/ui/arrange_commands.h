// Tools > Arrange: the graph laid out by one of Graphviz's engines or, for a planar graph, as a
// straight-line drawing without crossings (layout/layout.h), then fitted in the view. One undo step,
// like any change to the graph.
#pragma once

// The menu's items, one per engine: each queues CMD_ARRANGE with its engine.
void ARRANGESPRING_ONCLICK();
void ARRANGELAYERED_ONCLICK();
void ARRANGECIRCLE_ONCLICK();
void ARRANGEFORCE_ONCLICK();
void ARRANGERADIAL_ONCLICK();
void ARRANGEPLANAR_ONCLICK();

// Arrange > Planar is open only while the graph is planar; the pass calls this (it tests the graph
// again only when its arcs or vertex count changed).
void show_arrange_state();

// CMD_ARRANGE.
void handle_arrange();
