// Rebuilding the adjacency and weight matrices from the arc list. Each rebuild writes only the used
// square 1..Nb_Vertices; a print flag of exactly 1 also prints the matrix on the raster screen.
#pragma once

#include <cstdint>

struct Graph;

void CALCADJACENTMATRIX(Graph& graph, int32_t print);
void CALCWEIGHTMATRIX(Graph& graph, int32_t print);
