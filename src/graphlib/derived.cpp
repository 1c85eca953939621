#include "graphlib/derived.h"

#include <cstring>

#include "graphlib/graph.h"
#include "graphlib/matrices.h"

void RESET_DERIVED_DATA(Graph& graph) {
    // The rebuilds write only the used square; cells of vertices that are gone would stay behind.
    std::memset(graph.Adjacent, 0, sizeof graph.Adjacent);
    std::memset(graph.Incident, 0, sizeof graph.Incident);
    std::memset(graph.Product, 0, sizeof graph.Product);
    std::memset(graph.Weights, 0, sizeof graph.Weights);
    for (Vertex& vertex : graph.Vertices) std::memset(vertex.Floyd_Pred, 0, sizeof vertex.Floyd_Pred);
    CALCADJACENTMATRIX(graph, 0);
    CALCWEIGHTMATRIX(graph, 0);
}
