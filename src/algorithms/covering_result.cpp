/*
 * Turns the slots of the arcs taken into a result. Each arc becomes a [from, to, weight] triple,
 * in the order taken, and the weights are summed. With nothing taken, the arcs are "[]", the
 * weight is 0 and every used vertex is its own tree.
 */
#include "algorithms/covering_result.h"

#include "core/number.h"

void COVERING_RESULT(const Graph& graph, const std::vector<int32_t>& taken, AlgorithmRun& run) {
    std::string arcs = "[";
    int64_t weight = 0;
    for (size_t i = 0; i < taken.size(); ++i) {
        const Arc& arc = graph.Arcs[taken[i]];
        arcs += (i > 0 ? ", [" : "[") + decimal_text(arc.From) + ", " + decimal_text(arc.To) + ", " +
                decimal_text(arc.Weight) + "]";
        weight += arc.Weight;
    }
    arcs += "]";
    // A forest of n vertices and k arcs has n - k trees.
    const int64_t count = static_cast<int64_t>(taken.size());
    // With 6 used vertices and 4 arcs taken, this gives 2 trees, so the sentence speaks of a
    // forest.
    const int64_t trees = used_vertices(graph) - count;
    run.Result = {{"arcs", arcs}, {"weight", decimal_text(weight)}, {"trees", decimal_text(trees)}};
    const std::string arcs_told = decimal_text(count) + (count == 1 ? " arc" : " arcs");
    run.Sentence = trees == 1 ? "The covering tree weighs " + decimal_text(weight) + " (" + arcs_told + ")"
                              : "The covering forest weighs " + decimal_text(weight) + " (" + arcs_told + ", " +
                                    decimal_text(trees) + " trees)";
}
