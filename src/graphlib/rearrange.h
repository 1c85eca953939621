// One relaxation pass over a graph's layout: vertices closer than the working distance are pushed
// apart, and vertices nearly in line with another are nudged one pixel towards its column or row, so
// that repeated passes settle them into common columns and rows. The vertex being dragged on the
// raster screen is left where the pointer puts it.
#pragma once

struct Graph;

// One pass with the working distance d = 10 x spacing pixels. Changes only X and Y of the used
// vertices; each comparison sees the moves made before it in the same pass.
void REARRANGEVERTICES(Graph& graph, float spacing);
