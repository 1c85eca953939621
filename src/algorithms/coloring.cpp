// Vertex colouring, directions ignored: the fewest colours with which no arc joins two vertices of
// one colour (the chromatic number), and a colouring that uses them. A loop joins its vertex to itself,
// which no colouring allows: such a graph is refused, as the textbook has it.
//
// The library gives the first answer, its greedy colouring in smallest-last order, and the lower
// bound, a largest clique (its Bron-Kerbosch enumeration): every vertex of a clique needs its own
// colour. Between the two the library has nothing, so the exact search is written here, one
// connected piece at a time (the pieces are coloured independently, and the chromatic number is the
// largest of theirs): while a piece has more colours than the lower bound, DSATUR's search looks for
// a colouring of it with one colour fewer; when there is none, the piece needs what it has. Steps: the
// greedy colouring, each better colouring found, the proof (the clique, or the search that tried every
// way) or the time limit, and the result.
#include <algorithm>
#include <boost/graph/connected_components.hpp>

#include "algorithms/algorithms.h"
#include "algorithms/exact_search.h"
#include "algorithms/vertex_lists.h"
#include "core/number.h"

namespace {

// DSATUR's search for a colouring with at most Colours colours: the uncoloured vertex that sees the
// most colours first (then the one of most uncoloured neighbours, then the lowest), each colour it
// may take, a colour not used yet only as the next one.
struct Dsatur {
    const std::vector<VertexSet>& Neighbours;
    SearchControl& Control;
    int32_t Colours;
    std::vector<int32_t> Colour;
    std::vector<std::vector<int16_t>> Seen;  // [v][c]: neighbours of v coloured c
    std::vector<int32_t> Saturation;         // colours seen by v
    VertexSet Uncoloured;
    bool Stopped = false;

    void assign(int32_t v, int32_t c) {
        Colour[v] = c;
        Uncoloured.remove(v);
        for (int32_t u = Neighbours[v].next(0); u != 0; u = Neighbours[v].next(u))
            if (Seen[u][c]++ == 0) ++Saturation[u];
    }
    void unassign(int32_t v, int32_t c) {
        for (int32_t u = Neighbours[v].next(0); u != 0; u = Neighbours[v].next(u))
            if (--Seen[u][c] == 0) --Saturation[u];
        Uncoloured.add(v);
        Colour[v] = 0;
    }

    int32_t choose() const {
        int32_t chosen = 0, most_seen = -1, most_open = -1;
        for (int32_t v = Uncoloured.next(0); v != 0; v = Uncoloured.next(v)) {
            if (Saturation[v] < most_seen) continue;
            const int32_t open = (Neighbours[v] & Uncoloured).count();
            if (Saturation[v] > most_seen || open > most_open) chosen = v, most_seen = Saturation[v], most_open = open;
        }
        return chosen;
    }

    // True once every vertex is coloured; `used`: the colours used so far.
    bool search(int32_t used) {
        if (search_should_stop(Control)) {
            Stopped = true;
            return false;
        }
        const int32_t v = choose();
        if (v == 0) return true;
        for (int32_t c = 1; c <= std::min(used + 1, Colours); ++c) {
            if (Seen[v][c] != 0) continue;
            assign(v, c);
            if (search(std::max(used, c))) return true;
            unassign(v, c);
            if (Stopped) return false;
        }
        return false;
    }
};

// A colouring of the vertices of `among` with at most `colours` colours, into `colour` (all 0 on
// entry); false when none exists or the search is stopped (then `stopped`). A vertex with fewer than `colours`
// neighbours among the rest can always be coloured last: such vertices are set aside one after
// another, the search colours the others (a clique of them first: no colouring loses by it, and the
// same colouring is not tried again under other names), and the ones set aside follow in the
// reverse order, each with the first colour its neighbours leave.
bool colour_with(const std::vector<VertexSet>& neighbours, SearchControl& control, const VertexSet& among, int32_t colours,
                 std::vector<int32_t>& colour, bool& stopped) {
    std::vector<int32_t> aside;
    VertexSet core = among;
    for (bool changed = true; changed;) {
        changed = false;
        for (int32_t v = core.next(0); v != 0; v = core.next(v))
            if ((neighbours[v] & core).count_to(colours) < colours) core.remove(v), aside.push_back(v), changed = true;
    }
    const size_t size = neighbours.size();
    Dsatur search{neighbours, control, colours, std::vector<int32_t>(size, 0),
                  std::vector<std::vector<int16_t>>(size, std::vector<int16_t>(static_cast<size_t>(colours) + 2, 0)),
                  std::vector<int32_t>(size, 0), core};
    const std::vector<int32_t> clique = greedy_clique(neighbours, core);
    if (static_cast<int32_t>(clique.size()) > colours) return false;
    for (size_t i = 0; i < clique.size(); ++i) search.assign(clique[i], static_cast<int32_t>(i) + 1);
    if (!search.search(static_cast<int32_t>(clique.size()))) {
        stopped = search.Stopped;
        return false;
    }
    for (int32_t v = core.next(0); v != 0; v = core.next(v)) colour[static_cast<size_t>(v)] = search.Colour[static_cast<size_t>(v)];
    // The neighbours coloured when a vertex set aside comes are the ones left when it was set aside:
    // fewer than `colours`, so a colour is left for it.
    for (auto v = aside.rbegin(); v != aside.rend(); ++v) {
        VertexSet taken;
        for (int32_t u = neighbours[*v].next(0); u != 0; u = neighbours[*v].next(u)) taken.add(colour[static_cast<size_t>(u)]);
        int32_t c = 1;
        while (taken.has(c)) ++c;
        colour[static_cast<size_t>(*v)] = c;
    }
    return true;
}

struct Piece {
    VertexSet Members{};
    int32_t Lowest = 0;
    int32_t Colours = 0;  // of the best colouring known
};

std::vector<Piece> pieces_of(const UndirectedView& view, const std::vector<int32_t>& colour) {
    std::vector<int32_t> piece(boost::num_vertices(view));
    const int32_t count = static_cast<int32_t>(boost::connected_components(view, piece.data()));
    std::vector<Piece> pieces(static_cast<size_t>(count));
    for (size_t v = 0; v < piece.size(); ++v) {
        Piece& p = pieces[static_cast<size_t>(piece[v])];
        const int32_t slot = slot_of(v);
        if (p.Lowest == 0) p.Lowest = slot;
        p.Members.add(slot);
        p.Colours = std::max(p.Colours, colour[static_cast<size_t>(slot)]);
    }
    return pieces;
}

int32_t colours_used(const std::vector<Piece>& pieces) {
    int32_t most = 0;
    for (const Piece& p : pieces) most = std::max(most, p.Colours);
    return most;
}

std::string colours_text(int32_t count) { return decimal_text(count) + (count == 1 ? " colour" : " colours"); }

void show_colouring(Recorder& record, const std::vector<int32_t>& colour, VertexState state) {
    for (size_t v = 1; v < colour.size(); ++v) {
        record.vertex(static_cast<int32_t>(v), state);
        record.vertex_label(static_cast<int32_t>(v), decimal_text(colour[v]));
    }
}

// Why no colouring has fewer than `count` colours, when the clique shows it.
std::string clique_proof(const std::vector<int32_t>& clique, int32_t count, const ArcSlots& arcs, Recorder& record,
                         const Graph& graph) {
    for (const int32_t v : clique) record.vertex(v, VertexState::ANSWER);
    for (const int32_t u : clique)
        for (const int32_t v : clique)
            if (u < v) record.arc(arcs(u, v), ArcState::ANSWER);
    if (count == 1) return "No arc joins two vertices: one colour is enough";
    if (count == 2)
        return "No colouring has fewer than 2 colours: the arc " + arc_text(graph, graph.Arcs[arcs(clique[0], clique[1])]) +
               " needs 2 different ones";
    return "No colouring has fewer than " + colours_text(count) + ": the clique " + listed_cut(clique) + " needs " +
           decimal_text(count) + " different ones";
}

}  // namespace

void RUN_COLORING(const Graph& graph, const RunParameters& parameters, AlgorithmRun& run) {
    const std::vector<int32_t> looped = looped_vertices(graph);
    if (!looped.empty()) {
        run.Error = "No proper colouring exists: " + listed_cut(looped) + (looped.size() == 1 ? " has a loop" : " have loops") +
                    ", and a loop joins its vertex to itself";
        return;
    }
    const int32_t n = used_vertices(graph);
    Recorder record(graph, run.Steps);
    if (n == 0) {
        run.Sentence = "The graph has no vertices: no colours are needed";
        record.step(run.Sentence);
        run.Result = {{"colors", "0"}, {"color", "[]"}, {"exact", "true"}};
        return;
    }
    SearchControl& control = *parameters.Control;
    const std::vector<VertexSet> neighbours = neighbour_sets(graph);
    const UndirectedView view = simple_view(neighbours);
    const ArcSlots arcs(graph);

    std::vector<int32_t> colour = greedy_colouring(view);
    std::vector<Piece> pieces = pieces_of(view, colour);
    int32_t best = colours_used(pieces);
    show_colouring(record, colour, VertexState::DONE);
    record.step("Greedy colouring, vertices in smallest-last order: " + colours_text(best));
    search_report(control, colours_text(best));

    // The lower bound: a largest clique (the enumeration stops early once the greedy colouring's
    // count is reached: no clique is larger than a colouring has colours).
    std::vector<int32_t> clique = greedy_clique(neighbours, first_vertices(n));
    const bool clique_complete = largest_clique(view, control, best, clique, [](const std::vector<int32_t>&) {});
    int32_t floor = static_cast<int32_t>(clique.size());
    int32_t proven_by = 0;  // the lowest vertex of the piece whose search proved the floor; 0: the clique did

    // The pieces whose greedy colouring may be beaten, most colours first.
    std::vector<size_t> order;
    for (size_t p = 0; p < pieces.size(); ++p) order.push_back(p);
    std::stable_sort(order.begin(), order.end(), [&pieces](size_t a, size_t b) { return pieces[a].Colours > pieces[b].Colours; });
    bool stopped = !clique_complete;
    for (const size_t p : order) {
        Piece& piece = pieces[p];
        while (!stopped && piece.Colours > floor) {
            std::vector<int32_t> trial(static_cast<size_t>(n) + 1, 0);
            if (!colour_with(neighbours, control, piece.Members, piece.Colours - 1, trial, stopped)) {
                if (stopped) break;
                floor = piece.Colours, proven_by = piece.Lowest;  // it needs them all
                break;
            }
            piece.Colours = 0;
            for (int32_t v = piece.Members.next(0); v != 0; v = piece.Members.next(v)) {
                colour[static_cast<size_t>(v)] = trial[static_cast<size_t>(v)];
                piece.Colours = std::max(piece.Colours, trial[static_cast<size_t>(v)]);
            }
            if (colours_used(pieces) >= best) continue;
            best = colours_used(pieces);
            show_colouring(record, colour, VertexState::DONE);
            record.step("The search finds a colouring with " + colours_text(best));
            search_report(control, colours_text(best));
        }
    }

    if (stopped) {
        const std::string why = proven_by == 0 && clique.size() > 1 ? " (the clique " + listed_cut(clique) + ")" : "";
        record.step(stop_text(control) + ": no colouring with fewer than " + colours_text(best) + " was found; at least " +
                    colours_text(floor) + " are needed" + why);
    } else if (proven_by == 0) {
        record.step(clique_proof(clique, best, arcs, record, graph));
    } else {
        const Piece& hard = *std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.Lowest == proven_by; });
        for (int32_t v = hard.Members.next(0); v != 0; v = hard.Members.next(v)) record.vertex(v, VertexState::CURRENT);
        record.step("No colouring has fewer than " + colours_text(best) + ": the search tried every way to colour the piece of " +
                    decimal_text(proven_by) + " with " + colours_text(best - 1) + ", and none is proper");
    }
    record.Now.Arc.assign(record.Now.Arc.size(), ArcState::NONE);
    show_colouring(record, colour, VertexState::ANSWER);
    run.Exact = !stopped;
    run.Sentence = run.Exact ? "The chromatic number is " + decimal_text(best) + ": a proper colouring with " + colours_text(best)
                             : "A proper colouring with " + colours_text(best);
    record.step(run.Sentence);
    Entries entries(static_cast<size_t>(n) + 1);
    for (int32_t v = 1; v <= n; ++v) entries[static_cast<size_t>(v)] = colour[static_cast<size_t>(v)];
    run.Result = {{"colors", decimal_text(best)}, {"color", json_entries(entries)}, {"exact", run.Exact ? "true" : "false"}};
}
