// The shape list's own cost at the largest graph (150 vertices, 200 arcs, everything shown): the
// shapes of one drawing captured without OpenGL, and the SVG document written from them.
#include <benchmark/benchmark.h>

#include <random>

#include "graphlib/editor_state.h"
#include "render/capture.h"
#include "render/render_graph.h"
#include "render/svg_document.h"
#include "support/random_graphs.h"

namespace {

// Clears the editor state first and seeds the generator with the fixed value 2026, so every run of
// either benchmark draws the same graph, filled up to MAX_VERTEX vertices and MAX_ARC arcs.
std::unique_ptr<Graph> largest_graph() {
    reset_editor_state();
    auto graph = make_graph();
    std::mt19937 random(2026);
    fill_random_graph(*graph, random, MAX_VERTEX, MAX_ARC, GraphFamily{"1 to 99", 1, 99}, 1, 1);
    return graph;
}

// Times one whole capture per iteration: begin_capture, one render, then end_capture filling the
// list. The "shapes" counter reports the size the last iteration left.
void capture_drawing(benchmark::State& state) {
    auto graph = largest_graph();
    ShapeList shapes;
    for (auto _ : state) {
        begin_capture();
        RENDER_GL(*graph, 1, 0, ARC_STYLE_GRAPH);
        end_capture(shapes);
        benchmark::DoNotOptimize(shapes.Shapes.data());
    }
    state.counters["shapes"] = static_cast<double>(shapes.Shapes.size());
}

// Captures the drawing once, outside the timed loop, so only the writing of the SVG text is
// measured; "bytes" is the last document's length.
void svg_document(benchmark::State& state) {
    auto graph = largest_graph();
    ShapeList shapes;
    begin_capture();
    RENDER_GL(*graph, 1, 0, ARC_STYLE_GRAPH);
    end_capture(shapes);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string document = SVG_DOCUMENT(shapes, Canvas_Width, Canvas_Height);
        bytes = document.size();
        benchmark::DoNotOptimize(document.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(capture_drawing)->Name("shapes 150/200, identifiers, weights, barbs: captured")->Unit(benchmark::kMicrosecond);
BENCHMARK(svg_document)->Name("shapes 150/200, identifiers, weights, barbs: SVG document")->Unit(benchmark::kMicrosecond);
