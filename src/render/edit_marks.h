// The mouse editor's marks on the canvas, so that the interface code never calls OpenGL itself.
#pragma once

#include <cstdint>

#include "render/shapes.h"

struct Graph;

// The rubber band from its anchor to the pointer, both in canvas pixels as the mouse gives them (the
// view does not move them): a translucent pale fill, then its four sides in blue at line width 1.
void DRAW_RUBBER_BAND_GL(int32_t band_x, int32_t band_y, int32_t mouse_x, int32_t mouse_y);

// The faint grey guide, at the current line width, from the selected vertex (x1, y1), a graph
// position placed through Canvas_View, to the pointer (x2, y2) in canvas pixels.
void DRAW_GUIDE_LINE_GL(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The arc the pointer is on (the one Delete or a double click would take): drawn again over itself,
// thick and in HIGHLIGHT_COLOUR, between the edges of its ends' squares. Nothing for a slot that is
// not an arc between vertices in use.
constexpr Rgba HIGHLIGHT_COLOUR{1.0f, 0.55f, 0.0f, 0.9f};
void DRAW_ARC_HIGHLIGHT_GL(const Graph& graph, int32_t arc);
