/*
 * Turns a finished shortest-path tree into the run's result, its marks and its closing sentence.
 * The distances and parents always go into the result, and every reached vertex is marked done.
 * With no end vertex asked for, the sentence lists the distances. Otherwise the path to the end is
 * rebuilt from the parents, marked as the answer and written out with its length. The sentence is
 * recorded as the last step, after all the marks.
 */
#include "algorithms/shortest_result.h"

#include "algorithms/sentence_lists.h"
#include "core/number.h"

namespace {

// The tree's path from the start to end, start first.
std::vector<int32_t> path_to(const ShortestTree& tree, int32_t end) {
    // Climbs the parents from end, then reverses. With parents 5→6, 6→3, 3→1 and 1→0, the walk
    // gives 5,6,3,1 and the path 1,3,6,5.
    std::vector<int32_t> path{end};
    // The parents form a tree, so the walk ends; the bound only guards against a damaged one.
    for (size_t guard = 0; *tree.Parent[static_cast<size_t>(path.back())] != 0 && guard < tree.Parent.size(); ++guard)
        path.push_back(static_cast<int32_t>(*tree.Parent[static_cast<size_t>(path.back())]));
    return {path.rbegin(), path.rend()};
}

std::string distances_sentence(const RunParameters& parameters, const ShortestTree& tree) {
    std::vector<std::string> reached;
    std::vector<int32_t> unreached;
    for (size_t v = 1; v < tree.Distance.size(); ++v) {
        // The start is left out. Unreached vertices are named only when some vertex is reached;
        // otherwise the sentence only says that none is.
        if (static_cast<int32_t>(v) == parameters.From) continue;
        if (tree.Distance[v])
            reached.push_back(decimal_text(static_cast<int64_t>(v)) + " at " + decimal_text(*tree.Distance[v]));
        else
            unreached.push_back(static_cast<int32_t>(v));
    }
    std::string text = "Distances from " + decimal_text(parameters.From) + ": " +
                       (reached.empty() ? std::string("no other vertex is reached") : listed_cut(reached));
    if (!reached.empty() && !unreached.empty()) text += "; not reached: " + vertices_cut(unreached);
    return text;
}

void mark_tree(const ShortestTree& tree, Recorder& record) {
    for (size_t v = 1; v < tree.Distance.size(); ++v)
        if (tree.Distance[v]) record.vertex(static_cast<int32_t>(v), VertexState::DONE);
}

}  // namespace

void SHORTEST_RESULT(const Graph& graph, const RunParameters& parameters, const ShortestTree& tree, Recorder& record,
                     AlgorithmRun& run) {
    run.Result = {{"distance", json_entries(tree.Distance)}, {"parent", json_entries(tree.Parent)}};
    mark_tree(tree, record);
    const int32_t to = parameters.To;
    // To 0 means no end vertex was asked for, so every distance is given.
    if (to == 0) {
        run.Sentence = distances_sentence(parameters, tree);
    } else if (!tree.Distance[static_cast<size_t>(to)]) {
        run.Result.emplace_back("found", "false");
        run.Sentence = "No path from " + decimal_text(parameters.From) + " to " + decimal_text(to) + ": " +
                       decimal_text(to) + " is not reached";
    } else {
        const std::vector<int32_t> path = path_to(tree, to);
        const int64_t length = *tree.Distance[static_cast<size_t>(to)];
        std::vector<int64_t> numbers(path.begin(), path.end());
        run.Result.emplace_back("path", json_numbers(numbers));
        run.Result.emplace_back("length", decimal_text(length));
        // The start's Parent_Arc is 0, so only the arcs between the path's vertices get marked.
        for (const int32_t v : path) {
            record.vertex(v, VertexState::ANSWER);
            const int32_t arc = tree.Parent_Arc[static_cast<size_t>(v)];
            if (arc != 0) record.arc(arc, ArcState::ANSWER);
        }
        run.Sentence = "Shortest path from " + decimal_text(parameters.From) + " to " + decimal_text(to) + ": " +
                       path_text(graph, path) + ", length " + decimal_text(length);
    }
    record.step(run.Sentence);
}
