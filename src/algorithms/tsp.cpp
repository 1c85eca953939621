// Shortest tour: the cycle through every vertex exactly once, along the arcs as they go (an unoriented
// arc either way), of least total cost (weights, or 1 each in an unweighted graph; a negative weight
// counts as it is). The library's metric tour needs every pair of vertices joined, which a drawn
// graph rarely has, so the search is written here, in two rounds from vertex 1 (every tour passes
// through it). First a tour, any: the path is extended to the neighbour with the fewest ways on, as
// the Hamiltonian search does. Then branch and bound: cheapest arc first, a path given up as soon as it
// can no longer close (tour_search.h) or its lower bound reaches the best tour found.
//
// The lower bound, unoriented: the rest of a tour is a path from the end through the free vertices
// back to the start, so it costs at least a least spanning tree of the free vertices plus the
// cheapest arc from each end into them (at the start, the classic 1-tree). Prices on the vertices,
// tuned by subgradient steps towards the best tour (a vertex with more than two arcs in the 1-tree
// dearer, one with a single arc cheaper), raise the bound without making it wrong: every tour pays
// each vertex's price twice. When the 1-tree becomes a tour, that tour is the shortest. Oriented:
// each free vertex and the end must leave by an arc, each free vertex and the start be entered by
// one; the cheapest such arcs are counted after every vertex's cheapest arc out and in is taken away.
//
// By convention a single vertex is a tour of length 0 by itself. Steps: the start, the first tour,
// the lower bound, each shorter tour, the proof or the time limit, and the result.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

#include "algorithms/algorithms.h"
#include "algorithms/exact_search.h"
#include "algorithms/tour_search.h"
#include "algorithms/vertex_lists.h"
#include "core/number.h"

namespace {

constexpr int64_t NO_TOUR = std::numeric_limits<int64_t>::max();
// The unoriented bound works in costs times SCALE, so that the vertices' prices can be finer than one
// unit of cost and still be whole numbers (no rounding error can make the bound wrong).
constexpr int64_t SCALE = 16;

struct Edge {
    int64_t Cost;  // scaled and priced
    int32_t A, B;
};

struct TourSearch {
    const WalkGraph& Walk;
    SearchControl& Control;
    std::function<void(bool)> Better{};  // after each shorter tour; true when the 1-tree was that tour
    int32_t N = 0;
    std::vector<std::vector<int64_t>> Cost{};  // [from][to], where an arc goes

    // Unoriented bound: prices, the arcs by priced cost, each vertex's neighbours by priced cost.
    std::vector<int64_t> Price{};
    std::vector<Edge> Edges{};
    std::vector<std::vector<std::pair<int64_t, int32_t>>> Nearest{};
    // Oriented bound: each vertex's cheapest arc out, then in after those are taken away.
    std::vector<int64_t> Out_Least{}, In_Least{};
    std::vector<std::vector<std::pair<int64_t, int32_t>>> Out_Cheapest{}, In_Cheapest{};  // reduced costs, ascending

    OpenPath Open{};
    int64_t Path_Cost = 0;
    int64_t Best = NO_TOUR;
    std::vector<int32_t> Best_Tour{};
    bool First_Only = true;  // looking for any tour, before the branch and bound
    bool Stopped = false;
    mutable std::vector<int32_t> Parent{};  // union-find of the spanning tree
    std::vector<CycleState> States{};
    const CycleState* Now = nullptr;  // what the cycles still allow at the node the bound is for

    int64_t priced(int32_t a, int32_t b) const { return Cost[a][b] * SCALE + Price[a] + Price[b]; }

    int32_t find(int32_t v) const {
        while (Parent[v] != v) v = Parent[v] = Parent[Parent[v]];
        return v;
    }

    // Whether the cycles still allow the arc from a to b.
    bool usable(int32_t a, int32_t b) const { return Now == nullptr || Now->Out[static_cast<size_t>(a)].has(b); }

    // Least spanning tree of `within` by priced cost (Kruskal's rule over the arcs sorted once) among
    // the arcs still usable, the forced ones taken first; each vertex's neighbours in it when `tree`
    // is given. NO_TOUR when `within` falls apart.
    int64_t spanning_tree(const VertexSet& within, std::vector<VertexSet>* tree) const {
        for (int32_t v = within.next(0); v != 0; v = within.next(v)) Parent[v] = v;
        int32_t needed = within.count() - 1;
        int64_t total = 0;
        const auto join = [&](const Edge& edge) {
            const int32_t a = find(edge.A), b = find(edge.B);
            if (a == b) return;
            Parent[a] = b;
            total += edge.Cost;
            --needed;
            if (tree) (*tree)[edge.A].add(edge.B), (*tree)[edge.B].add(edge.A);
        };
        if (Now != nullptr)
            for (const Edge& edge : Edges)
                if (Now->Forced_Out[static_cast<size_t>(edge.A)].has(edge.B) && within.has(edge.A) && within.has(edge.B)) join(edge);
        for (const Edge& edge : Edges) {
            if (needed == 0) break;
            if (within.has(edge.A) && within.has(edge.B) && usable(edge.A, edge.B)) join(edge);
        }
        return needed == 0 ? total : NO_TOUR;
    }

    // The cheapest priced arc from v to a vertex of `to` numbered above `above`, other than `but`;
    // NO_TOUR when none.
    int64_t cheapest(int32_t v, const VertexSet& to, int32_t but = 0, int32_t* which = nullptr, int32_t above = 0) const {
        for (const auto& [cost, w] : Nearest[v])
            if (w != but && w > above && to.has(w) && usable(v, w)) {
                if (which) *which = w;
                return cost;
            }
        return NO_TOUR;
    }

    // The 1-tree at vertex 1, by priced cost: a tree of the other vertices and vertex 1's two
    // cheapest arcs, each vertex's neighbours in it in `tree`; its bound on every tour, scaled.
    int64_t one_tree(std::vector<VertexSet>& tree) const {
        VertexSet others = first_vertices(N);
        others.remove(1);
        std::fill(tree.begin(), tree.end(), VertexSet{});
        const int64_t spanning = spanning_tree(others, &tree);
        int32_t first = 0, second = 0;
        const int64_t a = cheapest(1, others, 0, &first);
        const int64_t b = a == NO_TOUR ? NO_TOUR : cheapest(1, others, first, &second);
        if (spanning == NO_TOUR || b == NO_TOUR) return NO_TOUR;
        tree[1].add(first), tree[1].add(second), tree[first].add(1), tree[second].add(1);
        return spanning + a + b - 2 * std::accumulate(Price.begin(), Price.end(), int64_t{0});
    }

    void sort_edges() {
        for (Edge& edge : Edges) edge.Cost = priced(edge.A, edge.B);
        std::stable_sort(Edges.begin(), Edges.end(), [](const Edge& x, const Edge& y) { return x.Cost < y.Cost; });
    }
    void sort_nearest() {
        for (int32_t v = 1; v <= N; ++v) {
            Nearest[v].clear();
            const VertexSet& out = Walk.Out[static_cast<size_t>(v)];
            for (int32_t w = out.next(0); w != 0; w = out.next(w)) Nearest[v].emplace_back(priced(v, w), w);
            std::stable_sort(Nearest[v].begin(), Nearest[v].end());
        }
    }

    // Subgradient steps on the prices, towards the best tour: a vertex of the 1-tree with more than
    // two arcs costs more, one with a single arc less. The prices of the best bound are kept. A 1-tree
    // that is a tour is the shortest tour: it is taken. The 1-tree is of the arcs every tour may take.
    void tune_prices() {
        const CycleState* node = Now;
        Now = &States[0];
        const int64_t target = Best * SCALE;
        std::vector<VertexSet> tree(static_cast<size_t>(N) + 1);
        sort_edges();
        sort_nearest();
        int64_t best_bound = one_tree(tree), bound = best_bound;
        std::vector<int64_t> best_price = Price;
        double pace = 2.0;
        for (int32_t round = 0, idle = 0; bound != NO_TOUR && round < 1000 && pace > 0.002 && bound < target; ++round) {
            int64_t norm = 0;
            for (int32_t v = 1; v <= N; ++v) norm += (tree[v].count() - 2) * (tree[v].count() - 2);
            if (norm == 0) {
                take_tour(tree);
                break;
            }
            const double step = pace * static_cast<double>(target - bound) / static_cast<double>(norm);
            for (int32_t v = 1; v <= N; ++v) Price[v] += std::llround(step * (tree[v].count() - 2));
            sort_edges();
            sort_nearest();
            bound = one_tree(tree);
            if (bound > best_bound) {
                best_bound = bound, best_price = Price, idle = 0;
            } else if (++idle == 10) {
                pace /= 2, idle = 0;
            }
            if (search_should_stop(Control)) break;
        }
        Price = best_price;
        sort_edges();
        sort_nearest();
        Now = node;
    }

    // A 1-tree whose every vertex has two arcs: the tour it is, from 1, taken when shorter.
    void take_tour(const std::vector<VertexSet>& tree) {
        std::vector<int32_t> tour{1};
        for (int32_t from = 1, at = tree[1].next(0); at != 1;) {
            tour.push_back(at);
            VertexSet onward = tree[at];
            onward.remove(from);
            from = at, at = onward.next(0);
        }
        int64_t length = 0;
        for (size_t i = 0; i < tour.size(); ++i) length += Cost[tour[i]][tour[(i + 1) % tour.size()]];
        if (length < Best) improve(tour, length, true);
    }

    // Oriented: every vertex's cheapest arc out is taken away from its arcs out, then every vertex's
    // cheapest arc in from what is left; the reduced costs stay at 0 or above.
    void reduce_costs() {
        Out_Least.assign(static_cast<size_t>(N) + 1, 0);
        In_Least.assign(static_cast<size_t>(N) + 1, 0);
        Out_Cheapest.assign(static_cast<size_t>(N) + 1, {});
        In_Cheapest.assign(static_cast<size_t>(N) + 1, {});
        for (int32_t v = 1; v <= N; ++v) {
            int64_t least = NO_TOUR;
            const VertexSet& out = Walk.Out[static_cast<size_t>(v)];
            for (int32_t w = out.next(0); w != 0; w = out.next(w)) least = std::min(least, Cost[v][w]);
            Out_Least[v] = least == NO_TOUR ? 0 : least;
        }
        for (int32_t v = 1; v <= N; ++v) {
            int64_t least = NO_TOUR;
            const VertexSet& in = Walk.In[static_cast<size_t>(v)];
            for (int32_t u = in.next(0); u != 0; u = in.next(u)) least = std::min(least, Cost[u][v] - Out_Least[u]);
            In_Least[v] = least == NO_TOUR ? 0 : least;
        }
        for (int32_t v = 1; v <= N; ++v) {
            const VertexSet& out = Walk.Out[static_cast<size_t>(v)];
            for (int32_t w = out.next(0); w != 0; w = out.next(w)) {
                const int64_t reduced = Cost[v][w] - Out_Least[v] - In_Least[w];
                Out_Cheapest[v].emplace_back(reduced, w);
                In_Cheapest[w].emplace_back(reduced, v);
            }
        }
        for (int32_t v = 1; v <= N; ++v) {
            std::stable_sort(Out_Cheapest[v].begin(), Out_Cheapest[v].end());
            std::stable_sort(In_Cheapest[v].begin(), In_Cheapest[v].end());
        }
    }

    // The cheapest of v's arcs (out when `out`, else in) whose other end is in `to` and that the
    // cycles still allow.
    int64_t least_into(int32_t v, bool out, const VertexSet& to) const {
        for (const auto& [cost, w] : out ? Out_Cheapest[v] : In_Cheapest[v])
            if (to.has(w) && (out ? usable(v, w) : usable(w, v))) return cost;
        return NO_TOUR;
    }

    // A lower bound on every tour that completes the path; NO_TOUR when none can. Exact once the
    // path holds every vertex.
    int64_t bound() const {
        const int32_t start = Open.Path.front(), end = Open.Path.back();
        const VertexSet& free = Open.Free;
        // An unoriented tour is met once each way round: only the way whose last vertex is numbered
        // above its second is kept.
        const int32_t above = !Walk.Directed && Open.Path.size() >= 2 ? Open.Path[1] : 0;
        if (free.empty())
            return Walk.Out[static_cast<size_t>(end)].has(start) && end > above ? Path_Cost + Cost[end][start] : NO_TOUR;
        if (Walk.Directed) return Path_Cost + oriented_rest(start, end, free);
        const int64_t tree = spanning_tree(free, nullptr);
        int32_t first = 0;
        const int64_t from_end = cheapest(end, free, 0, &first);
        const int64_t from_start = cheapest(start, free, start == end ? first : 0, nullptr, above);
        if (tree == NO_TOUR || from_end == NO_TOUR || from_start == NO_TOUR) return NO_TOUR;
        int64_t prices = Price[start] + Price[end];
        for (int32_t v = free.next(0); v != 0; v = free.next(v)) prices += 2 * Price[v];
        const int64_t rest = tree + from_end + from_start - prices;
        // The rest costs at least rest / SCALE, a whole number: rounded up.
        const int64_t whole = rest >= 0 ? (rest + SCALE - 1) / SCALE : -((-rest) / SCALE);
        return Path_Cost + whole;
    }

    int64_t oriented_rest(int32_t start, int32_t end, const VertexSet& free) const {
        VertexSet leave_to = free, enter_from = free;
        leave_to.add(start);
        enter_from.add(end);
        int64_t base = Out_Least[end] + In_Least[start], out_sum = 0, in_sum = 0;
        const int64_t from_end = least_into(end, true, free), into_start = least_into(start, false, free);
        if (from_end == NO_TOUR || into_start == NO_TOUR) return NO_TOUR;
        out_sum += from_end;
        in_sum += into_start;
        for (int32_t v = free.next(0); v != 0; v = free.next(v)) {
            const int64_t out = least_into(v, true, leave_to), in = least_into(v, false, enter_from);
            if (out == NO_TOUR || in == NO_TOUR) return NO_TOUR;
            base += Out_Least[v] + In_Least[v];
            out_sum += out;
            in_sum += in;
        }
        return base + std::max(out_sum, in_sum);
    }

    // The cost of going from end to w, as the search orders its choices.
    int64_t order_cost(int32_t end, int32_t w) const {
        return Walk.Directed ? Cost[end][w] - Out_Least[end] - In_Least[w] : priced(end, w);
    }

    void improve(const std::vector<int32_t>& tour, int64_t length, bool from_tree = false) {
        Best = length;
        Best_Tour = tour;
        Better(from_tree);
    }

    // Before a tour is known (First_Only): true once one is found. Then: the branch and bound.
    // States[d] holds what is known of the tours while the path has d + 1 vertices.
    bool extend() {
        if (search_should_stop(Control)) {
            Stopped = true;
            return false;
        }
        const int32_t end = Open.Path.back();
        if (Open.Free.empty()) {
            if (!Walk.Out[static_cast<size_t>(end)].has(Open.Path.front())) return false;
            const int64_t length = Path_Cost + Cost[end][Open.Path.front()];
            if (length >= Best) return false;
            improve(Open.Path, length);
            if (!First_Only && !Walk.Directed) tune_prices();  // a nearer target: a better bound
            return First_Only;
        }
        const size_t depth = Open.Path.size() - 1;
        const CycleState& state = States[depth];
        if (!First_Only) {
            Now = &state;
            const int64_t least = bound();
            if (least == NO_TOUR || least >= Best) return false;
        }
        // Unoriented, the bound's spanning tree already tests whether the free vertices hang together.
        if ((First_Only || Walk.Directed) && !free_vertices_reached(Walk, state, Open)) return false;
        std::vector<std::pair<int64_t, int32_t>> choices;
        const VertexSet next = next_vertices(Walk, state, Open);
        for (int32_t w = next.next(0); w != 0; w = next.next(w))
            choices.emplace_back(First_Only ? (state.Out[static_cast<size_t>(w)] & Open.Free).count() : order_cost(end, w), w);
        std::sort(choices.begin(), choices.end());
        for (const auto& [order, w] : choices) {
            States[depth + 1] = state;
            if (!take_arc(Walk, States[depth + 1], end, w)) continue;
            Open.Path.push_back(w);
            Open.Free.remove(w);
            Path_Cost += Cost[end][w];
            const bool found = extend();
            Path_Cost -= Cost[end][w];
            Open.Free.add(w);
            Open.Path.pop_back();
            if (found) return true;
            if (Stopped) return false;
        }
        return false;
    }

    // Searches from vertex 1, as First_Only says; true once a first tour is found.
    bool run() {
        Open = OpenPath{{1}, first_vertices(N)};
        Open.Free.remove(1);
        Path_Cost = 0;
        States.assign(static_cast<size_t>(N) + 1, CycleState{});
        if (!start_cycles(Walk, States[0])) return false;
        return extend();
    }
};

struct TourMarks {
    const Graph& Source;
    Recorder& Record;
    const ArcSlots& Arcs;

    std::string text(std::vector<int32_t> tour) const {
        tour.push_back(tour.front());
        return sequence_text(tour, Source.Oriented == 1 ? "->" : "-");
    }
    void show(const std::vector<int32_t>& tour) {
        clear();
        for (size_t i = 0; i < tour.size(); ++i) {
            Record.vertex(tour[i], VertexState::ANSWER);
            Record.vertex_label(tour[i], decimal_text(static_cast<int64_t>(i) + 1));
            if (tour.size() > 1) Record.arc(Arcs(tour[i], tour[(i + 1) % tour.size()]), ArcState::ANSWER);
        }
    }
    void clear() {
        Record.Now.Vertex.assign(Record.Now.Vertex.size(), VertexState::UNSEEN);
        Record.Now.Vertex_Label.assign(Record.Now.Vertex_Label.size(), std::string());
        Record.Now.Arc.assign(Record.Now.Arc.size(), ArcState::NONE);
    }
};

void no_tour(AlgorithmRun& run, Recorder& record, const std::string& sentence) {
    run.Sentence = sentence;
    record.step(run.Sentence);
    run.Result = {{"found", "false"}, {"exact", run.Exact ? "true" : "false"}};
}

}  // namespace

void RUN_TSP(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run) {
    const int32_t n = used_vertices(graph);
    Recorder record(graph, run.Steps);
    const ArcSlots arcs(graph);
    TourMarks marks{graph, record, arcs};
    if (n == 0) return no_tour(run, record, "The graph has no vertices: no tour");
    if (n == 1) {
        run.Sentence = "A single vertex is a tour by itself, by convention: 1, of length 0";
        marks.show({1});
        record.step(run.Sentence);
        run.Result = {{"tour", "[1]"}, {"length", "0"}, {"exact", "true"}};
        return;
    }
    SearchControl& control = *parameters.Control;
    const WalkGraph walk = walk_graph(graph, false);
    const int32_t count = walk_pieces(walk);
    if (count > 1)
        return no_tour(run, record, "No tour: the graph is in " + decimal_text(count) + " pieces, and no tour joins them");
    const std::string at_a_glance = no_cycle_at_a_glance(walk, record);
    if (!at_a_glance.empty()) return no_tour(run, record, "No tour: " + at_a_glance);

    TourSearch search{walk, control, {}, n};
    search.Cost.assign(static_cast<size_t>(n) + 1, std::vector<int64_t>(static_cast<size_t>(n) + 1, 0));
    search.Nearest.resize(static_cast<size_t>(n) + 1);
    for (int32_t slot = 1; slot <= used_arcs(graph); ++slot) {
        const Arc& arc = graph.Arcs[slot];
        if (!has_used_ends(graph, arc) || arc.From == arc.To) continue;
        search.Cost[arc.From][arc.To] = arc_cost(graph, arc);
        if (!walk.Directed) {
            search.Cost[arc.To][arc.From] = arc_cost(graph, arc);
            search.Edges.push_back({0, std::min(arc.From, arc.To), std::max(arc.From, arc.To)});
        }
    }
    bool first = true;
    search.Better = [&](bool from_tree) {
        marks.show(search.Best_Tour);
        const std::string length = "of length " + decimal_text(search.Best) + ": " + marks.text(search.Best_Tour);
        if (from_tree)
            record.step("With prices on the vertices, the least spanning tree and the two cheapest arcs at 1 make a tour, " + length);
        else
            record.step((first ? "First tour, " : "Shorter tour, ") + length);
        search_report(control, "a tour of length " + decimal_text(search.Best));
        first = false;
    };
    record.vertex(1, VertexState::CURRENT);
    record.step("Look for a first tour from 1, trying first at each vertex the neighbour with the fewest ways on");
    search.run();

    // Then the shortest, once the bound is made.
    int64_t root_bound = NO_TOUR;
    if (search.Best != NO_TOUR && !search.Stopped) {
        if (walk.Directed) {
            search.reduce_costs();
        } else {
            search.Price.assign(static_cast<size_t>(n) + 1, 0);
            search.Parent.assign(static_cast<size_t>(n) + 1, 0);
            search.tune_prices();
        }
        search.Now = &search.States[0];  // the root of the search, as the first round left it
        root_bound = search.bound();
        record.step("No tour costs less than " + decimal_text(root_bound) +
                    (walk.Directed ? ": every vertex is left by one arc and entered by one, each at least its cheapest"
                                   : ": every vertex takes two arcs, and with prices on the vertices a spanning tree and "
                                     "the two cheapest arcs at 1 cost that much") +
                    (root_bound < search.Best ? "; look for shorter tours, cheapest arc first" : ""));
        search.First_Only = false;
        if (root_bound < search.Best) search.run();
    }

    run.Exact = !search.Stopped;
    if (search.Best == NO_TOUR) {
        marks.clear();
        if (search.Stopped) {
            record.step(stop_text(control) + " before any tour was found");
            return no_tour(run, record, "No tour found");
        }
        return no_tour(run, record, "No tour: the search tried every way from 1");
    }
    if (search.Stopped)
        record.step(stop_text(control) + ": no tour shorter than " + decimal_text(search.Best) + " was found" +
                    (root_bound == NO_TOUR ? "" : "; none is shorter than " + decimal_text(root_bound)));
    else if (search.Best <= root_bound)
        record.step("No tour is shorter than " + decimal_text(search.Best) + ": that is the lower bound");
    else
        record.step("No tour is shorter than " + decimal_text(search.Best) +
                    ": the search tried every way, giving up each path whose bound reached the best tour");
    marks.show(search.Best_Tour);
    run.Sentence = (run.Exact ? "Shortest tour, of length " : "A tour of length ") + decimal_text(search.Best) + ": " +
                   marks.text(search.Best_Tour);
    record.step(run.Sentence);
    run.Result = {{"tour", json_numbers(std::vector<int64_t>(search.Best_Tour.begin(), search.Best_Tour.end()))},
                  {"length", decimal_text(search.Best)},
                  {"exact", run.Exact ? "true" : "false"}};
}
