// What the Hamiltonian cycle and the shortest tour searches share: the graph as it may be walked, and
// what is known of the cycles through every vertex that can still extend a search's path, kept up to
// date arc by arc so that the search gives up a path as soon as no such cycle is left.
#pragma once

#include <string>
#include <vector>

#include "algorithms/run.h"
#include "algorithms/vertex_set.h"

// The arcs as they may be walked (an unoriented arc both ways), loops left out. With a helper, one
// more vertex (numbered Size) is joined both ways to every vertex: a Hamiltonian path of the graph is
// a Hamiltonian cycle through the helper.
struct WalkGraph {
    int32_t Size = 0;  // vertices 1..Size
    bool Directed = false;
    std::vector<VertexSet> Out;  // by vertex: where an arc leads from it
    std::vector<VertexSet> In;   // by vertex: where an arc comes from
};

WalkGraph walk_graph(const Graph& graph, bool with_helper);

// A path on its way to a Hamiltonian cycle: from Path.front() to Path.back(), and the vertices not
// on it yet.
struct OpenPath {
    std::vector<int32_t> Path;
    VertexSet Free;
};

// The arcs a Hamiltonian cycle may still take, and those it must. Every vertex takes two arcs of the
// cycle (oriented: one out and one in). A vertex left with no more usable arcs than it takes must take
// them all (they are forced); a vertex that has all it takes drops its other arcs, which may leave
// others short; forced arcs make runs, and an arc that would close a run into a cycle before every
// vertex is on it is dropped. The path's own arcs are forced as the search takes them.
struct CycleState {
    std::vector<VertexSet> Out, In;                // arcs still usable (unoriented: Out only)
    std::vector<VertexSet> Forced_Out, Forced_In;  // arcs forced (unoriented: Forced_Out only)
    std::vector<int32_t> First, Last;              // the ends of the runs of forced arcs
    int32_t Arcs = 0;                              // forced arcs
};

// The state before any arc is taken; false when no Hamiltonian cycle can exist.
bool start_cycles(const WalkGraph& walk, CycleState& state);

// The state once the cycle takes the arc from -> to (both ends must still take an arc that way);
// false when no Hamiltonian cycle takes it.
bool take_arc(const WalkGraph& walk, CycleState& state, int32_t from, int32_t to);

// The free vertices that may come right after the path's end.
VertexSet next_vertices(const WalkGraph& walk, const CycleState& state, const OpenPath& open);

// True when every free vertex is reached from the path's end through free vertices along usable arcs
// (oriented: and reaches the path's start): otherwise the path cannot close.
bool free_vertices_reached(const WalkGraph& walk, const CycleState& state, const OpenPath& open);

// The number of pieces the vertices fall into, directions ignored.
int32_t walk_pieces(const WalkGraph& walk);

// Whether every arc joins two sides (directions ignored); `side` then holds one side: the vertices at
// an odd distance from the lowest vertex of their piece.
bool two_sides(const WalkGraph& walk, VertexSet& side);

// Why no cycle can pass through every vertex, seen at a glance: a vertex without a way in or out (an
// unoriented graph: with fewer than two neighbours), which is marked, or two sides of unequal size
// (the smaller one marked); empty when none shows.
std::string no_cycle_at_a_glance(const WalkGraph& walk, Recorder& record);
