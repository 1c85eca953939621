// The graph algorithms at the largest graph (150 vertices, 200 arcs), the program's code side by side
// with the literal reference.
#include <benchmark/benchmark.h>

#include <random>

#include "graphlib/closure.h"
#include "graphlib/floyd.h"
#include "graphlib/kruskal.h"
#include "reference.h"
#include "support/random_graphs.h"

namespace {

// The third family's bounds reach below zero, so the covering-tree rows also run with negative
// weights.
const GraphFamily WEIGHTS_1_99{"weights 1 to 99", 1, 99};
const GraphFamily WEIGHTS_1_500{"weights 1 to 500", 1, 500};
const GraphFamily WEIGHTS_MINUS_5_99{"weights -5 to 99", -5, 99};

// A fresh generator with the fixed seed 2026 means every call with the same family and orientation
// builds the same graph, so a program row and its reference row work on identical input.
std::unique_ptr<Graph> largest_graph(const GraphFamily& family, int32_t oriented) {
    auto graph = make_graph();
    std::mt19937 random(2026);
    fill_random_graph(*graph, random, MAX_VERTEX, MAX_ARC, family, oriented, 1);
    return graph;
}

void floyd_program(benchmark::State& state) {
    // The graph is built before the timed loop and reused, so only the algorithm call inside the
    // loop is measured.
    auto graph = largest_graph(WEIGHTS_1_99, 0);
    for (auto _ : state) CALC_FLOYD(*graph);
}
void floyd_reference(benchmark::State& state) {
    auto graph = largest_graph(WEIGHTS_1_99, 0);
    for (auto _ : state) REF_CALC_FLOYD(*graph);
}

// The family is a non-type template parameter bound to a namespace-scope constant, giving one
// function per weight range for the registrations below.
template <const GraphFamily& family>
void tree_program(benchmark::State& state) {
    auto graph = largest_graph(family, 0);
    auto tree = make_graph();
    for (auto _ : state) BUILD_COVERING_TREE(*graph, *tree);
    // Set after the loop, this counter shows the arc count left by the last iteration, so a
    // program row and its reference row can be checked to agree.
    state.counters["tree arcs"] = tree->Nb_Arcs;
}
template <const GraphFamily& family>
void tree_reference(benchmark::State& state) {
    auto graph = largest_graph(family, 0);
    auto tree = make_graph();
    for (auto _ : state) REF_COVERINGTREE(*graph, *tree);
    state.counters["tree arcs"] = tree->Nb_Arcs;
}

// The orientation flag 0 or 1 goes into largest_graph, giving separate closure rows for each.
template <int32_t oriented>
void closure_program(benchmark::State& state) {
    auto graph = largest_graph(WEIGHTS_1_99, oriented);
    auto closure = make_graph();
    // The reference call starts with closure = graph, so each of its iterations begins from the
    // input rather than from the previous closure.
    for (auto _ : state) BUILD_CLOSURE(*graph, *closure);
}
template <int32_t oriented>
void closure_reference(benchmark::State& state) {
    auto graph = largest_graph(WEIGHTS_1_99, oriented);
    auto closure = make_graph();
    for (auto _ : state) REF_TRANSITIVECLOSURE(*graph, *closure);
}

}  // namespace

// Each pair shares the text before "/reference" and "/program"; ratio_main pairs rows on that
// exact text, so a row renamed on one side only loses its ratio line.
BENCHMARK(floyd_reference)->Name("floyd 150/reference")->Unit(benchmark::kMillisecond);
BENCHMARK(floyd_program)->Name("floyd 150/program")->Unit(benchmark::kMillisecond);
BENCHMARK(tree_reference<WEIGHTS_1_99>)->Name("covering tree 150/200, weights 1 to 99/reference")->Unit(benchmark::kMillisecond);
BENCHMARK(tree_program<WEIGHTS_1_99>)->Name("covering tree 150/200, weights 1 to 99/program")->Unit(benchmark::kMillisecond);
BENCHMARK(tree_reference<WEIGHTS_1_500>)->Name("covering tree 150/200, weights 1 to 500/reference")->Unit(benchmark::kMillisecond);
BENCHMARK(tree_program<WEIGHTS_1_500>)->Name("covering tree 150/200, weights 1 to 500/program")->Unit(benchmark::kMillisecond);
BENCHMARK(tree_reference<WEIGHTS_MINUS_5_99>)->Name("covering tree 150/200, weights -5 to 99/reference")->Unit(benchmark::kMillisecond);
BENCHMARK(tree_program<WEIGHTS_MINUS_5_99>)->Name("covering tree 150/200, weights -5 to 99/program")->Unit(benchmark::kMillisecond);
BENCHMARK(closure_reference<0>)->Name("closure 150/200, non-oriented/reference")->Unit(benchmark::kMillisecond);
BENCHMARK(closure_program<0>)->Name("closure 150/200, non-oriented/program")->Unit(benchmark::kMillisecond);
BENCHMARK(closure_reference<1>)->Name("closure 150/200, oriented/reference")->Unit(benchmark::kMillisecond);
BENCHMARK(closure_program<1>)->Name("closure 150/200, oriented/program")->Unit(benchmark::kMillisecond);
