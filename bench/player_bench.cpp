// Every algorithm of the player at the largest graph (150 vertices, 200 arcs, weights 1 to 99, not
// oriented; the topological order on the same arcs oriented; the colouring without the loops it
// refuses; isomorphism against the same graph numbered backwards), its steps included: a Run must
// feel instant (goal: well under one pass, 5 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "algorithms/catalog.h"
#include "support/random_graphs.h"

namespace {

std::unique_ptr<Graph> largest(int32_t oriented, bool loops = true) {
    auto graph = make_graph();
    std::mt19937 random(2026);
    fill_random_graph(*graph, random, MAX_VERTEX, MAX_ARC, GraphFamily{"weights 1 to 99", 1, 99}, oriented, 1,
                      loops ? 20 : INT32_MAX);
    return graph;
}

// The same graph, vertex v numbered n + 1 - v.
std::unique_ptr<Graph> numbered_backwards(const Graph& graph) {
    auto other = make_graph();
    other->Nb_Vertices = graph.Nb_Vertices;
    other->Oriented = graph.Oriented;
    for (int32_t v = 1; v <= graph.Nb_Vertices; ++v) other->Vertices[v].ID = v;
    const int32_t n = graph.Nb_Vertices;
    for (int32_t a = 1; a <= graph.Nb_Arcs; ++a)
        ADDARCTOGRAPH(*other, n + 1 - graph.Arcs[a].From, n + 1 - graph.Arcs[a].To, graph.Arcs[a].Weight);
    other->Weighted = graph.Weighted;
    return other;
}

void run_algorithm(benchmark::State& state, const AlgorithmInfo* info) {
    const bool oriented = std::string(info->Name) == "topological" || std::string(info->Name) == "strong-components";
    auto graph = largest(oriented ? 1 : 0, std::string(info->Name) != "coloring");
    const auto second = numbered_backwards(*graph);
    RunParameters parameters{info->From == VertexUse::NONE ? 0 : 1, info->To == VertexUse::NONE ? 0 : MAX_VERTEX};
    parameters.Second = second.get();
    size_t steps = 0;
    for (auto _ : state) {
        const AlgorithmRun run = RUN_ALGORITHM(*graph, info->Name, parameters);
        steps = run.Steps.size();
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = static_cast<double>(steps);
}

const bool REGISTERED = [] {
    for (const AlgorithmInfo& info : ALGORITHMS())
        benchmark::RegisterBenchmark((std::string("player 150/200, ") + info.Name).c_str(), run_algorithm, &info)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
