// Maximum independent set, directions and loops ignored (a loop joins no two vertices): the most
// vertices no two of which are joined. The library has no such search, and its clique enumeration on
// the complement would list far too many sets at 150 vertices, so the search is written here: branch
// and reduce. At each node the rules that lose nothing come first (a vertex joined to nothing left is
// taken; a neighbour whose neighbourhood holds all of another vertex's is left out, since that vertex
// can stand in for it), the vertices left fall into pieces solved one by one, and a piece is split on
// its vertex of most neighbours: taken, then left out. The bound: the vertices split greedily into
// cliques (the vertex of fewest neighbours first), and an independent set holds at most one vertex of
// each. The greedy set first: a vertex of fewest neighbours taken, its neighbours left out, and again.
// Steps: the greedy set, each larger set found, the proof or the time limit, and the result.
#include <algorithm>
#include <functional>

#include "algorithms/algorithms.h"
#include "algorithms/exact_search.h"
#include "algorithms/vertex_lists.h"
#include "core/number.h"

namespace {

// How a set found for a part of the graph becomes a set of the whole graph: the vertices chosen
// around that part, none of them joined to it.
struct Frame {
    const Frame* Outer;
    VertexSet Extra{};
};

struct MisSearch {
    const std::vector<VertexSet>& Neighbours;
    SearchControl& Control;
    std::function<void(const VertexSet&)> Better{};  // each set of the whole graph larger than all before
    VertexSet Best{};
    bool Stopped = false;

    int32_t degree(int32_t v, const VertexSet& among) const { return (Neighbours[v] & among).count(); }

    void offer(const Frame* frame, VertexSet set) {
        for (; frame != nullptr; frame = frame->Outer) set |= frame->Extra;
        if (set.count() <= Best.count()) return;
        Best = set;
        Better(set);
    }

    // Applies the rules that lose nothing until none applies: a vertex joined to nothing left is
    // taken; a neighbour u of v whose closed neighbourhood holds v's is left out (a largest set
    // without u exists: swap u for v). Returns the vertices taken; `left` loses them, their
    // neighbours and the vertices left out.
    VertexSet reduce(VertexSet& left) const {
        VertexSet taken;
        for (bool changed = true; changed;) {
            changed = false;
            for (int32_t v = left.next(0); v != 0; v = left.next(v)) {
                VertexSet around = Neighbours[v] & left;
                if (around.empty()) {
                    taken.add(v);
                    left.remove(v);
                    continue;
                }
                around.add(v);
                for (int32_t u = around.next(0); u != 0; u = around.next(u)) {
                    if (u == v) continue;
                    VertexSet closed_u = Neighbours[u] & left;
                    closed_u.add(u);
                    if ((around - closed_u).empty()) {
                        left.remove(u);
                        around.remove(u);
                        changed = true;
                    }
                }
            }
        }
        return taken;
    }

    // How many cliques the vertices split into, greedily (a vertex of fewest neighbours left first,
    // with its neighbour of fewest neighbours left, and so on): an upper bound on any independent set.
    int32_t clique_cover(const VertexSet& left) const {
        int32_t cliques = 0;
        VertexSet open = left;
        while (!open.empty()) {
            int32_t v = 0, fewest = MAX_VERTEX + 2;
            for (int32_t x = open.next(0); x != 0; x = open.next(x)) {
                const int32_t d = degree(x, open);
                if (d < fewest) v = x, fewest = d;
                if (d <= 1) break;
            }
            ++cliques;
            open.remove(v);
            VertexSet candidates = Neighbours[v] & open;
            while (!candidates.empty()) {
                int32_t u = 0, least = MAX_VERTEX + 2;
                for (int32_t x = candidates.next(0); x != 0; x = candidates.next(x)) {
                    const int32_t d = degree(x, open);
                    if (d < least) u = x, least = d;
                }
                open.remove(u);
                candidates &= Neighbours[u];
            }
        }
        return cliques;
    }

    // A vertex of fewest neighbours taken, its neighbours left out, until none is left.
    VertexSet greedy(VertexSet left) const {
        VertexSet set;
        while (!left.empty()) {
            int32_t chosen = 0, fewest = MAX_VERTEX + 1;
            for (int32_t v = left.next(0); v != 0; v = left.next(v)) {
                const int32_t d = degree(v, left);
                if (d < fewest) chosen = v, fewest = d;
            }
            set.add(chosen);
            left -= Neighbours[chosen];
            left.remove(chosen);
        }
        return set;
    }

    std::vector<VertexSet> pieces(VertexSet left) const {
        std::vector<VertexSet> found;
        while (!left.empty()) {
            VertexSet piece, frontier;
            frontier.add(left.next(0));
            while (!frontier.empty()) {
                piece |= frontier;
                VertexSet reached;
                for (int32_t v = frontier.next(0); v != 0; v = frontier.next(v)) reached |= Neighbours[v];
                frontier = reached & left;
                frontier -= piece;
            }
            left -= piece;
            found.push_back(piece);
        }
        return found;
    }

    // The largest independent set among `left` when it has more than `lower` vertices: its size, the
    // set in `out`. -1 when none has. Once stopped, the sets are completed greedily.
    int32_t best_set(VertexSet left, int32_t lower, const Frame* outer, VertexSet& out) {
        if (Stopped || search_should_stop(Control)) {
            Stopped = true;
            out = greedy(left);
            return out.count() > lower ? out.count() : -1;
        }
        const VertexSet taken = reduce(left);
        const int32_t sure = taken.count();
        lower -= sure;
        const Frame here{outer, taken};
        if (left.empty()) {
            if (lower >= 0) return -1;
            out = taken;
            offer(outer, taken);
            return sure;
        }
        if (clique_cover(left) <= lower) return -1;
        const std::vector<VertexSet> parts = pieces(left);
        int32_t found = -1;
        if (parts.size() > 1)
            found = best_of_pieces(parts, lower, here, out);
        else
            found = best_by_branching(left, lower, here, out);
        if (found < 0) return -1;
        out |= taken;
        return found + sure;
    }

    // Pieces not joined to one another: the sets add up. Each is solved exactly in turn, smallest
    // first; the others count with their greedy sets meanwhile, and with their bounds in the test of
    // whether the whole can still beat `lower`.
    int32_t best_of_pieces(std::vector<VertexSet> parts, int32_t lower, const Frame& here, VertexSet& out) {
        std::stable_sort(parts.begin(), parts.end(), [](const VertexSet& a, const VertexSet& b) { return a.count() < b.count(); });
        std::vector<VertexSet> known;
        std::vector<int32_t> bound;
        int32_t total = 0;
        for (const VertexSet& part : parts) {
            known.push_back(greedy(part));
            bound.push_back(clique_cover(part));
            total += bound.back();
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            if (total <= lower) return -1;
            Frame around{&here, VertexSet{}};
            for (size_t j = 0; j < parts.size(); ++j)
                if (j != i) around.Extra |= known[j];
            const int32_t need = std::max(lower - (total - bound[i]), known[i].count() - 1);
            VertexSet set;
            const int32_t size = best_set(parts[i], need, &around, set);
            if (size < 0) return -1;
            known[i] = set;
            total += size - bound[i];
            bound[i] = size;
        }
        if (total <= lower) return -1;
        out = VertexSet{};
        for (const VertexSet& set : known) out |= set;
        return total;
    }

    // One piece: its vertex of most neighbours is taken, then left out.
    int32_t best_by_branching(const VertexSet& left, int32_t lower, const Frame& here, VertexSet& out) {
        int32_t v = 0, most = -1;
        for (int32_t u = left.next(0); u != 0; u = left.next(u)) {
            const int32_t d = degree(u, left);
            if (d > most) v = u, most = d;
        }
        int32_t found = -1;
        VertexSet set;
        VertexSet without = left;
        without.remove(v);
        Frame with{&here, VertexSet{}};
        with.Extra.add(v);
        const int32_t taken = best_set(without - Neighbours[v], lower - 1, &with, set);
        if (taken >= 0 && taken + 1 > lower) {
            found = lower = taken + 1;
            out = set;
            out.add(v);
        }
        const int32_t size = best_set(without, lower, &here, set);
        if (size > lower) found = size, out = set;
        return found;
    }
};

std::string vertices_text(int32_t count) { return decimal_text(count) + (count == 1 ? " vertex" : " vertices"); }

void show_set(Recorder& record, const VertexSet& set) {
    record.Now.Vertex.assign(record.Now.Vertex.size(), VertexState::UNSEEN);
    for (int32_t v = set.next(0); v != 0; v = set.next(v)) record.vertex(v, VertexState::ANSWER);
}

}  // namespace

void RUN_INDEPENDENT_SET(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run) {
    const int32_t n = used_vertices(graph);
    Recorder record(graph, run.Steps);
    if (n == 0) {
        run.Sentence = "The graph has no vertices: the largest independent set is empty";
        record.step(run.Sentence);
        run.Result = {{"vertices", "[]"}, {"size", "0"}, {"exact", "true"}};
        return;
    }
    SearchControl& control = *parameters.Control;
    const std::vector<VertexSet> neighbours = neighbour_sets(graph);
    MisSearch search{neighbours, control, {}, {}};
    const VertexSet all = first_vertices(n);
    search.Best = search.greedy(all);
    show_set(record, search.Best);
    record.step("Greedy: take a vertex of fewest neighbours, leave out its neighbours, and repeat: " +
                listed_cut(members(search.Best)) + " (" + vertices_text(search.Best.count()) + ")");
    search_report(control, vertices_text(search.Best.count()));

    const int32_t cover = search.clique_cover(all);
    search.Better = [&](const VertexSet& set) {
        show_set(record, set);
        record.step("A larger independent set: " + listed_cut(members(set)) + " (" + vertices_text(set.count()) + ")");
        search_report(control, vertices_text(set.count()));
    };
    const std::string bound = "the vertices split into " + decimal_text(cover) +
                              " cliques, and an independent set holds at most one vertex of each";
    if (search.Best.count() < cover) {
        VertexSet found;
        if (search.best_set(all, search.Best.count(), nullptr, found) > 0) search.offer(nullptr, found);
    }
    const int32_t size = search.Best.count();
    if (search.Stopped)
        record.step(stop_text(control) + ": no independent set larger than " + vertices_text(size) + " was found; none has more than " +
                    decimal_text(cover) + ": " + bound);
    else if (size == cover)
        record.step("No independent set has more than " + vertices_text(size) + ": " + bound);
    else
        record.step("The search examined every choice: no independent set has more than " + vertices_text(size));

    run.Exact = !search.Stopped;
    const std::vector<int32_t> chosen = members(search.Best);
    run.Sentence = (run.Exact ? "A largest independent set: " : "An independent set: ") + listed_cut(chosen) + " (" +
                   vertices_text(size) + ")";
    show_set(record, search.Best);
    record.step(run.Sentence);
    run.Result = {{"vertices", json_numbers(std::vector<int64_t>(chosen.begin(), chosen.end()))},
                  {"size", decimal_text(size)},
                  {"exact", run.Exact ? "true" : "false"}};
}
