/*
 * Helpers every run shares: the state names written in JSON, the Recorder's starting marks, arc
 * costs and names, and the writers of JSON arrays and sentence lists. The Recorder sizes each mark
 * vector one past the used counts, so a vertex or arc slot indexes it directly and entry 0 is left
 * unused.
 */
#include "algorithms/run.h"

#include "core/number.h"

namespace {

// Writes numbers[first..] as a JSON array: {7, 3, 9} from 0 gives "[7, 3, 9]", and an empty range
// gives "[]".
template <typename Numbers>
std::string json_list(const Numbers& numbers, size_t first) {
    std::string text = "[";
    for (size_t i = first; i < numbers.size(); ++i) {
        if (i > first) text += ", ";
        text += decimal_text(numbers[i]);
    }
    return text + "]";
}

}  // namespace

const char* state_name(VertexState state) {
    // Listed in the enum's order, so the cast picks the matching name.
    static const char* const NAMES[VERTEX_STATES] = {"unseen", "waiting", "current", "done", "answer"};
    return NAMES[static_cast<int>(state)];
}

const char* state_name(ArcState state) {
    static const char* const NAMES[ARC_STATES] = {"none", "examined", "tree", "back", "rejected", "answer"};
    return NAMES[static_cast<int>(state)];
}

Recorder::Recorder(const Graph& graph, std::vector<Step>& steps) : Steps(steps) {
    const size_t vertices = static_cast<size_t>(used_vertices(graph)) + 1;
    const size_t arcs = static_cast<size_t>(used_arcs(graph)) + 1;
    Now.Vertex.assign(vertices, VertexState::UNSEEN);
    Now.Vertex_Label.assign(vertices, std::string());
    Now.Arc.assign(arcs, ArcState::NONE);
    Now.Arc_Label.assign(arcs, std::string());
}

int64_t arc_cost(const Graph& graph, const Arc& arc) { return graph.Weighted == 1 ? arc.Weight : 1; }

std::string arc_text(const Graph& graph, int32_t from, int32_t to) {
    return decimal_text(from) + (graph.Oriented == 1 ? "->" : "-") + decimal_text(to);
}

std::string arc_text(const Graph& graph, const Arc& arc) { return arc_text(graph, arc.From, arc.To); }

std::string json_entries(const Entries& entries) {
    std::string text = "[";
    // Entry 0 is unused, so {unused, 4, none} gives "[4, null]".
    for (size_t i = 1; i < entries.size(); ++i) {
        if (i > 1) text += ", ";
        text += entries[i] ? decimal_text(*entries[i]) : "null";
    }
    return text + "]";
}

std::string json_numbers(const std::vector<int64_t>& numbers) { return json_list(numbers, 0); }

std::string json_pairs(const std::vector<std::pair<int64_t, int64_t>>& pairs) {
    std::string text = "[";
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) text += ", ";
        text += "[" + decimal_text(pairs[i].first) + ", " + decimal_text(pairs[i].second) + "]";
    }
    return text + "]";
}

std::string listed(const std::vector<int32_t>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The last separator is "and": {2, 5, 7} gives "2, 5 and 7"; one number stands alone, and
        // none gives an empty text.
        if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
        text += decimal_text(numbers[i]);
    }
    return text;
}
