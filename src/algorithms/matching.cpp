// Maximum matching: the most arcs with no end in common (an unweighted graph), or the greatest total
// weight (a weighted one). Directions and loops do not count. Both grow the matching one augmenting
// path at a time from the empty matching, one step each: the Boost Graph Library's Edmonds search
// for the largest matching, our own blossom algorithm with dual variables for the heaviest one
// (weighted_matching.h says why). An arc of negative weight would only lower the total, so a
// heaviest matching never takes one: those arcs are left out.
#include <boost/graph/max_cardinality_matching.hpp>
#include <map>

#include "algorithms/algorithms.h"
#include "algorithms/boost_view.h"
#include "algorithms/sentence_lists.h"
#include "algorithms/weighted_matching.h"
#include "core/number.h"

namespace {

// Marks a vertex with no partner in a mate vector; path() also uses it to stop its walk.
constexpr int32_t UNMATCHED = -1;

// The arc a matching may take between two vertices (by BGL numbers, lower first): the first one, or
// in a weighted graph the heaviest.
using PairArcs = std::map<std::pair<int32_t, int32_t>, int32_t>;

// Loops, arcs with unused ends and, in a weighted graph, arcs of negative weight are skipped.
// Among parallel arcs the first in the list stays, unless a later one is strictly heavier, so arcs
// of equal weight 5 in slots 3 and 7 keep slot 3.
PairArcs usable_arcs(const Graph& graph) {
    PairArcs arcs;
    for (int32_t a = 1; a <= used_arcs(graph); ++a) {
        const Arc& arc = graph.Arcs[a];
        if (!has_used_ends(graph, arc) || arc.From == arc.To) continue;
        if (graph.Weighted == 1 && arc.Weight < 0) continue;
        const auto key = std::make_pair(static_cast<int32_t>(bgl_vertex(std::min(arc.From, arc.To))),
                                        static_cast<int32_t>(bgl_vertex(std::max(arc.From, arc.To))));
        const auto found = arcs.find(key);
        if (found == arcs.end())
            arcs[key] = a;
        else if (graph.Weighted == 1 && arc.Weight > graph.Arcs[found->second].Weight)
            found->second = a;
    }
    return arcs;
}

// Order-free lookup; at() throws for a pair with no usable arc, so callers pass only pairs that
// the old or new matching holds.
int32_t arc_between(const PairArcs& arcs, int32_t u, int32_t v) {
    return arcs.at(std::make_pair(std::min(u, v), std::max(u, v)));
}

// Mate holds the matching shown so far; each augmented() call compares the new matching with it
// and then replaces it, so calls must come in the order the matchings grow.
struct MatchingSteps {
    const Graph& Source;
    const PairArcs& Arcs;
    Recorder& Record;
    std::vector<int32_t> Mate;  // by BGL vertex, before the latest augmentation

    // The augmenting path between the two vertices the new matching covers and the old did not.
    std::vector<int32_t> path(const std::vector<int32_t>& mate) const {
        // Starts at the lowest vertex that the new matching covers and the old did not. It then
        // alternates between the new partner and that vertex's old partner until a vertex that was
        // unmatched before. Example: old 1–2, new 0–1 and 2–3 gives 0-1-2-3.
        std::vector<int32_t> path;
        int32_t v = UNMATCHED;
        for (size_t u = 0; u < mate.size() && v == UNMATCHED; ++u)
            if (Mate[u] == UNMATCHED && mate[u] != UNMATCHED) v = static_cast<int32_t>(u);
        // The length bound ends the walk if the two matchings do not differ by one path.
        while (v != UNMATCHED && path.size() <= mate.size()) {
            path.push_back(v);
            const int32_t next = mate[static_cast<size_t>(v)];
            path.push_back(next);
            v = Mate[static_cast<size_t>(next)];
        }
        return path;
    }

    // Arcs already marked REJECTED are left as they are, so the arcs the path removes keep that
    // mark through this call.
    void show(const std::vector<int32_t>& mate, VertexState matched, ArcState taken) {
        for (size_t u = 0; u < mate.size(); ++u) Record.vertex(slot_of(u), mate[u] == UNMATCHED ? VertexState::UNSEEN : matched);
        for (const auto& [ends, slot] : Arcs)
            if (Record.Now.Arc[static_cast<size_t>(slot)] != ArcState::REJECTED)
                Record.arc(slot, mate[static_cast<size_t>(ends.first)] == ends.second ? taken : ArcState::NONE);
    }

    // Only pairs in Arcs get a state, so a parallel arc left out by usable_arcs keeps whatever
    // mark it had.
    void augmented(const std::vector<int32_t>& mate) {
        const std::vector<int32_t> walk = path(mate);
        // The previous step's removed arcs lose their mark, so only this path's removals show.
        for (size_t a = 1; a < Record.Now.Arc.size(); ++a)
            if (Record.Now.Arc[a] == ArcState::REJECTED) Record.arc(static_cast<int32_t>(a), ArcState::NONE);
        // The arcs the path takes out of the matching.
        for (size_t i = 1; i + 1 < walk.size(); i += 2)
            Record.arc(arc_between(Arcs, walk[i], walk[i + 1]), ArcState::REJECTED);
        // The path's vertices are set to CURRENT after show(), so they override the DONE state it
        // gives to matched vertices.
        show(mate, VertexState::DONE, ArcState::TREE);
        std::vector<int32_t> slots;
        for (const int32_t v : walk) {
            Record.vertex(slot_of(static_cast<size_t>(v)), VertexState::CURRENT);
            slots.push_back(slot_of(static_cast<size_t>(v)));
        }
        int64_t size = 0, weight = 0;
        for (const auto& [ends, slot] : Arcs)
            if (mate[static_cast<size_t>(ends.first)] == ends.second) {
                ++size;
                weight += arc_cost(Source, Source.Arcs[slot]);
            }
        std::string text;
        // Paths of more than 11 vertices keep the first 6 and the last 3. For 14 vertices, indices
        // 6 to 10 become a single "-...".
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots.size() > 11 && i >= 6 && i + 3 < slots.size()) {
                if (i == 6) text += "-...";
                continue;
            }
            text += (i == 0 ? "" : "-") + decimal_text(slots[i]);
        }
        Record.step("Augment along " + text + ": " + decimal_text(size) + (size == 1 ? " arc" : " arcs") + " matched" +
                    (Source.Weighted == 1 ? ", weight " + decimal_text(weight) : ""));
        // The new matching becomes the base for the next augmentation.
        Mate = mate;
    }
};

std::vector<int32_t> largest_matching(const Graph& graph, const PairArcs& arcs, MatchingSteps& steps) {
    using Plain = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;
    using Vertex = boost::graph_traits<Plain>::vertex_descriptor;
    const size_t n = static_cast<size_t>(used_vertices(graph));
    // One BGL edge per usable pair, so parallel arcs count once.
    Plain plain(n);
    for (const auto& entry : arcs) boost::add_edge(static_cast<size_t>(entry.first.first), static_cast<size_t>(entry.first.second), plain);
    std::vector<Vertex> mate(n, boost::graph_traits<Plain>::null_vertex());
    const auto index = boost::get(boost::vertex_index, plain);
    // The finder starts from the all-null mate vector, the empty matching, and each successful
    // augment_matching() grows it by one path.
    boost::edmonds_augmenting_path_finder<Plain, Vertex*, decltype(index)> finder(plain, mate.data(), index);
    std::vector<int32_t> mates(n, UNMATCHED);
    while (finder.augment_matching()) {
        finder.get_current_matching(mate.data());
        // The BGL null_vertex becomes UNMATCHED so that augmented() and the caller read the same
        // encoding as the weighted branch.
        for (size_t v = 0; v < n; ++v)
            mates[v] = mate[v] == boost::graph_traits<Plain>::null_vertex() ? UNMATCHED : static_cast<int32_t>(mate[v]);
        steps.augmented(mates);
    }
    return mates;
}

std::vector<int32_t> heaviest_matching(const Graph& graph, const PairArcs& arcs, MatchingSteps& steps) {
    std::vector<WeightedEdge> edges;
    // Each usable pair is offered once, weighted by its arc's cost.
    for (const auto& [ends, slot] : arcs) edges.push_back({ends.first, ends.second, arc_cost(graph, graph.Arcs[slot])});
    std::vector<int32_t> mates = MAXIMUM_WEIGHT_MATCHING(used_vertices(graph), edges,
                                                         [&](const std::vector<int32_t>& mate) { steps.augmented(mate); });
    // Ensures exactly one entry per vertex, with any missing entry unmatched.
    mates.resize(static_cast<size_t>(used_vertices(graph)), UNMATCHED);
    return mates;
}

}  // namespace

void RUN_MATCHING(const Graph& graph, const RunParameters&, AlgorithmRun& run) {
    const bool weighted = graph.Weighted == 1;
    const PairArcs arcs = usable_arcs(graph);
    const size_t n = static_cast<size_t>(used_vertices(graph));
    Recorder record(graph, run.Steps);
    bool negative = false;
    // Repeats usable_arcs' negative-weight test, only to mark those arcs and word the first step.
    for (int32_t a = 1; a <= used_arcs(graph); ++a)
        if (weighted && has_used_ends(graph, graph.Arcs[a]) && graph.Arcs[a].From != graph.Arcs[a].To && graph.Arcs[a].Weight < 0) {
            negative = true;
            record.arc(a, ArcState::REJECTED);
        }
    record.step(std::string(weighted ? "Look for the heaviest set of arcs with no end in common"
                                     : "Look for the most arcs with no end in common") +
                ", starting from none" + (negative ? " (arcs of negative weight would only lower the total: they are left out)" : ""));
    // The REJECTED marks belong to the opening step only; clearing them lets the augmentation
    // steps start with every arc unmarked.
    for (size_t a = 1; a < record.Now.Arc.size(); ++a) record.arc(static_cast<int32_t>(a), ArcState::NONE);

    MatchingSteps steps{graph, arcs, record, std::vector<int32_t>(n, UNMATCHED)};
    const std::vector<int32_t> mate = weighted ? heaviest_matching(graph, arcs, steps) : largest_matching(graph, arcs, steps);

    std::vector<std::pair<int64_t, int64_t>> taken;
    std::vector<std::string> words;
    std::vector<int32_t> alone;
    int64_t weight = 0;
    // Clears the last augmentation's TREE and REJECTED marks before the answer is drawn.
    for (int32_t a = 1; a <= used_arcs(graph); ++a) record.arc(a, ArcState::NONE);
    for (const auto& [ends, slot] : arcs) {
        if (mate[static_cast<size_t>(ends.first)] != ends.second) continue;
        const Arc& arc = graph.Arcs[slot];
        record.arc(slot, ArcState::ANSWER);
        weight += arc_cost(graph, arc);
    }
    // The arcs in the graph's order.
    for (int32_t a = 1; a < static_cast<int32_t>(record.Now.Arc.size()); ++a) {
        if (record.Now.Arc[static_cast<size_t>(a)] != ArcState::ANSWER) continue;
        taken.push_back({graph.Arcs[a].From, graph.Arcs[a].To});
        words.push_back(arc_text(graph, graph.Arcs[a]));
    }
    // With no vertices, alone stays empty and the matching counts as perfect.
    for (size_t v = 0; v < n; ++v) {
        record.vertex(slot_of(v), mate[v] == UNMATCHED ? VertexState::UNSEEN : VertexState::ANSWER);
        if (mate[v] == UNMATCHED) alone.push_back(slot_of(v));
    }
    const auto size = static_cast<int64_t>(taken.size());
    const bool perfect = alone.empty();
    run.Sentence = std::string(weighted ? "A heaviest matching weighs " + decimal_text(weight) + " with " : "A largest matching has ") +
                   decimal_text(size) + (size == 1 ? " arc" : " arcs") + (words.empty() ? "" : ", " + listed_cut(words)) +
                   (perfect ? "; it is perfect" : "; unmatched: " + vertices_cut(alone));
    record.step(run.Sentence);
    // For an unweighted graph the weight field repeats the size, since every arc then counts as
    // one.
    run.Result = {{"arcs", json_pairs(taken)},
                  {"size", decimal_text(size)},
                  {"weight", decimal_text(weighted ? weight : size)},
                  {"perfect", perfect ? "true" : "false"}};
}
