/*
 * Builds the graph the Hamiltonian searches walk, and keeps, arc by arc, which arcs a cycle
 * through every vertex may still use and which it must use. start_cycles fills a CycleState from a
 * WalkGraph. take_arc then forces each arc the search adds, and next_vertices and
 * free_vertices_reached steer and prune an OpenPath from that state. Propagation does the work:
 * each forced or dropped arc queues its ends, and settling the queue forces or drops more arcs.
 * This goes on until nothing changes or some vertex runs out of arcs. The remaining functions are
 * quick tests on the walk graph alone.
 */
#include "algorithms/tour_search.h"

#include "core/number.h"

namespace {

// The vertices of `within` that `from` reaches through vertices of `within`, along `arcs`.
VertexSet reached(const std::vector<VertexSet>& arcs, int32_t from, const VertexSet& within) {
    VertexSet seen;
    // The search starts from the neighbours of from, not from itself, so from is in the result
    // only if a vertex of within leads back to it.
    VertexSet frontier = arcs[static_cast<size_t>(from)] & within;
    while (!frontier.empty()) {
        seen |= frontier;
        VertexSet next;
        for (int32_t v = frontier.next(0); v != 0; v = frontier.next(v)) next |= arcs[static_cast<size_t>(v)];
        frontier = next & within;
        frontier -= seen;
    }
    return seen;
}

}  // namespace

WalkGraph walk_graph(const Graph& graph, bool with_helper) {
    const int32_t n = used_vertices(graph);
    WalkGraph walk;
    walk.Size = n + (with_helper ? 1 : 0);
    walk.Directed = graph.Oriented == 1;
    walk.Out.resize(static_cast<size_t>(walk.Size) + 1);
    walk.In.resize(static_cast<size_t>(walk.Size) + 1);
    for (int32_t slot = 1; slot <= used_arcs(graph); ++slot) {
        const Arc& arc = graph.Arcs[slot];
        // Arcs with an unused end are skipped, and so are loops, since a loop can never be an arc
        // of a cycle through distinct vertices.
        if (!has_used_ends(graph, arc) || arc.From == arc.To) continue;
        walk.Out[static_cast<size_t>(arc.From)].add(arc.To);
        walk.In[static_cast<size_t>(arc.To)].add(arc.From);
        if (!walk.Directed) {
            walk.Out[static_cast<size_t>(arc.To)].add(arc.From);
            walk.In[static_cast<size_t>(arc.From)].add(arc.To);
        }
    }
    // The helper is numbered Size. It is joined both ways even in an oriented graph, so the path
    // it stands for may start and end at any vertex.
    if (with_helper) {
        const int32_t helper = walk.Size;
        for (int32_t v = 1; v <= n; ++v) {
            walk.Out[static_cast<size_t>(v)].add(helper);
            walk.In[static_cast<size_t>(v)].add(helper);
            walk.Out[static_cast<size_t>(helper)].add(v);
            walk.In[static_cast<size_t>(helper)].add(v);
        }
    }
    return walk;
}

namespace {

// Forcing arcs and what follows from it, until nothing more does. Unoriented: Last[v] is the far end
// of the run that ends at v. Oriented: First[v] is the first vertex of the run that ends at v, Last[v]
// the last vertex of the run that starts at v.
struct Propagation {
    CycleState& S;
    const int32_t Vertices;
    std::vector<int32_t> Queue{};

    // Unoriented.
    void drop(int32_t a, int32_t b) {
        S.Out[a].remove(b);
        S.Out[b].remove(a);
        Queue.push_back(a);
        Queue.push_back(b);
    }
    // v and u are always run ends, because a vertex with two forced arcs has already dropped its
    // others, so Last gives each run's far end. For example, with 5 vertices, run 1-2-3 and
    // force(3, 4): a=1, b=4, the runs merge, and with Arcs at 3 the arc 1-4 would close a 4-vertex
    // cycle, so it is dropped.
    bool force(int32_t v, int32_t u) {
        S.Forced_Out[v].add(u);
        S.Forced_Out[u].add(v);
        ++S.Arcs;
        const int32_t a = S.Last[v], b = S.Last[u];
        if (a == u) return S.Arcs == Vertices;  // the run closes: only the whole cycle may
        S.Last[a] = b, S.Last[b] = a;
        for (const int32_t x : {v, u}) {
            // A vertex with two forced arcs has all it takes, so its other usable arcs go, and
            // their far ends are queued.
            if (S.Forced_Out[x].count_to(3) < 2) continue;
            const VertexSet others = S.Out[x] - S.Forced_Out[x];
            for (int32_t y = others.next(0); y != 0; y = others.next(y)) drop(x, y);
        }
        // When Arcs + 1 equals Vertices, the arc between the run's ends would complete the whole
        // cycle, so it is kept.
        if (S.Arcs + 1 < Vertices && S.Out[a].has(b) && !S.Forced_Out[a].has(b)) drop(a, b);
        return true;
    }
    bool settle_unoriented() {
        while (!Queue.empty()) {
            const int32_t v = Queue.back();
            Queue.pop_back();
            // Fewer than two usable arcs means no cycle. Exactly two means both are forced. More
            // leaves the vertex open. Only under, at or over two matters here.
            const int32_t arcs = S.Out[v].count_to(3);
            if (arcs < 2) return false;
            if (arcs > 2) continue;
            const VertexSet open = S.Out[v] - S.Forced_Out[v];
            for (int32_t u = open.next(0); u != 0; u = open.next(u)) {
                // An arc dropped meanwhile leaves v short: v is in the queue again and fails there.
                if (!S.Out[v].has(u) || S.Forced_Out[v].has(u)) continue;
                if (!force(v, u)) return false;
            }
        }
        return true;
    }

    // Oriented.
    void drop_arc(int32_t from, int32_t to) {
        S.Out[from].remove(to);
        S.In[to].remove(from);
        Queue.push_back(from);
        Queue.push_back(to);
    }
    // Each vertex takes one arc out and one in, so forcing v->u drops every other usable arc out
    // of v and into u. For example, in a 4-vertex graph with run 1->2, forcing 2->3 gives first=1
    // and last=3, and 3->1 is dropped.
    bool force_arc(int32_t v, int32_t u) {
        S.Forced_Out[v].add(u);
        S.Forced_In[u].add(v);
        ++S.Arcs;
        const VertexSet outs = S.Out[v] - S.Forced_Out[v], ins = S.In[u] - S.Forced_In[u];
        for (int32_t y = outs.next(0); y != 0; y = outs.next(y)) drop_arc(v, y);
        for (int32_t x = ins.next(0); x != 0; x = ins.next(x)) drop_arc(x, u);
        const int32_t first = S.First[v], last = S.Last[u];
        if (first == u) return S.Arcs == Vertices;
        S.Last[first] = last, S.First[last] = first;
        if (S.Arcs + 1 < Vertices && S.Out[last].has(first)) drop_arc(last, first);
        return true;
    }
    bool settle_oriented() {
        while (!Queue.empty()) {
            const int32_t v = Queue.back();
            Queue.pop_back();
            const int32_t outs = S.Out[v].count_to(2), ins = S.In[v].count_to(2);
            if (outs == 0 || ins == 0) return false;
            // After a single usable arc out is forced, v is queued again, because the else branch
            // that checks its arcs in was skipped on this pass.
            if (outs == 1 && S.Forced_Out[v].empty()) {
                if (!force_arc(v, S.Out[v].next(0))) return false;
                Queue.push_back(v);
            } else if (ins == 1 && S.Forced_In[v].empty()) {
                if (!force_arc(S.In[v].next(0), v)) return false;
                Queue.push_back(v);
            }
        }
        return true;
    }
};

}  // namespace

bool start_cycles(const WalkGraph& walk, CycleState& state) {
    const size_t size = static_cast<size_t>(walk.Size) + 1;
    state.Out = walk.Out;
    state.Forced_Out.assign(size, VertexSet{});
    if (walk.Directed) {
        state.In = walk.In;
        state.Forced_In.assign(size, VertexSet{});
    }
    state.First.resize(size);
    state.Last.resize(size);
    for (size_t v = 0; v < size; ++v) state.First[v] = state.Last[v] = static_cast<int32_t>(v);
    state.Arcs = 0;
    // No cycle passes through fewer than two vertices.
    if (walk.Size < 2) return false;
    Propagation propagation{state, walk.Size};
    // Queuing every vertex first makes vertices with too few arcs fail, and vertices with just
    // enough arcs have them forced, before any arc is taken.
    for (int32_t v = 1; v <= walk.Size; ++v) propagation.Queue.push_back(v);
    return walk.Directed ? propagation.settle_oriented() : propagation.settle_unoriented();
}

bool take_arc(const WalkGraph& walk, CycleState& state, int32_t from, int32_t to) {
    Propagation propagation{state, walk.Size};
    if (walk.Directed) {
        // An arc already forced is not forced again, since that would count it twice in Arcs; the
        // settle that follows then finds an empty queue.
        if (!state.Forced_Out[from].has(to) && !propagation.force_arc(from, to)) return false;
        return propagation.settle_oriented();
    }
    if (!state.Forced_Out[from].has(to) && !propagation.force(from, to)) return false;
    return propagation.settle_unoriented();
}

VertexSet next_vertices(const WalkGraph& walk, const CycleState& state, const OpenPath& open) {
    const int32_t end = open.Path.back();
    const size_t e = static_cast<size_t>(end);
    if (walk.Directed) return (state.Forced_Out[e].empty() ? state.Out[e] : state.Forced_Out[e]) & open.Free;
    if (open.Path.size() == 1) {
        if (state.Forced_Out[e].count_to(3) < 2) return state.Out[e] & open.Free;
        // Both arcs of the start are forced: the cycle is the same either way round, so its lower
        // neighbour comes first (the other then comes last).
        VertexSet lower;
        lower.add(state.Forced_Out[e].next(0));
        return lower;
    }
    // Past the start, a forced arc to a free vertex must come next. The end's forced arc back
    // along the path does not lead to a free vertex, so it is left out.
    const VertexSet onward = state.Forced_Out[e] & open.Free;
    return onward.empty() ? state.Out[e] & open.Free : onward;
}

bool free_vertices_reached(const WalkGraph& walk, const CycleState& state, const OpenPath& open) {
    const VertexSet& free = open.Free;
    if (free.empty()) return true;
    // reached keeps to free vertices, so the path's own vertices never count. In an oriented
    // graph, every free vertex must also lead back to the start.
    if (reached(state.Out, open.Path.back(), free) != free) return false;
    return !walk.Directed || reached(state.In, open.Path.front(), free) == free;
}

int32_t walk_pieces(const WalkGraph& walk) {
    std::vector<VertexSet> joined(walk.Out.size());
    for (size_t v = 1; v < walk.Out.size(); ++v) joined[v] = walk.Out[v] | walk.In[v];
    VertexSet left = first_vertices(walk.Size);
    int32_t count = 0;
    // Each round grows the piece of the lowest vertex left, breadth first, and removes it. Arcs
    // 1-2 and 3-4 on 4 vertices give {1,2} and {3,4}, a count of 2.
    while (!left.empty()) {
        ++count;
        VertexSet piece, frontier;
        frontier.add(left.next(0));
        while (!frontier.empty()) {
            piece |= frontier;
            VertexSet next;
            for (int32_t v = frontier.next(0); v != 0; v = frontier.next(v)) next |= joined[static_cast<size_t>(v)];
            frontier = next & left;
            frontier -= piece;
        }
        left -= piece;
    }
    return count;
}

bool two_sides(const WalkGraph& walk, VertexSet& side) {
    side = VertexSet{};
    VertexSet seen;
    // A vertex joins side when it is first seen from a vertex not in side, so the sides alternate
    // along the search tree. Any arc between two vertices of the same side means no two sides
    // exist.
    for (int32_t root = 1; root <= walk.Size; ++root) {
        if (seen.has(root)) continue;
        seen.add(root);
        std::vector<int32_t> queue{root};
        for (size_t i = 0; i < queue.size(); ++i) {
            const int32_t v = queue[i];
            const VertexSet around = walk.Out[static_cast<size_t>(v)] | walk.In[static_cast<size_t>(v)];
            for (int32_t u = around.next(0); u != 0; u = around.next(u)) {
                if (!seen.has(u)) {
                    seen.add(u);
                    if (!side.has(v)) side.add(u);
                    queue.push_back(u);
                } else if (side.has(u) == side.has(v)) {
                    return false;
                }
            }
        }
    }
    return true;
}

std::string no_cycle_at_a_glance(const WalkGraph& walk, Recorder& record) {
    // The lowest vertex that fails the test is the one marked and named.
    for (int32_t v = 1; v <= walk.Size; ++v) {
        const size_t i = static_cast<size_t>(v);
        std::string why;
        if (walk.Directed && walk.In[i].empty()) why = decimal_text(v) + " has no arc in";
        else if (walk.Directed && walk.Out[i].empty()) why = decimal_text(v) + " has no arc out";
        else if (!walk.Directed && walk.Out[i].count() < 2)
            why = decimal_text(v) + (walk.Out[i].empty() ? " has no neighbour" : " has only one neighbour");
        if (why.empty()) continue;
        record.vertex(v, VertexState::CURRENT);
        return why + ", so no cycle passes through it";
    }
    VertexSet side;
    // A cycle through every vertex alternates sides, so the sides must be equal. For example,
    // sides of 2 and 3 on 5 vertices give 4 against 5, so this reason is returned.
    if (!two_sides(walk, side) || side.count() * 2 == walk.Size) return "";
    // side is turned into the smaller side before it is marked.
    if (side.count() * 2 > walk.Size) side = first_vertices(walk.Size) - side;
    for (int32_t v = side.next(0); v != 0; v = side.next(v)) record.vertex(v, VertexState::CURRENT);
    return "every arc joins two sides, of " + decimal_text(side.count()) + " and " + decimal_text(walk.Size - side.count()) +
           " vertices, and a cycle through every vertex would alternate between them";
}
