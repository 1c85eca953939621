/*
 * Takes, compares and restores compact copies of a graph's used slots. Each vertex's value sits in
 * the one Values string with only its length kept beside it, so every reader walks that string
 * with a running offset in slot order. Restoring clamps the counts to the capacities, resets every
 * slot past them and ends with RESET_DERIVED_DATA.
 */
#include "history/snapshot.h"

#include <algorithm>

#include "graphlib/derived.h"

void SNAPSHOT_OF(const Graph& graph, GraphSnapshot& snapshot) {
    snapshot.Oriented = graph.Oriented;
    snapshot.Weighted = graph.Weighted;
    const int32_t n = used_vertices(graph);
    snapshot.Vertices.clear();
    snapshot.Vertices.reserve(static_cast<size_t>(n));
    size_t value_bytes = 0;
    // Summing the values first lets Values be reserved once: values of 2, 5 and 0 characters
    // reserve 7.
    for (int32_t i = 1; i <= n; ++i) value_bytes += graph.Vertices[i].Value.size();
    snapshot.Values.clear();
    snapshot.Values.reserve(value_bytes);
    for (int32_t i = 1; i <= n; ++i) {
        const Vertex& vertex = graph.Vertices[i];
        snapshot.Vertices.push_back({vertex.X, vertex.Y, vertex.ID, static_cast<uint32_t>(vertex.Value.size())});
        snapshot.Values += vertex.Value;
    }
    // Slot 0 is not copied; the vector holds slots 1..used_arcs(graph) at indexes from 0.
    snapshot.Arcs.assign(graph.Arcs + 1, graph.Arcs + 1 + used_arcs(graph));
}

void RESTORE_SNAPSHOT(const GraphSnapshot& snapshot, Graph& graph) {
    // A snapshot holds at most the capacities, but its vectors are open to any caller.
    const size_t n = std::min(snapshot.Vertices.size(), static_cast<size_t>(MAX_VERTEX));
    const size_t arcs = std::min(snapshot.Arcs.size(), static_cast<size_t>(MAX_ARC));
    size_t value_start = 0;
    for (size_t i = 1; i <= n; ++i) {
        const SnapshotVertex& from = snapshot.Vertices[i - 1];
        Vertex& vertex = graph.Vertices[i];
        vertex.X = from.X;
        vertex.Y = from.Y;
        vertex.ID = from.ID;
        // substr clamps a length that runs past the text, and the start never passes its end.
        value_start = std::min(value_start, snapshot.Values.size());
        vertex.Value.assign(snapshot.Values, value_start, from.Value_Length);
        value_start += from.Value_Length;
    }
    // Every vertex slot past the restored count is reset so nothing of the replaced graph stays
    // there; arc slot 0 and the arc slots past the count are reset likewise below.
    for (size_t i = n + 1; i <= static_cast<size_t>(MAX_VERTEX); ++i) graph.Vertices[i] = Vertex{};
    graph.Arcs[0] = Arc{};
    for (size_t a = 1; a <= static_cast<size_t>(MAX_ARC); ++a) graph.Arcs[a] = a <= arcs ? snapshot.Arcs[a - 1] : Arc{};
    graph.Oriented = snapshot.Oriented;
    graph.Weighted = snapshot.Weighted;
    graph.Nb_Vertices = static_cast<int32_t>(n);
    graph.Nb_Arcs = static_cast<int32_t>(arcs);
    RESET_DERIVED_DATA(graph);
}

bool SNAPSHOT_SHOWS(const GraphSnapshot& snapshot, const Graph& graph) {
    const int32_t n = used_vertices(graph);
    const int32_t arcs = used_arcs(graph);
    // Matching counts come first: they let the loops below index the snapshot's vectors by the
    // graph's slots.
    if (snapshot.Oriented != graph.Oriented || snapshot.Weighted != graph.Weighted ||
        snapshot.Vertices.size() != static_cast<size_t>(n) || snapshot.Arcs.size() != static_cast<size_t>(arcs))
        return false;
    size_t value_start = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const SnapshotVertex& kept = snapshot.Vertices[static_cast<size_t>(i) - 1];
        const Vertex& vertex = graph.Vertices[i];
        if (kept.X != vertex.X || kept.Y != vertex.Y || kept.ID != vertex.ID || kept.Value_Length != vertex.Value.size())
            return false;
        // Lengths that run past Values make the snapshot differ instead of letting compare shorten
        // the run: with 4 characters and lengths 3 and 3, the second vertex starts at 3 and 3 + 3
        // > 4.
        if (value_start + kept.Value_Length > snapshot.Values.size() ||
            snapshot.Values.compare(value_start, kept.Value_Length, vertex.Value) != 0)
            return false;
        value_start += kept.Value_Length;
    }
    for (int32_t a = 1; a <= arcs; ++a) {
        const Arc& kept = snapshot.Arcs[static_cast<size_t>(a) - 1];
        const Arc& arc = graph.Arcs[a];
        if (kept.From != arc.From || kept.To != arc.To || kept.Weight != arc.Weight) return false;
    }
    return true;
}

// Capacities rather than sizes are counted, so reserved but unused room weighs in the history's
// byte budget too.
size_t SNAPSHOT_BYTES(const GraphSnapshot& snapshot) {
    return sizeof snapshot + snapshot.Vertices.capacity() * sizeof(SnapshotVertex) +
           snapshot.Arcs.capacity() * sizeof(Arc) + snapshot.Values.capacity();
}
