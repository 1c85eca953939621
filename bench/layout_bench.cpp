// Automatic layout of the largest graph (150 vertices, 200 weighted arcs) by each of Graphviz's
// engines, into the canvas at its first size with the editor's margin.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "layout/layout.h"
#include "support/random_graphs.h"

namespace {

constexpr int32_t MARGIN = 8 + LAYOUT_LABEL_ALLOWANCE;

double closest_pair(const Graph& graph) {
    double closest = 1e9;
    for (int32_t i = 1; i <= graph.Nb_Vertices; ++i)
        for (int32_t j = i + 1; j <= graph.Nb_Vertices; ++j)
            closest = std::min(closest, std::hypot(graph.Vertices[i].X - graph.Vertices[j].X,
                                                   graph.Vertices[i].Y - graph.Vertices[j].Y));
    return closest;
}

void layout_largest(benchmark::State& state, LayoutEngine engine) {
    auto graph = make_graph();
    std::mt19937 random(2026);
    fill_random_graph(*graph, random, MAX_VERTEX, MAX_ARC, GraphFamily{"1 to 99", 1, 99}, 1, 1);
    auto laid = make_graph();
    for (auto _ : state) {
        *laid = *graph;
        if (!LAYOUT_GRAPH(*laid, engine, 622, 484, MARGIN, nullptr)) state.SkipWithError("layout failed");
    }
    // How close the two closest vertices came, in pixels: squares of the default radius touch at 16.
    state.counters["closest px"] = closest_pair(*laid);
}

}  // namespace

BENCHMARK_CAPTURE(layout_largest, neato, LayoutEngine::SPRING)->Name("layout 150/200/neato")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layout_largest, dot, LayoutEngine::LAYERED)->Name("layout 150/200/dot")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layout_largest, circo, LayoutEngine::CIRCLE)->Name("layout 150/200/circo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layout_largest, fdp, LayoutEngine::FORCE)->Name("layout 150/200/fdp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layout_largest, twopi, LayoutEngine::RADIAL)->Name("layout 150/200/twopi")->Unit(benchmark::kMillisecond);
