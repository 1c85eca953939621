// Library procedures the editor does not call: the incidence matrix of an oriented graph, the Boolean
// product of two adjacency matrices, and the arc distance by Boolean matrix powers.
#pragma once

#include <cstdint>

struct Graph;
struct Vertex;

// Row a, column v: 1 when v is the From of arc a, -1 when it is its To (and not its From), else 0.
// A non-oriented graph has none: Incident is left as it was.
void CALCINCIDENTMATRIX(Graph& graph, int32_t print);

// graph1.Product := graph1.Adjacent x graph2.Adjacent (Boolean), over graph1's used square.
void MULADJMATRIX(Graph& graph1, const Graph& graph2, int32_t print);

// Number of arcs of the shortest walk from a to b found in the current Adjacent (not rebuilt) and its
// Boolean powers up to Nb_Vertices; 0 for none. Leaves the last power computed in Product.
int32_t CALCDIST(Graph& graph, const Vertex& a, const Vertex& b);
