// A compact copy of what defines a graph: its flags, and each used vertex's position, identifier and
// value and each used arc's ends and weight. The derived data (matrices, Floyd tables) is left out and
// rebuilt on restoring. At 150 vertices and 200 arcs a snapshot takes about 5 kilobytes plus the
// values' characters, against half a megabyte for a Graph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "graphlib/graph.h"

struct SnapshotVertex {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t ID = 0;
    uint32_t Value_Length = 0;  // its characters follow the previous vertex's in GraphSnapshot::Values

    bool operator==(const SnapshotVertex&) const = default;
};

struct GraphSnapshot {
    int32_t Oriented = 0;  // kept as they are, whatever the value
    int32_t Weighted = 0;
    std::vector<SnapshotVertex> Vertices;  // slots 1..Nb_Vertices, in order
    std::vector<Arc> Arcs;                 // slots 1..Nb_Arcs, in order
    std::string Values;                    // every vertex's Value, one after another
};

// Takes the snapshot of graph's used slots (the counts as used_vertices and used_arcs read them).
void SNAPSHOT_OF(const Graph& graph, GraphSnapshot& snapshot);

// Makes graph the snapshot's graph: its counts, flags, vertices and arcs exactly; the slots past the
// counts as a fresh graph has them; Adjacent and Weights rebuilt; every other derived table emptied,
// so nothing of the graph being replaced survives.
void RESTORE_SNAPSHOT(const GraphSnapshot& snapshot, Graph& graph);

// True when the snapshot describes graph as it is now. Compares in place, without taking a snapshot:
// the history asks this at the end of every pass.
bool SNAPSHOT_SHOWS(const GraphSnapshot& snapshot, const Graph& graph);

// Bytes the snapshot holds, its own record included.
size_t SNAPSHOT_BYTES(const GraphSnapshot& snapshot);
