// The canvas's view (render/frame.h's Canvas_View, between graph coordinates and the canvas): the
// wheel scrolls (Shift: sideways) and with Control zooms about the pointer; the View menu zooms in and
// out about the canvas's centre, goes back to the actual size and fits the graph. A view change is no
// change to the graph: nothing to save or undo.
#pragma once

#include <cstdint>
#include <string>

constexpr double ZOOM_STEP = 1.25;     // one wheel step or one menu command
constexpr double SCROLL_STEP = 40.0;   // pixels per wheel step

// The canvas's WHEEL_CB.
void WHEEL(int32_t steps, int32_t x, int32_t y, const std::string& status);

// The View menu's items.
void ZOOMIN_ONCLICK();
void ZOOMOUT_ONCLICK();
void ACTUALSIZE_ONCLICK();
void FITGRAPH_ONCLICK();

// Room a vertex needs around its centre on the canvas: its square and its labels (the slot above it,
// the value below, when shown).
int32_t label_margin();

// The view that shows all of Work_Graph with its labels.
void fit_view_to_graph();

// After New, Load or Import: the actual size, as the canvas always showed a graph, unless a vertex or
// one of its labels lies partly outside the canvas; then the graph is fitted so that every label shows.
void view_for_new_graph();
