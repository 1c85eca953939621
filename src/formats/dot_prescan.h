// A cheap look at DOT text before Graphviz's parser sees it. The parser builds every pair of an edge
// statement whose ends are groups or subgraphs ({a1 ... a3000} -- {b1 ... b3000} is nine million
// edges from 34 KB) before anything can count them; this scan reads the tokens only (names,
// strings, HTML strings, comments, braces, brackets, edge operators, subgraphs) and counts what the
// parser would make, in time and memory proportional to the text.
#pragma once

#include <cstdint>
#include <string_view>

struct DotEstimate {
    int64_t Vertices = 0;  // distinct node names of the largest graph in the text
    int64_t Arcs = 0;      // edges its edge statements would make: the product of the node counts
                           // of each operator's two ends, summed along chains (saturates near 2^62)
};

DotEstimate ESTIMATEDOTGRAPH(std::string_view text);
