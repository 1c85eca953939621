/*
 * Defines the editor globals with their initial values. reset_editor_state repeats the same
 * literals, so a changed default must be changed in both places.
 */
#include "graphlib/editor_state.h"

#include <algorithm>
#include <iterator>

int32_t Canvas_Width = 622;
int32_t Canvas_Height = 484;
int32_t Vertex_Radius = 8;
float Show_Vertices_Value = 0.0f;
int32_t Selected_Vertex = 0;
int32_t Dragging = 0;
int32_t Selection[SELECTION_CAPACITY + 1] = {};
int32_t Selection_Count = 0;
int32_t Raster_Mouse_X = 0;
int32_t Raster_Mouse_Y = 0;
int32_t Raster_Buttons = 0;

void reset_editor_state() {
    Canvas_Width = 622;
    Canvas_Height = 484;
    Vertex_Radius = 8;
    Show_Vertices_Value = 0.0f;
    Selected_Vertex = 0;
    Dragging = 0;
    // Entry 0 is cleared too, not only 1..Selection_Count.
    std::fill(std::begin(Selection), std::end(Selection), 0);
    Selection_Count = 0;
    Raster_Mouse_X = 0;
    Raster_Mouse_Y = 0;
    Raster_Buttons = 0;
}
