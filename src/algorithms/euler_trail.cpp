// Euler trail: a walk through every arc exactly once, closed (a circuit) or open (a path), or why there
// is none. The library has no Euler trail, so this is written here, by Fleury's rule, the one taught:
// from the start, take at each vertex the first arc not yet walked (neighbours in increasing number)
// that does not cut off the arcs still to walk, and number the arcs as they are walked. Whether there
// is a trail and of which kind is EULER_KIND's, so the trail and the editor's verdict never disagree.
// One step per arc walked.
#include <algorithm>
#include <cctype>
#include <numeric>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/vertex_lists.h"
#include "core/number.h"
#include "graphlib/closure.h"

namespace {

// The pieces the arcs not yet walked make of the vertices, directions ignored: each vertex's
// representative (union-find), indexed by vertex number.
std::vector<int32_t> pieces_of(const Graph& graph, const std::vector<bool>& walked) {
    std::vector<int32_t> parent(static_cast<size_t>(used_vertices(graph)) + 1);
    std::iota(parent.begin(), parent.end(), 0);
    const auto find = [&parent](int32_t v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    for (int32_t slot = 1; slot <= used_arcs(graph); ++slot)
        if (!walked[slot] && has_used_ends(graph, graph.Arcs[slot]))
            parent[find(graph.Arcs[slot].From)] = find(graph.Arcs[slot].To);
    for (int32_t v = 1; v < static_cast<int32_t>(parent.size()); ++v) parent[v] = find(v);
    return parent;
}

// Whether every arc not yet walked lies in one piece with `at`: then a trail from `at` can still walk
// them all (the degrees allow it, as they allowed the whole trail).
bool arcs_left_joined(const Graph& graph, const std::vector<bool>& walked, int32_t at) {
    const std::vector<int32_t> piece = pieces_of(graph, walked);
    for (int32_t slot = 1; slot <= used_arcs(graph); ++slot)
        if (!walked[slot] && has_used_ends(graph, graph.Arcs[slot]) && piece[graph.Arcs[slot].From] != piece[at]) return false;
    return true;
}

struct Degrees {
    std::vector<int32_t> Ends;          // arc ends at each vertex, a loop's two both counted
    std::vector<int32_t> Out_Minus_In;  // for an oriented graph
    int32_t Arcs = 0;
};

Degrees degrees(const Graph& graph) {
    const size_t n = static_cast<size_t>(used_vertices(graph));
    Degrees d{std::vector<int32_t>(n + 1, 0), std::vector<int32_t>(n + 1, 0), 0};
    for (int32_t slot = 1; slot <= used_arcs(graph); ++slot) {
        const Arc& arc = graph.Arcs[slot];
        if (!has_used_ends(graph, arc)) continue;
        ++d.Arcs;
        ++d.Ends[arc.From];
        ++d.Ends[arc.To];
        ++d.Out_Minus_In[arc.From];
        --d.Out_Minus_In[arc.To];
    }
    return d;
}

// Why there is no trail, in the order EULER_KIND looks: one piece first, then the degrees. The
// vertices at fault are marked, with what is wrong with them as their label.
std::string no_trail_reason(const Graph& graph, const Degrees& d, Recorder& record) {
    const int32_t n = used_vertices(graph);
    if (d.Arcs == 0) return "The graph has no arcs";
    // The arcs' pieces, numbered by their lowest vertex: each vertex with an arc is labelled with its own.
    const std::vector<int32_t> piece = pieces_of(graph, std::vector<bool>(static_cast<size_t>(used_arcs(graph)) + 1, false));
    std::vector<int32_t> number(static_cast<size_t>(n) + 1, 0);
    int32_t pieces = 0;
    for (int32_t v = 1; v <= n; ++v)
        if (d.Ends[v] > 0 && number[piece[v]] == 0) number[piece[v]] = ++pieces;
    if (pieces > 1) {
        for (int32_t v = 1; v <= n; ++v)
            if (d.Ends[v] > 0) record.vertex_label(v, decimal_text(number[piece[v]]));
        return "The arcs lie in " + decimal_text(pieces) + " separate pieces: no trail can pass from one to another";
    }
    std::vector<int32_t> faulty;
    std::string detail;
    for (int32_t v = 1; v <= n; ++v) {
        const int32_t ends = d.Ends[v], balance = d.Out_Minus_In[v];
        if (graph.Oriented == 1 ? balance == 0 : ends % 2 == 0) continue;
        faulty.push_back(v);
        record.vertex(v, VertexState::CURRENT);
        record.vertex_label(v, graph.Oriented == 1 ? (balance > 0 ? "+" : "") + decimal_text(balance) : decimal_text(ends));
        if (graph.Oriented == 1 && faulty.size() <= 4)
            detail += (faulty.size() > 1 ? ", " : "") + decimal_text(v) + " has " + decimal_text((ends + balance) / 2) +
                      " out and " + decimal_text((ends - balance) / 2) + " in";
    }
    if (graph.Oriented != 1)
        return decimal_text(static_cast<int64_t>(faulty.size())) + " vertices have an odd number of arc ends (" +
               listed_cut(faulty) + "); a trail allows 0 or 2";
    if (faulty.size() > 4) detail += " and " + decimal_text(static_cast<int64_t>(faulty.size() - 4)) + " more";
    return "Arcs in and out do not balance: " + detail + "; a trail allows only its start one more out and its end one more in";
}

// Where the trail starts, and the first step's sentence that says why.
int32_t trail_start(const Graph& graph, const Degrees& d, EulerKind kind, std::string& why) {
    const int32_t n = used_vertices(graph);
    const bool oriented = graph.Oriented == 1;
    if (kind == EulerKind::CIRCUIT) {
        int32_t start = 1;
        while (d.Ends[start] == 0) ++start;
        why = "Start at " + decimal_text(start) + ", the lowest vertex with an arc: every vertex has " +
              (oriented ? "as many arcs in as out" : "an even number of arc ends") + ", so the trail closes";
        return start;
    }
    std::vector<int32_t> ends;  // the start and the end
    for (int32_t v = 1; v <= n; ++v)
        if (oriented ? d.Out_Minus_In[v] != 0 : d.Ends[v] % 2 != 0) ends.push_back(v);
    if (oriented) {
        if (d.Out_Minus_In[static_cast<size_t>(ends[0])] < 0) std::swap(ends[0], ends[1]);
        why = "Start at " + decimal_text(ends[0]) + ", which has one more arc out than in: the trail ends at " +
              decimal_text(ends[1]) + ", which has one more in than out";
    } else {
        why = "Start at " + decimal_text(ends[0]) + ", the lower of the two vertices with an odd number of arc ends (" +
              listed(ends) + "): the trail ends at the other";
    }
    return ends[0];
}

// Walks the trail by Fleury's rule, one step per arc; returns the vertices along it.
std::vector<int32_t> walk(const Graph& graph, int32_t start, int32_t arcs, Recorder& record) {
    const DirectedView view = directed_view(graph);
    std::vector<bool> walked(static_cast<size_t>(used_arcs(graph)) + 1, false);
    std::vector<int32_t> trail{start};
    for (int32_t number = 1; number <= arcs; ++number) {
        const int32_t at = trail.back();
        int32_t taken = 0, to = 0;
        std::vector<std::pair<int32_t, int32_t>> waiting;  // arcs that would cut off the rest (slot, far end), left for later
        for (const auto& e : boost::make_iterator_range(boost::out_edges(bgl_vertex(at), view))) {
            const int32_t slot = view[e].Slot, far = slot_of(boost::target(e, view));
            if (walked[slot]) continue;
            walked[slot] = true;
            if (arcs_left_joined(graph, walked, far)) {
                taken = slot;
                to = far;
                break;
            }
            walked[slot] = false;
            waiting.emplace_back(slot, far);
        }
        if (taken == 0) break;  // cannot happen where EULER_KIND finds a trail; the tests hold it to that
        record.vertex(at, VertexState::DONE);
        record.vertex(to, VertexState::CURRENT);
        record.arc(taken, ArcState::ANSWER);
        record.arc_label(taken, decimal_text(number));
        for (const auto& [slot, far] : waiting) record.arc(slot, ArcState::REJECTED);
        std::string text = "Walk " + arc_text(graph, at, to) + " as arc " + decimal_text(number);
        if (!waiting.empty())
            text += "; " + arc_text(graph, at, waiting[0].second) + " must wait: taking it now would cut off arcs not yet walked";
        record.step(text);
        for (const auto& [slot, far] : waiting) record.arc(slot, ArcState::NONE);
        trail.push_back(to);
    }
    return trail;
}

}  // namespace

void RUN_EULER_TRAIL(const Graph& graph, const RunParameters&, AlgorithmRun& run) {
    Recorder record(graph, run.Steps);
    const Degrees d = degrees(graph);
    const EulerKind kind = d.Arcs == 0 ? EulerKind::NONE : EULER_KIND(graph);
    if (kind == EulerKind::NONE) {
        const std::string reason = no_trail_reason(graph, d, record);
        std::string lowered = reason;
        lowered[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
        run.Sentence = "No Euler trail: " + lowered;
        record.step(run.Sentence);
        run.Result = {{"kind", json_text("none")}, {"reason", json_text(reason)}};
        return;
    }
    std::string why;
    const int32_t start = trail_start(graph, d, kind, why);
    record.vertex(start, VertexState::CURRENT);
    record.step(why);
    const std::vector<int32_t> trail = walk(graph, start, d.Arcs, record);

    for (const int32_t v : trail) record.vertex(v, VertexState::ANSWER);
    const std::string name = kind == EulerKind::CIRCUIT ? "circuit" : "path";
    run.Sentence = "Euler " + name + " of " + decimal_text(d.Arcs) + (d.Arcs == 1 ? " arc: " : " arcs: ") +
                   sequence_text(trail, graph.Oriented == 1 ? "->" : "-");
    record.step(run.Sentence);
    run.Result = {{"kind", json_text(name)}, {"trail", json_numbers(std::vector<int64_t>(trail.begin(), trail.end()))}};
}
