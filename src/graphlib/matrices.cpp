/*
 * Fills the graph's Adjacent and Weights matrices from its arc list through one shared rebuild,
 * which a cell-value function specialises. Printing, when asked, reads back the matrix just
 * rebuilt.
 */
#include "graphlib/matrices.h"

#include "core/number.h"
#include "graphlib/graph.h"
#include "graphlib/raster_output.h"

namespace {

bool is_matrix_index(int32_t slot) { return slot >= 0 && slot <= MAX_VERTEX; }

// Rebuilds one vertex matrix with the value each arc puts in its cells.
template <typename CellValue>
void rebuild(Graph& graph, VertexMatrix& matrix, CellValue cell_value) {
    const int32_t n = used_vertices(graph);
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= n; ++j) matrix[i][j] = 0;
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        if (!is_matrix_index(arc.From) || !is_matrix_index(arc.To)) continue;
        if (graph.Oriented == 1) {
            // An oriented arc marks only row To, column From. An unoriented one marks both cells,
            // so the matrix is symmetric. A later arc on the same pair overwrites an earlier one.
            matrix[arc.To][arc.From] = cell_value(arc);
        } else {
            matrix[arc.From][arc.To] = cell_value(arc);
            matrix[arc.To][arc.From] = cell_value(arc);
        }
    }
}

void print_matrix(const Graph& graph, const VertexMatrix& matrix, const char* title, double title_y,
                  double spacing, double top) {
    raster_text(10, title_y, title, RASTER_BLACK);
    for (int32_t i = 1; i <= used_vertices(graph); ++i)
        for (int32_t j = 1; j <= used_vertices(graph); ++j)
            raster_text(spacing * i, spacing * j + top, decimal_text(matrix[i][j]), RASTER_BLACK);
}

}  // namespace

void CALCADJACENTMATRIX(Graph& graph, int32_t print) {
    rebuild(graph, graph.Adjacent, [](const Arc&) { return 1; });
    if (print == 1) print_matrix(graph, graph.Adjacent, "Graph Adjacent Matrix : ", 25, 10, 30);
}

void CALCWEIGHTMATRIX(Graph& graph, int32_t print) {
    // A weight of 0 writes the same 0 as no arc at all.
    rebuild(graph, graph.Weights, [](const Arc& arc) { return arc.Weight; });
    if (print == 1) print_matrix(graph, graph.Weights, "Weight Matrix : ", 110, 15, 120);
}
