#include "graphlib/kruskal.h"

#include <algorithm>
#include <queue>
#include <utility>
#include <vector>

#include "graphlib/floyd.h"
#include "graphlib/graph.h"
#include "graphlib/raster_render.h"

// The cycle test of this covering tree is the Floyd table of the growing tree: an arc u-v is skipped
// when the tree's vertex v has a nonzero predecessor entry for u. Run literally, that is one Floyd
// run (150 cubed steps) per accepted arc. When every weight lies in 0..FLOYD_NO_ARC the test has a
// closed form, used here instead:
//
//   With such weights no distance ever exceeds FLOYD_NO_ARC (cells start at an arc's weight or at the
//   limit and only decrease). A relaxation through m copies the entry of (j, m), and happens only
//   when D(j,m) + D(m,k) < D(j,k) <= limit, so D(j,m) < limit, which (by induction from the start,
//   where only arcs are below the limit) means entry (j, m) is already nonzero. Entries thus become
//   nonzero exactly for pairs joined by an arc or brought below the limit, and never return to 0.
//   With non-negative costs Floyd's distances are exact shortest walks in the graph completed by
//   limit-cost non-arcs, and any walk through a non-arc costs at least the limit. So the entry of v
//   for u is nonzero exactly when an arc joins u and v, or a walk of tree edges of total weight
//   below the limit leads from u to v (for u = v: a loop, or a closed walk below the limit).
//
// That is checked by a search bounded by the limit, and Floyd runs once, on the final tree, for its
// table. Other weights (above the limit, or negative) keep the literal algorithm. The equivalence
// tests hold both ways against a plain transcription on many random graphs.

namespace {

void start_tree(const Graph& graph, Graph& tree) {
    const int32_t n = graph.Nb_Vertices;
    if (n == 0) {
        // CREATEGRAPH would leave the old vertex count; an empty graph's tree is empty.
        tree.Nb_Vertices = 0;
        tree.Oriented = 0;
        tree.Weighted = 1;
    }
    CREATEGRAPH(tree, n, 0, 1);
    tree.Nb_Arcs = 0;
    for (int32_t i = 1; i <= tree.Nb_Vertices; ++i) {
        tree.Vertices[i].X = graph.Vertices[i].X;
        tree.Vertices[i].Y = graph.Vertices[i].Y;
        tree.Vertices[i].Value = graph.Vertices[i].Value;
    }
}

// Lightest first; arcs of equal weight keep their order in graph's list.
int32_t sorted_arcs(const Graph& graph, Arc sorted[]) {
    const int32_t count = used_arcs(graph);
    std::copy(graph.Arcs + 1, graph.Arcs + 1 + count, sorted);
    std::stable_sort(sorted, sorted + count, [](const Arc& a, const Arc& b) { return a.Weight < b.Weight; });
    return count;
}

bool weights_within_limit(const Graph& graph) {
    for (int32_t a = 1; a <= used_arcs(graph); ++a)
        if (graph.Arcs[a].Weight < 0 || graph.Arcs[a].Weight > FLOYD_NO_ARC) return false;
    return true;
}

// The literal test: a walk on the tree's Floyd table.
bool connected_by_table(const Graph& tree, int32_t u, int32_t v) {
    if (!is_vertex_slot(u) || !is_vertex_slot(v)) return false;
    int32_t steps[MAX_VERTEX];
    return FLOYD_WALK(tree, tree.Vertices[u], tree.Vertices[v], 0, steps) > 0;
}

void build_literally(const Arc sorted[], int32_t count, Graph& tree) {
    CALC_FLOYD(tree);
    for (int32_t i = 0; i < count; ++i) {
        const Arc& arc = sorted[i];
        if (connected_by_table(tree, arc.From, arc.To)) continue;
        ADDARCTOGRAPH(tree, arc.From, arc.To, arc.Weight);
        CALC_FLOYD(tree);
    }
}

// The accepted edges of the growing tree as adjacency lists.
struct TreeEdges {
    std::vector<std::pair<int32_t, int32_t>> next[MAX_VERTEX + 1];  // (neighbour, weight)
    bool loop[MAX_VERTEX + 1] = {};

    void add(int32_t u, int32_t v, int32_t weight) {
        if (u == v) {
            loop[u] = true;
            return;
        }
        next[u].push_back({v, weight});
        next[v].push_back({u, weight});
    }
};

// Shortest distances from `from` over the tree's edges, only those below the Floyd limit; the others
// stay at the limit.
void distances_below_limit(const TreeEdges& edges, int32_t from, int32_t distance[]) {
    std::fill(distance, distance + MAX_VERTEX + 1, FLOYD_NO_ARC);
    using Entry = std::pair<int32_t, int32_t>;  // (distance, vertex)
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    distance[from] = 0;
    queue.push({0, from});
    while (!queue.empty()) {
        const auto [d, x] = queue.top();
        queue.pop();
        if (d > distance[x]) continue;
        for (const auto& [y, w] : edges.next[x]) {
            const int32_t through = d + w;
            if (through < distance[y]) {
                distance[y] = through;
                queue.push({through, y});
            }
        }
    }
}

bool connected_below_limit(const TreeEdges& edges, int32_t u, int32_t v) {
    if (u == v && edges.loop[u]) return true;
    int32_t distance[MAX_VERTEX + 1];
    distances_below_limit(edges, u, distance);
    if (u != v) return distance[v] < FLOYD_NO_ARC;
    // A closed walk: out along an edge of u and back to u.
    for (const auto& [x, w] : edges.next[u])
        if (w + distance[x] < FLOYD_NO_ARC) return true;
    return false;
}

void build_by_search(const Arc sorted[], int32_t count, Graph& tree) {
    auto edges = std::make_unique<TreeEdges>();
    const int32_t n = tree.Nb_Vertices;
    for (int32_t i = 0; i < count; ++i) {
        const Arc& arc = sorted[i];
        // An end outside the tree's vertices is refused when added, whatever the test says.
        if (arc.From < 1 || arc.To < 1 || arc.From > n || arc.To > n) continue;
        if (connected_below_limit(*edges, arc.From, arc.To)) continue;
        tree.Nb_Arcs += 1;
        tree.Arcs[tree.Nb_Arcs] = arc;
        edges->add(arc.From, arc.To, arc.Weight);
    }
    CALC_FLOYD(tree);
}

}  // namespace

void BUILD_COVERING_TREE(const Graph& graph, Graph& tree) {
    start_tree(graph, tree);
    Arc sorted[MAX_ARC + 1];
    const int32_t count = sorted_arcs(graph, sorted);
    if (weights_within_limit(graph))
        build_by_search(sorted, count, tree);
    else
        build_literally(sorted, count, tree);
}

void COVERINGTREE_KRUSKAL(const Graph& graph, Graph& tree) {
    BUILD_COVERING_TREE(graph, tree);
    RENDERGRAPH(tree, 0xFF9696C8u, 0xFF3232FAu, 1, 0);
}
