// The raster twins of the canvas renderer and the mouse drag: a Graph drawn on the raster screen with
// the canvas's geometry (arc angles, barbs, label places, self-loop circle) in raster colours, a drag
// of one vertex with the raster screen's mouse, and a recolouring of the screen from its corner.
// The editor calls none of them; they draw nothing while no raster screen is open.
#pragma once

#include <cstdint>

struct Graph;

// Raster colours, ARGB with alpha in the top byte.
constexpr uint32_t RASTER_LOOP_GREY = 0xFF646464u;
constexpr uint32_t RASTER_SELECTION_RING = 0xFF9696C8u;
constexpr uint32_t RASTER_GUIDE_LINE = 0xFFC86464u;
constexpr uint16_t RASTER_GUIDE_PATTERN = 0x8A92;

// Arcs (barbs when oriented, weights when weighted, a circle for a loop, then the line in arc_colour),
// then vertices as discs in vertex_colour, with a ring round the selected one, the slot number when
// show_ids is 1, and the value text. degree_relative other than 0 grows the discs with the degree.
void RENDERGRAPH(const Graph& graph, uint32_t vertex_colour, uint32_t arc_colour, int32_t show_ids,
                 int32_t degree_relative);

// One pass of the raster drag: polls the raster mouse into Raster_Mouse_X/Y and Raster_Buttons; the
// left button alone grabs the vertex under the pointer (the highest slot wins), any other state stops
// the drag; draws the guide line from the selected vertex to the pointer and moves a dragged vertex.
void DRAGANDDROP(Graph& graph);

// Flood-fills from (5, 5) with colour; the fill stops only at pixels that already have that colour.
void SETBGCOLOR(uint32_t colour);
