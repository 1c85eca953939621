// Runs for the algorithm tests: a run of a graph built from a plan, its result as JSON members, and
// its step sentences.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "algorithms/catalog.h"
#include "support/graph_builder.h"

namespace algorithms_test {

inline AlgorithmRun run_on(const Graph& graph, const char* name, int32_t from = 0, int32_t to = 0) {
    return RUN_ALGORITHM(graph, name, RunParameters{from, to});
}

// The result's members by key, as JSON text.
inline std::map<std::string, std::string> result_of(const AlgorithmRun& run) {
    std::map<std::string, std::string> result;
    for (const auto& [key, value] : run.Result) result[key] = value;
    return result;
}

inline std::vector<std::string> sentences(const AlgorithmRun& run) {
    std::vector<std::string> texts;
    for (const Step& step : run.Steps) texts.push_back(step.Text);
    return texts;
}

}  // namespace algorithms_test
