/*
 * Literal versions of arc insertion, Floyd shortest paths, the covering tree and the transitive
 * closure, all working on the shared Graph type. REF_CALC_FLOYD leaves its successor table in each
 * vertex's Floyd_Pred, and REF_SHORTESTPATH_FLOYD reads it. REF_COVERINGTREE uses that pair as its
 * connectivity test, running Floyd again after each arc it adds. Both the tree and the closure add
 * arcs only through REF_ADDARCTOGRAPH, which rebuilds the adjacency matrix on every call, so an
 * arc already present is never added twice.
 */
#include "reference.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "graphlib/graph.h"
#include "graphlib/matrices.h"

namespace {

// Sums are bounded the same way as in the program (a negative cycle can make them grow without end).
constexpr int64_t LIMIT = int64_t{1} << 62;

// The result is 1 as soon as current has a table entry toward target and every guard passes; the
// recursive call only walks the rest of the path under the depth cut, and its result is not used.
int32_t walk(const Graph& graph, const Vertex& target, const Vertex& current, int32_t last, int32_t depth) {
    if (target.ID < 1 || target.ID > MAX_VERTEX) return 0;
    const int32_t next = current.Floyd_Pred[target.ID];
    if (next == 0) return 0;
    if (last == 1) return 0;
    if (next < 1 || next > MAX_VERTEX) return 0;
    // The walk is cut after Nb_Vertices steps, so tables left by zero or negative cycles end.
    if (depth >= std::max(graph.Nb_Vertices, 1)) return 0;
    // When the next step reaches the target, the flag is set, so the following call stops at the
    // check on last.
    const int32_t next_last = next == target.ID ? 1 : 0;
    const Vertex next_target = graph.Vertices[target.ID];
    const Vertex next_current = graph.Vertices[next];
    walk(graph, next_target, next_current, next_last, depth + 1);
    return 1;
}

}  // namespace

// The adjacency matrix is rebuilt before the duplicate check, so arcs added by earlier calls are
// seen; oriented graphs refuse the pair in either direction.
void REF_ADDARCTOGRAPH(Graph& graph, int32_t from, int32_t to, int32_t weight) {
    CALCADJACENTMATRIX(graph, 0);
    if (from < 1 || to < 1 || from > MAX_VERTEX || to > MAX_VERTEX) return;
    if (graph.Oriented == 0) {
        if (graph.Adjacent[from][to] >= 1) return;
    } else {
        if (graph.Adjacent[from][to] >= 1 || graph.Adjacent[to][from] >= 1) return;
    }
    // The count is raised first and taken back when the capacity or either end lies past the
    // graph's vertices, so a refused arc leaves the graph unchanged.
    graph.Nb_Arcs = graph.Nb_Arcs + 1;
    if (graph.Nb_Arcs > MAX_ARC || from > graph.Nb_Vertices || to > graph.Nb_Vertices) {
        graph.Nb_Arcs = graph.Nb_Arcs - 1;
        return;
    }
    // A single weight other than 1 marks the whole graph weighted, and the flag is never cleared
    // here.
    if (weight != 1) graph.Weighted = 1;
    graph.Arcs[graph.Nb_Arcs].Weight = weight;
    graph.Arcs[graph.Nb_Arcs].From = from;
    graph.Arcs[graph.Nb_Arcs].To = to;
}

// D holds distances and K holds arc weights; both use row-major index i * side + j with row and
// column 0 unused.
void REF_CALC_FLOYD(Graph& graph) {
    const int32_t n = graph.Nb_Vertices;
    const size_t side = static_cast<size_t>(n) + 1;
    std::vector<int64_t> D(side * side, 0);
    std::vector<int64_t> K(side * side, 0);
    CALCADJACENTMATRIX(graph, 0);
    CALCWEIGHTMATRIX(graph, 0);
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= n; ++j) {
            if (graph.Adjacent[i][j] == 1) {
                if (graph.Weighted == 1)
                    K[i * side + j] = graph.Weights[i][j];
                else
                    K[i * side + j] = graph.Adjacent[i][j];
                D[i * side + j] = K[i * side + j];
                graph.Vertices[i].Floyd_Pred[j] = j;
            } else {
                graph.Vertices[i].Floyd_Pred[j] = 0;
                // A missing pair starts at 200 with no successor, and so does the diagonal unless
                // a self-loop sets it.
                D[i * side + j] = 200;
            }
        }
    }
    // Pass m lets paths go through vertex m. With arcs 1-2 of weight 3 and 2-3 of weight 4, m = 2
    // gives 3 + 4 = 7 < 200, so D[1][3] becomes 7 and Floyd_Pred[1][3] takes Floyd_Pred[1][2],
    // which is 2.
    for (int32_t m = 1; m <= n; ++m) {
        for (int32_t j = 1; j <= n; ++j) {
            const int64_t t = D[j * side + m];
            for (int32_t k = 1; k <= n; ++k) {
                const int64_t w = std::clamp(t + D[m * side + k], -LIMIT, LIMIT);
                if (w < D[j * side + k]) {
                    D[j * side + k] = w;
                    graph.Vertices[j].Floyd_Pred[k] = graph.Vertices[j].Floyd_Pred[m];
                }
            }
        }
    }
}

int32_t REF_SHORTESTPATH_FLOYD(const Graph& graph, const Vertex& target, const Vertex& current, int32_t last) {
    return walk(graph, target, current, last, 0);
}

void REF_COVERINGTREE(Graph& graph, Graph& tree) {
    std::unique_ptr<Graph> S = make_graph();
    int32_t was_oriented = 0;
    // The orientation is cleared for the whole run, so arcs are added and tested without
    // direction, and it is restored at the end.
    if (graph.Oriented == 1) {
        was_oriented = 1;
        graph.Oriented = 0;
    }
    if (graph.Nb_Vertices == 0) {
        // An empty graph's tree is empty (creating a graph of no vertices would keep the old ones).
        tree.Nb_Vertices = 0;
        tree.Oriented = 0;
        tree.Weighted = 1;
    }
    CREATEGRAPH(tree, graph.Nb_Vertices, 0, 1);
    tree.Nb_Arcs = 0;
    for (int32_t i = 1; i <= tree.Nb_Vertices; ++i) {
        tree.Vertices[i].X = graph.Vertices[i].X;
        tree.Vertices[i].Y = graph.Vertices[i].Y;
        tree.Vertices[i].Value = graph.Vertices[i].Value;
    }
    *S = graph;
    // The sort restarts at the front after each swap and orders arcs by ascending weight, keeping
    // equal weights in their order: 5, 2, 7 becomes 2, 5, 7 after one swap and one clean pass.
    int32_t i = 2;
    while (i <= S->Nb_Arcs) {
        if (S->Arcs[i].Weight < S->Arcs[i - 1].Weight) {
            std::swap(S->Arcs[i], S->Arcs[i - 1]);
            i = 2;
        } else {
            i = i + 1;
        }
    }
    // The tree starts with vertices only, so the first table has no entries and the first arc is
    // always accepted.
    REF_CALC_FLOYD(tree);
    for (int32_t a = 1; a <= S->Nb_Arcs; ++a) {
        const int32_t u = S->Arcs[a].From;
        const int32_t v = S->Arcs[a].To;
        int32_t found = 0;
        if (u >= 1 && u <= MAX_VERTEX && v >= 1 && v <= MAX_VERTEX) {
            const Vertex target = tree.Vertices[u];
            const Vertex current = tree.Vertices[v];
            // A nonzero result means the table already has a step from v toward u, so the arc
            // would close a cycle.
            found = REF_SHORTESTPATH_FLOYD(tree, target, current, 0);
        }
        if (found != 0) continue;
        REF_ADDARCTOGRAPH(tree, u, v, S->Arcs[a].Weight);
        // Floyd runs again after each accepted arc, so the next test sees the new connection.
        REF_CALC_FLOYD(tree);
    }
    if (was_oriented == 1) graph.Oriented = 1;
}

void REF_TRANSITIVECLOSURE(Graph& graph, Graph& closure) {
    // The closure starts as a copy of the graph and then gains, for each pair of arcs i-j and j-k
    // with i different from k, one arc of weight 1; duplicates are dropped by REF_ADDARCTOGRAPH.
    closure = graph;
    CALCADJACENTMATRIX(graph, 0);
    const int32_t n = graph.Nb_Vertices;
    // Only paths of two arcs of the input graph are followed, because the adjacency tested is the
    // input's and not the growing closure's.
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= n; ++j)
            if (graph.Adjacent[i][j] >= 1)
                for (int32_t k = 1; k <= n; ++k)
                    if (graph.Adjacent[j][k] >= 1 && i != k) {
                        // The transitive direction for oriented graphs: k -> j -> i gives k -> i.
                        if (graph.Oriented == 1)
                            REF_ADDARCTOGRAPH(closure, k, i, 1);
                        else
                            REF_ADDARCTOGRAPH(closure, i, k, 1);
                    }
}
