// Drawing one graph on the canvas: arcs (arrowhead barbs when oriented, weights when weighted, a
// circle for a self-loop), then vertex squares with their identifiers and value texts.
#pragma once

#include <cstdint>

struct Graph;

// Arc styles: line width and colour of the arcs.
constexpr int32_t ARC_STYLE_GRAPH = 0;    // width 1, black: the working graph
constexpr int32_t ARC_STYLE_BLUE = 1;     // width 2, blue
constexpr int32_t ARC_STYLE_TREE = 2;     // width 2, red: the covering tree
constexpr int32_t ARC_STYLE_CLOSURE = 3;  // width 2, purple: the closure

// Draws graph over the current frame, its positions placed through Canvas_View (render/frame.h).
// show_ids = 1 labels each vertex with its slot; degree_relative non-zero grows each square with the
// vertex's degree; any other Arc_Style keeps the current line width and colour. Reads Vertex_Radius, Show_Vertices_Value and the selection (editor_state.h). Arcs
// with an end outside 1..150 are skipped; counts are taken within the graph's capacities.
void RENDER_GL(const Graph& graph, int32_t show_ids, int32_t degree_relative, int32_t Arc_Style);
