// The editor's state that the graph library (and the drawing code above it) reads: the canvas size
// for random positions, the vertex radius, and the selection. The application owns the rest of its
// state in app/state.h; these few live here so that the library does not depend on the application.
#pragma once

#include <cstdint>

constexpr int32_t SELECTION_CAPACITY = 300;

extern int32_t Canvas_Width;   // 622 until the canvas is first resized
extern int32_t Canvas_Height;  // 484
extern int32_t Vertex_Radius;  // pixels, 8
extern float Show_Vertices_Value;  // 1.0 draws the vertices' values
extern int32_t Selected_Vertex;    // slot of the selected vertex, 0 = none
extern int32_t Dragging;           // 1 while the selected vertex follows the pointer
extern int32_t Selection[SELECTION_CAPACITY + 1];  // entries 1..Selection_Count: the rubber-band group
extern int32_t Selection_Count;

// The raster screen's mouse state, written by DRAGANDDROP.
extern int32_t Raster_Mouse_X;
extern int32_t Raster_Mouse_Y;
extern int32_t Raster_Buttons;  // 1 = left button alone

// Puts every value above back to its initial value.
void reset_editor_state();
