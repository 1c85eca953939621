// Lists inside step sentences, cut so that a sentence stays readable at 150 vertices: "2, 5 and 7",
// or the first few and "and 40 more".
#pragma once

#include <string>
#include <vector>

#include "algorithms/run.h"
#include "core/number.h"

constexpr size_t SENTENCE_ITEMS = 10;

// items, or its first SENTENCE_ITEMS when there are more; total: how many there are in all (items
// may hold only the first ones, when making the others would cost time for nothing).
inline std::string listed_cut(const std::vector<std::string>& items, size_t total = 0) {
    if (total < items.size()) total = items.size();
    std::string text;
    if (total <= SENTENCE_ITEMS) {
        for (size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
        return text;
    }
    for (size_t i = 0; i < SENTENCE_ITEMS; ++i) text += (i == 0 ? "" : ", ") + items[i];
    return text + " and " + decimal_text(static_cast<int64_t>(total - SENTENCE_ITEMS)) + " more";
}

inline std::string vertices_cut(const std::vector<int32_t>& vertices) {
    std::vector<std::string> items;
    for (const int32_t v : vertices) items.push_back(decimal_text(v));
    return listed_cut(items);
}

// An arc as met from one of its ends: an unoriented arc is named from that end ("6-5" from 6), an
// oriented one as it goes.
inline std::string arc_from(const Graph& graph, int32_t slot, int32_t end) {
    const Arc& arc = graph.Arcs[slot];
    if (graph.Oriented == 1 || arc.From == end) return arc_text(graph, arc);
    return arc_text(graph, arc.To, arc.From);
}

// A path as its arcs go: "1-3-6-5", or "1->3->6->5" in an oriented graph; a long one keeps its first
// and last vertices.
inline std::string path_text(const Graph& graph, const std::vector<int32_t>& path) {
    const std::string link = graph.Oriented == 1 ? "->" : "-";
    constexpr size_t HEAD = 6, TAIL = 3;
    std::string text;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path.size() > HEAD + TAIL + 2 && i >= HEAD && i + TAIL < path.size()) {
            if (i == HEAD) text += link + "..." ;
            continue;
        }
        text += (i == 0 ? "" : link) + decimal_text(path[i]);
    }
    return text;
}
