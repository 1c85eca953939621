/*
 * Boolean matrix procedures over the vertex and arc slots. CALCINCIDENTMATRIX fills Incident from
 * the arc list. MULADJMATRIX forms a Boolean product into Product, and CALCDIST multiplies
 * repeatedly by Adjacent to find how many arcs the shortest walk between two vertices needs. Each
 * procedure can print its result on the raster screen.
 */
#include "graphlib/incidence.h"

#include <vector>

#include "core/number.h"
#include "graphlib/graph.h"
#include "graphlib/raster_output.h"

void CALCINCIDENTMATRIX(Graph& graph, int32_t print) {
    if (graph.Oriented != 1) {
        if (print == 1)
            raster_text(10, 100, "Non Oriented Graph => Impossible to Calc Incident Matrix", RASTER_BLACK);
        return;
    }
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        for (int32_t v = 1; v <= used_vertices(graph); ++v) {
            const int32_t id = graph.Vertices[v].ID;
            // From is tested first, so a loop's row gets 1 at its vertex.
            graph.Incident[a][v] = arc.From == id ? 1 : arc.To == id ? -1 : 0;
        }
    }
    if (print == 1) {
        raster_text(10, 160, "Incident Matrix : ", RASTER_BLACK);
        for (int32_t a = 1; a <= used_arcs(graph); ++a)
            for (int32_t v = 1; v <= used_vertices(graph); ++v)
                raster_text(20.0 * a, 20.0 * v + 170, decimal_text(graph.Incident[a][v]), RASTER_BLACK);
    }
}

void MULADJMATRIX(Graph& graph1, const Graph& graph2, int32_t print) {
    const int32_t n = used_vertices(graph1);
    const size_t side = static_cast<size_t>(n) + 1;
    std::vector<int32_t> scratch(side * side, 0);
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= n; ++j)
            for (int32_t k = 1; k <= n; ++k)
                scratch[i * side + j] |= graph1.Adjacent[i][k] & graph2.Adjacent[k][j];
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= n; ++j) graph1.Product[i][j] = scratch[i * side + j];
    if (print == 1) {
        raster_text(10, 110, "Matrix Graph1 * Graph 2 =", RASTER_BLACK);
        for (int32_t i = 1; i <= n; ++i)
            for (int32_t j = 1; j <= n; ++j)
                raster_text(15.0 * i, 15.0 * j + 120, decimal_text(graph1.Product[i][j]), RASTER_BLACK);
    }
}

int32_t CALCDIST(Graph& graph, const Vertex& a, const Vertex& b) {
    if (!is_vertex_slot(a.ID) || !is_vertex_slot(b.ID)) return 0;
    // Cell [b][a] is the arc from a to b.
    if (graph.Adjacent[b.ID][a.ID] == 1) return 1;
    MULADJMATRIX(graph, graph, 0);
    if (graph.Product[b.ID][a.ID] == 1) return 2;
    const std::unique_ptr<Graph> power = make_graph();
    const int32_t n = used_vertices(graph);
    // Each turn copies A^(p-1) from Product into power and multiplies Adjacent by it, leaving A^p
    // in Product. For example, p = 3 tests walks of exactly 3 arcs.
    for (int32_t p = 3; p <= n; ++p) {
        for (int32_t i = 1; i <= n; ++i)
            for (int32_t j = 1; j <= n; ++j) power->Adjacent[i][j] = graph.Product[i][j];
        MULADJMATRIX(graph, *power, 0);
        if (graph.Product[b.ID][a.ID] == 1) return p;
    }
    return 0;
}
