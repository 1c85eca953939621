// Editing the working graph with the mouse on the canvas. The canvas callbacks only record the
// pointer, the button and the key; once per pass the main loop runs DRAGANDDROP_GL, which reads that
// record to select, band-select, create vertices and arcs and draw the editing marks, then the drag
// step and the creation lock.
#pragma once

#include <cstdint>

struct Graph;

// Counts button presses on the canvas (the press callback adds one), so that a capacity warning is
// shown once per press even though the button code stays recorded after the release.
extern int32_t Button_Presses;

// Hit tests of a canvas position (a vertex placed by the view) against the pointer (Mouse_X,
// Mouse_Y), strict on both axes: the wide one within a square of half side 1.5 x Vertex_Radius, the
// narrow one within Vertex_Radius; both in pixels, whatever the zoom.
bool WIDE_HIT(double x, double y);
bool NARROW_HIT(double x, double y);

// Step 13 of the pass: interpret the recorded mouse state on graph (always Work_Graph).
void DRAGANDDROP_GL(Graph& graph);

// Step 14: while dragging, the grabbed vertex follows the pointer and the group moves with it.
void DRAG_STEP();

// Step 15: counts the ten passes of the vertex-creation lock.
void CREATION_LOCK_STEP();
