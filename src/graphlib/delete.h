// Removing vertices and arcs from a graph while keeping what every procedure assumes of it: vertices
// in slots 1..Nb_Vertices with ID = slot, arcs in slots 1..Nb_Arcs without gaps, in their order.
//
// Both leave Adjacent and Weights rebuilt and the other derived data empty (RESET_DERIVED_DATA), and
// the freed slots as a fresh graph has them: a vertex created later in a freed slot starts with no
// value. Neither touches the editor's selection, which names slots: the caller clears it.
#pragma once

#include <cstdint>

struct Graph;

// Removes the vertices in slots[0..count) and every arc that touches one of them. Slots outside
// 1..Nb_Vertices and repeated slots are ignored. The remaining vertices keep their order, positions and
// values and are renumbered 1..n; arcs are renumbered to match. Arcs that name no vertex in use (a
// damaged record) go too, since no slot is left for them. Returns the number of vertices removed;
// with none removed the graph is left exactly as it was. new_slots, when given, holds MAX_VERTEX + 1
// entries and receives where each slot went: its new slot, or 0 for a removed slot or one not in use.
int32_t DELETE_VERTICES(Graph& graph, const int32_t* slots, int32_t count, int32_t* new_slots = nullptr);

// Removes the arc in arc_slot (1..Nb_Arcs), the arcs after it moving down one slot. False, and the
// graph unchanged, for any other slot.
bool DELETE_ARC(Graph& graph, int32_t arc_slot);
