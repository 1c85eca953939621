#include "graphlib/closure.h"

#include "graphlib/graph.h"
#include "graphlib/matrices.h"

int32_t ISEULERIAN(const Graph& graph) {
    int32_t all_nonzero = 1;
    int32_t odd = 0;
    for (int32_t i = 1; i <= graph.Nb_Vertices; ++i) {
        const int32_t degree = VERTEXDEGREE(graph, graph.Vertices[i].ID);
        if (degree == 0)
            all_nonzero = 0;
        else if (degree % 2 != 0)
            ++odd;
    }
    return all_nonzero == 1 && (odd == 0 || odd == 2) ? 1 : 0;
}

void BUILD_CLOSURE(Graph& graph, Graph& closure) {
    closure = graph;
    CALCADJACENTMATRIX(graph, 0);
    const int32_t n = graph.Nb_Vertices;
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= n; ++j) {
            if (graph.Adjacent[i][j] < 1) continue;
            for (int32_t k = 1; k <= n; ++k) {
                if (graph.Adjacent[j][k] < 1 || i == k) continue;
                // Adjacent[i][j] is the arc j -> i and Adjacent[j][k] the arc k -> j: the path
                // k -> j -> i closes with k -> i. Without orientation the pair is entered as i, k.
                if (graph.Oriented == 1)
                    ADDARCTOGRAPH(closure, k, i, 1);
                else
                    ADDARCTOGRAPH(closure, i, k, 1);
            }
        }
    }
}
