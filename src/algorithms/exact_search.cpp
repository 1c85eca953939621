/*
 * Gives the exact searches their shared tools: a simple undirected view built from 1-based
 * neighbour sets, the library's greedy colouring and clique enumeration, a greedy clique, and the
 * text for a stopped search. The clique search uses a visitor that writes larger cliques into the
 * caller's `best` and throws to cut the enumeration short.
 */
#include "algorithms/exact_search.h"

#include <algorithm>
#include <boost/graph/bron_kerbosch_all_cliques.hpp>
#include <boost/graph/sequential_vertex_coloring.hpp>
// The ordering header uses the shared array map without including it.
#include <boost/property_map/shared_array_property_map.hpp>
#include <boost/graph/smallest_last_ordering.hpp>

#include "platform/system.h"

namespace {

// Thrown from the clique visitor to end the library's enumeration early.
struct EnumerationEnd {};

// Holds pointers, so any copy of the visitor still writes into the caller's `best` and calls the
// same callback.
class LargerCliques {
public:
    LargerCliques(SearchControl& control, int32_t ceiling, std::vector<int32_t>& best,
                  const std::function<void(const std::vector<int32_t>&)>& better)
        : control_(&control), ceiling_(ceiling), best_(&best), better_(&better) {}

    template <typename Clique>
    void clique(const Clique& clique, const UndirectedView&) const {
        // Only a strictly larger clique replaces `best`, so the first clique found of each size is
        // the one kept.
        if (clique.size() > best_->size()) {
            best_->clear();
            for (const size_t v : clique) best_->push_back(slot_of(v));
            std::sort(best_->begin(), best_->end());
            (*better_)(*best_);
            // A clique of `ceiling` vertices cannot be beaten, so enumerating further would gain
            // nothing.
            if (static_cast<int32_t>(best_->size()) >= ceiling_) throw EnumerationEnd{};
        }
        // The stop check runs once per reported clique, so a long stretch between maximal cliques
        // goes unchecked.
        if (search_should_stop(*control_)) throw EnumerationEnd{};
    }

private:
    SearchControl* control_;
    int32_t ceiling_;
    std::vector<int32_t>* best_;
    const std::function<void(const std::vector<int32_t>&)>* better_;
};

}  // namespace

UndirectedView simple_view(const std::vector<VertexSet>& neighbours) {
    // Slot 0 of `neighbours` is unused, so a vector of 6 sets describes vertices 1 to 5.
    const int32_t n = static_cast<int32_t>(neighbours.size()) - 1;
    UndirectedView view(static_cast<size_t>(n));
    // Starting each scan after u adds every pair once, from its lower end, and skips loops.
    for (int32_t u = 1; u <= n; ++u)
        for (int32_t v = neighbours[u].next(u); v != 0; v = neighbours[u].next(v))
            boost::add_edge(bgl_vertex(u), bgl_vertex(v), ArcRef{}, view);
    return view;
}

std::vector<int32_t> greedy_colouring(const UndirectedView& view) {
    const size_t n = boost::num_vertices(view);
    const std::vector<size_t> order = boost::smallest_last_vertex_ordering(view);
    std::vector<size_t> colour(n);
    boost::sequential_vertex_coloring(
        view, boost::make_iterator_property_map(order.begin(), boost::typed_identity_property_map<size_t>()),
        boost::make_iterator_property_map(colour.begin(), boost::get(boost::vertex_index, view)));
    std::vector<int32_t> result(n + 1, 0);
    // The library's colours count from 0 and its vertices from 0; both shift by one, and result[0]
    // stays 0.
    for (size_t v = 0; v < n; ++v) result[v + 1] = static_cast<int32_t>(colour[v]) + 1;
    return result;
}

bool largest_clique(const UndirectedView& view, SearchControl& control, int32_t ceiling, std::vector<int32_t>& best,
                    const std::function<void(const std::vector<int32_t>&)>& better) {
    // A `best` already at the ceiling is proven largest without any enumeration.
    if (static_cast<int32_t>(best.size()) >= ceiling) return true;
    try {
        boost::bron_kerbosch_all_cliques(view, LargerCliques(control, ceiling, best, better), 1);
    } catch (const EnumerationEnd&) {
        // Ended early, the clique is proven largest only if the ceiling was reached.
        return static_cast<int32_t>(best.size()) >= ceiling;
    }
    return true;
}

std::vector<int32_t> greedy_clique(const std::vector<VertexSet>& neighbours, const VertexSet& among) {
    // The vertex of most neighbours among `candidates`, lowest first on a tie; 0 when none.
    const auto most_joined = [&neighbours](const VertexSet& candidates, const VertexSet& within) {
        // Starting at -1 lets a candidate with no neighbours still be chosen.
        int32_t chosen = 0, most = -1;
        for (int32_t v = candidates.next(0); v != 0; v = candidates.next(v)) {
            const int32_t degree = (neighbours[v] & within).count();
            if (degree > most) chosen = v, most = degree;
        }
        return chosen;
    };
    std::vector<int32_t> clique;
    VertexSet candidates = among;
    // Degrees are counted within `among`, not within the shrinking candidates.
    for (int32_t v = most_joined(candidates, among); v != 0; v = most_joined(candidates, among)) {
        clique.push_back(v);
        candidates &= neighbours[v];
    }
    std::sort(clique.begin(), clique.end());
    return clique;
}

std::string stop_text(SearchControl& control) {
    // A deadline of 0 means no time limit, so any stop then gets the general text.
    if (control.Deadline > 0.0 && clock_seconds() >= control.Deadline) return "The time limit is reached";
    return "The search is stopped";
}
