// Sets of vertices as bits, for the exact searches (colouring, cliques, independent sets, Hamiltonian
// cycles, tours): a neighbourhood intersected or a set counted is a few word operations at 150
// vertices, where a search visits millions of nodes. Bit v stands for vertex v; one spare vertex
// beyond the largest graph is room for a search's own helper vertex.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "graphlib/graph.h"

struct VertexSet {
    static constexpr int32_t WORDS = (MAX_VERTEX + 2 + 63) / 64;
    uint64_t Word[WORDS] = {};

    bool has(int32_t v) const { return (Word[v >> 6] >> (v & 63)) & 1u; }
    void add(int32_t v) { Word[v >> 6] |= uint64_t{1} << (v & 63); }
    void remove(int32_t v) { Word[v >> 6] &= ~(uint64_t{1} << (v & 63)); }

    int32_t count() const {
        int32_t total = 0;
        for (const uint64_t w : Word) total += std::popcount(w);
        return total;
    }
    // The count when below `limit`, else `limit`: cheaper than count() when only small counts matter.
    int32_t count_to(int32_t limit) const {
        int32_t total = 0;
        for (uint64_t w : Word)
            for (; w != 0 && total < limit; w &= w - 1) ++total;
        return total;
    }
    bool empty() const {
        for (const uint64_t w : Word)
            if (w != 0) return false;
        return true;
    }
    // The lowest vertex above `after`, 0 when none: for (v = s.next(0); v != 0; v = s.next(v)).
    int32_t next(int32_t after) const {
        int32_t from = after + 1;
        for (int32_t i = from >> 6; i < WORDS; ++i) {
            const uint64_t w = i == from >> 6 ? Word[i] & (~uint64_t{0} << (from & 63)) : Word[i];
            if (w != 0) return i * 64 + std::countr_zero(w);
        }
        return 0;
    }
    bool operator==(const VertexSet&) const = default;

    VertexSet& operator&=(const VertexSet& other) {
        for (int32_t i = 0; i < WORDS; ++i) Word[i] &= other.Word[i];
        return *this;
    }
    VertexSet& operator|=(const VertexSet& other) {
        for (int32_t i = 0; i < WORDS; ++i) Word[i] |= other.Word[i];
        return *this;
    }
    VertexSet& operator-=(const VertexSet& other) {
        for (int32_t i = 0; i < WORDS; ++i) Word[i] &= ~other.Word[i];
        return *this;
    }
};

inline VertexSet operator&(VertexSet a, const VertexSet& b) { return a &= b; }
inline VertexSet operator|(VertexSet a, const VertexSet& b) { return a |= b; }
inline VertexSet operator-(VertexSet a, const VertexSet& b) { return a -= b; }

// True when a and b share a vertex.
inline bool meets(const VertexSet& a, const VertexSet& b) {
    for (int32_t i = 0; i < VertexSet::WORDS; ++i)
        if ((a.Word[i] & b.Word[i]) != 0) return true;
    return false;
}

// Vertices 1..n.
inline VertexSet first_vertices(int32_t n) {
    VertexSet set;
    for (int32_t v = 1; v <= n; ++v) set.add(v);
    return set;
}

inline std::vector<int32_t> members(const VertexSet& set) {
    std::vector<int32_t> list;
    for (int32_t v = set.next(0); v != 0; v = set.next(v)) list.push_back(v);
    return list;
}

// Each vertex's neighbours, directions ignored and loops left out (a loop joins no two vertices), by
// vertex number from 1.
inline std::vector<VertexSet> neighbour_sets(const Graph& graph) {
    std::vector<VertexSet> neighbours(static_cast<size_t>(used_vertices(graph)) + 1);
    for (int32_t slot = 1; slot <= used_arcs(graph); ++slot) {
        const Arc& arc = graph.Arcs[slot];
        if (!has_used_ends(graph, arc) || arc.From == arc.To) continue;
        neighbours[static_cast<size_t>(arc.From)].add(arc.To);
        neighbours[static_cast<size_t>(arc.To)].add(arc.From);
    }
    return neighbours;
}

// The vertices with a loop, in increasing order.
inline std::vector<int32_t> looped_vertices(const Graph& graph) {
    VertexSet looped;
    for (int32_t slot = 1; slot <= used_arcs(graph); ++slot) {
        const Arc& arc = graph.Arcs[slot];
        if (has_used_ends(graph, arc) && arc.From == arc.To) looped.add(arc.From);
    }
    return members(looped);
}

// The slot of the arc joining two vertices, in either direction (0: none), looked up in constant time.
struct ArcSlots {
    int32_t Size = 0;
    std::vector<int32_t> Slot;

    explicit ArcSlots(const Graph& graph)
        : Size(used_vertices(graph) + 1), Slot(static_cast<size_t>(Size) * static_cast<size_t>(Size), 0) {
        for (int32_t slot = used_arcs(graph); slot >= 1; --slot) {
            const Arc& arc = graph.Arcs[slot];
            if (!has_used_ends(graph, arc)) continue;
            Slot[index(arc.From, arc.To)] = Slot[index(arc.To, arc.From)] = slot;
        }
    }
    int32_t operator()(int32_t a, int32_t b) const { return Slot[index(a, b)]; }

private:
    size_t index(int32_t a, int32_t b) const { return static_cast<size_t>(a) * static_cast<size_t>(Size) + static_cast<size_t>(b); }
};
