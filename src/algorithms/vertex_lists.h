// Lists of vertices as the steps and result sentences write them, cut when long so that a sentence
// stays readable at 150 vertices.
#pragma once

#include <string>
#include <vector>

#include "algorithms/run.h"
#include "core/number.h"

// A set of vertices: "2, 5 and 7", or its first `keep` and how many more: "2, 5, 7 and 40 more" (never
// "and 1 more": that one is written instead).
inline std::string listed_cut(const std::vector<int32_t>& numbers, size_t keep = 8) {
    if (numbers.size() <= keep + 1) return listed(numbers);
    std::string text;
    for (size_t i = 0; i < keep; ++i) text += decimal_text(numbers[i]) + ", ";
    text.resize(text.size() - 2);
    return text + " and " + decimal_text(static_cast<int64_t>(numbers.size() - keep)) + " more";
}

// Vertices in sequence (an order, a trail, a cycle) joined by `link`: "1->2->3->1"; a long one keeps
// its start and its end: "1, 4, 7, 2, 9, 6, 3, 8, ..., 5, 1".
inline std::string sequence_text(const std::vector<int32_t>& vertices, const std::string& link, size_t keep = 12) {
    std::string text;
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (vertices.size() > keep && i == keep - 2) {
            text += link + "..." + link + decimal_text(vertices[vertices.size() - 2]) + link + decimal_text(vertices.back());
            break;
        }
        text += (i > 0 ? link : "") + decimal_text(vertices[i]);
    }
    return text;
}

// One piece's vertices: "1, 2, 3", or "1, 2, 3 and 37 more".
inline std::string piece_text(const std::vector<int32_t>& members) {
    const size_t keep = members.size() <= 5 ? members.size() : 3;
    std::string text;
    for (size_t i = 0; i < keep; ++i) text += (i > 0 ? ", " : "") + decimal_text(members[i]);
    if (keep < members.size()) text += " and " + decimal_text(static_cast<int64_t>(members.size() - keep)) + " more";
    return text;
}

// The pieces of a partition, each in braces in order of its lowest vertex: "{1, 2, 3}, {4, 5} and
// {6}"; after the first few, how many more. piece[v] (v from 1) numbers v's piece from 1 in that order.
inline std::string pieces_text(const std::vector<int32_t>& piece, int32_t count, size_t keep_pieces = 6) {
    std::vector<std::vector<int32_t>> members(static_cast<size_t>(count));
    for (size_t v = 1; v < piece.size(); ++v) members[static_cast<size_t>(piece[v] - 1)].push_back(static_cast<int32_t>(v));
    std::string text;
    const size_t shown = members.size() <= keep_pieces ? members.size() : keep_pieces - 1;
    for (size_t p = 0; p < shown; ++p) {
        if (p > 0) text += p + 1 == members.size() ? " and " : ", ";
        text += "{" + piece_text(members[p]) + "}";
    }
    if (shown < members.size()) text += " and " + decimal_text(static_cast<int64_t>(members.size() - shown)) + " more";
    return text;
}
