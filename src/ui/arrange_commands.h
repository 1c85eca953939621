// Tools > Arrange: the graph laid out by one of Graphviz's engines (layout/layout.h), then fitted in
// the view. One undo step, like any change to the graph.
#pragma once

// The menu's items, one per engine: each queues CMD_ARRANGE with its engine.
void ARRANGESPRING_ONCLICK();
void ARRANGELAYERED_ONCLICK();
void ARRANGECIRCLE_ONCLICK();
void ARRANGEFORCE_ONCLICK();
void ARRANGERADIAL_ONCLICK();

// CMD_ARRANGE.
void handle_arrange();
