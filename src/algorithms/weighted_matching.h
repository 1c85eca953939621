// Inside the algorithms: a matching of greatest total weight in a general graph, by Edmonds' blossom
// algorithm with dual variables (Galil's O(n^3) form). Written here because the Boost Graph Library
// of this system (1.74) has a maximum_weighted_matching that crashes, loops or errs on some graphs.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct WeightedEdge {
    int32_t U = 0;  // vertices 0..n-1, U != V
    int32_t V = 0;
    int64_t Weight = 0;  // 0 or more
};

// The mate of each vertex (-1: unmatched) of a matching of greatest total weight. after_augment is
// called with the mates after each augmenting path, the first from the empty matching on.
std::vector<int32_t> MAXIMUM_WEIGHT_MATCHING(int32_t n, const std::vector<WeightedEdge>& edges,
                                             const std::function<void(const std::vector<int32_t>&)>& after_augment);
