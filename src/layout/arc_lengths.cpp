/*
 * Turns arc weights into target lengths, scaled by the median positive weight of the arcs that are
 * not loops.
 */
#include "layout/arc_lengths.h"

#include <algorithm>
#include <vector>

#include "graphlib/graph.h"

namespace {

constexpr double SHORTEST = 0.25;
constexpr double LONGEST = 4.0;

}  // namespace

bool ARC_LENGTHS(const Graph& graph, double base_length, double* length) {
    const int32_t arcs = used_arcs(graph);
    std::vector<int32_t> positive;
    for (int32_t i = 1; i <= arcs; ++i)
        if (graph.Arcs[i].From != graph.Arcs[i].To && graph.Arcs[i].Weight > 0) positive.push_back(graph.Arcs[i].Weight);
    if (positive.empty()) return false;
    // For an even count the upper middle is taken: weights 2, 4, 6, 8 give median 6.
    const auto middle = positive.begin() + static_cast<std::ptrdiff_t>(positive.size() / 2);
    std::nth_element(positive.begin(), middle, positive.end());
    const double median = *middle;
    for (int32_t i = 1; i <= arcs; ++i)
        length[i] = base_length * std::clamp(graph.Arcs[i].Weight / median, SHORTEST, LONGEST);
    return true;
}
