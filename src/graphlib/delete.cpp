/*
 * Removes vertices and arcs while keeping slots dense and in order. plan_renumbering first maps
 * each old vertex slot to its new one (0 when removed); move_arcs then rewrites the arc list
 * through that map, dropping arcs with a removed or unused end, before move_vertices shifts the
 * vertices down. Derived matrices are reset only after both have moved.
 */
#include "graphlib/delete.h"

#include <algorithm>
#include <iterator>

#include "graphlib/derived.h"
#include "graphlib/graph.h"

namespace {

// new_slot[old] for every used slot: its slot after the removal, 0 for a removed vertex. Returns how
// many vertices are removed.
int32_t plan_renumbering(const Graph& graph, const int32_t* slots, int32_t count,
                         int32_t (&new_slot)[MAX_VERTEX + 1]) {
    // Example: 5 vertices and slots {2, 4}: new_slot becomes 1,0,2,0,3 and 2 is returned. A
    // repeated slot just writes 0 again, and a slot outside 1..n is skipped by is_used_vertex.
    const int32_t n = used_vertices(graph);
    for (int32_t i = 1; i <= n; ++i) new_slot[i] = 1;
    for (int32_t k = 0; k < count; ++k)
        if (is_used_vertex(graph, slots[k])) new_slot[slots[k]] = 0;
    int32_t kept = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (new_slot[i] != 0) new_slot[i] = ++kept;
    return n - kept;
}

void move_vertices(Graph& graph, const int32_t (&new_slot)[MAX_VERTEX + 1]) {
    const int32_t n = used_vertices(graph);
    int32_t kept = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (new_slot[i] == 0) continue;
        kept = new_slot[i];
        // new_slot[i] is never above i, so the target slot was already read or is i itself, and
        // going upwards never overwrites a vertex not yet moved.
        if (kept != i) graph.Vertices[kept] = std::move(graph.Vertices[i]);
        graph.Vertices[kept].ID = kept;
    }
    // Numbering is consecutive, so kept ends as the number of vertices kept, and the slots above
    // it are emptied.
    for (int32_t i = kept + 1; i <= n; ++i) graph.Vertices[i] = Vertex{};
    graph.Nb_Vertices = kept;
}

void move_arcs(Graph& graph, const int32_t (&new_slot)[MAX_VERTEX + 1]) {
    const int32_t arcs = used_arcs(graph);
    int32_t kept = 0;
    for (int32_t a = 1; a <= arcs; ++a) {
        const Arc arc = graph.Arcs[a];
        if (!has_used_ends(graph, arc) || new_slot[arc.From] == 0 || new_slot[arc.To] == 0) continue;
        graph.Arcs[++kept] = Arc{new_slot[arc.From], new_slot[arc.To], arc.Weight};
    }
    for (int32_t a = kept + 1; a <= arcs; ++a) graph.Arcs[a] = Arc{};
    graph.Nb_Arcs = kept;
}

}  // namespace

int32_t DELETE_VERTICES(Graph& graph, const int32_t* slots, int32_t count, int32_t* new_slots) {
    int32_t new_slot[MAX_VERTEX + 1] = {};
    const int32_t removed = slots == nullptr || count <= 0 ? 0 : plan_renumbering(graph, slots, count, new_slot);
    // The map is copied even when nothing is removed; with no slots given it stays all zeros.
    if (new_slots != nullptr) std::copy(std::begin(new_slot), std::end(new_slot), new_slots);
    if (removed == 0) return 0;
    // Arcs first: they read the old vertex count.
    move_arcs(graph, new_slot);
    move_vertices(graph, new_slot);
    RESET_DERIVED_DATA(graph);
    return removed;
}

bool DELETE_ARC(Graph& graph, int32_t arc_slot) {
    const int32_t arcs = used_arcs(graph);
    if (arc_slot < 1 || arc_slot > arcs) return false;
    // Shifting rather than swapping keeps the remaining arcs in their order.
    for (int32_t a = arc_slot; a < arcs; ++a) graph.Arcs[a] = graph.Arcs[a + 1];
    graph.Arcs[arcs] = Arc{};
    graph.Nb_Arcs = arcs - 1;
    RESET_DERIVED_DATA(graph);
    return true;
}
