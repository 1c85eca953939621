/*
 * Keeps a snapshot of a graph's counts, flags and arcs so later passes can tell whether anything a
 * drawn result depends on has changed: remember_source records it, same_source compares against
 * it.
 */
#include "ui/graph_source.h"

#include <algorithm>

bool same_source(const GraphSource& last, const Graph& graph, int flags) {
    if (!last.Valid || last.Nb_Vertices != graph.Nb_Vertices || last.Nb_Arcs != graph.Nb_Arcs) return false;
    if ((flags & SOURCE_ORIENTED) && last.Oriented != graph.Oriented) return false;
    if ((flags & SOURCE_WEIGHTED) && last.Weighted != graph.Weighted) return false;
    // Slot 0 is skipped: arcs are compared field by field from slot 1 over the graph's used_arcs
    // count.
    return std::equal(graph.Arcs + 1, graph.Arcs + 1 + used_arcs(graph), last.Arcs + 1,
                      [](const Arc& a, const Arc& b) { return a.From == b.From && a.To == b.To && a.Weight == b.Weight; });
}

void remember_source(GraphSource& last, const Graph& graph) {
    last.Valid = true;
    last.Nb_Vertices = graph.Nb_Vertices;
    last.Oriented = graph.Oriented;
    last.Weighted = graph.Weighted;
    last.Nb_Arcs = graph.Nb_Arcs;
    std::copy(graph.Arcs + 1, graph.Arcs + 1 + used_arcs(graph), last.Arcs + 1);
}
