// Drawing the largest graph (150 vertices, 200 arcs) on Mesa's offscreen OpenGL: what each part of
// the canvas drawing costs.
#include <benchmark/benchmark.h>

#include <random>

#include "graphlib/editor_state.h"
#include "platform/bmp.h"
#include "render/createtex.h"
#include "render/font.h"
#include "render/frame.h"
#include "render/offscreen.h"
#include "reference_render.h"
#include "render/render_graph.h"
#include "support/random_graphs.h"

namespace {

void draw_graph(benchmark::State& state, int32_t weighted, int32_t oriented, int32_t show_ids, bool reference) {
    reset_editor_state();
    Offscreen canvas;
    open_offscreen(canvas, Canvas_Width, Canvas_Height);
    Image glyphs;
    read_bmp(ORVANE_RUNTIME_DIR "/Data/Font.bmp", glyphs);
    Font_Texture = CREATETEXTURE(glyphs, 0);
    BUILDFONT();
    auto graph = make_graph();
    std::mt19937 random(2026);
    fill_random_graph(*graph, random, MAX_VERTEX, MAX_ARC, GraphFamily{"1 to 99", 1, 99}, oriented, weighted);
    for (auto _ : state) {
        BEGIN_FRAME_GL(Canvas_Width, Canvas_Height);
        if (reference)
            REF_RENDER_GL(*graph, show_ids, 0, ARC_STYLE_GRAPH);
        else
            RENDER_GL(*graph, show_ids, 0, ARC_STYLE_GRAPH);
        FINISH_FRAME_GL();
    }
    release_font();
    close_offscreen(canvas);
}

template <bool reference>
void render_plain(benchmark::State& state) { draw_graph(state, 0, 0, 0, reference); }
template <bool reference>
void render_ids(benchmark::State& state) { draw_graph(state, 0, 0, 1, reference); }
template <bool reference>
void render_everything(benchmark::State& state) { draw_graph(state, 1, 1, 1, reference); }

void clear_only(benchmark::State& state) {
    Offscreen canvas;
    open_offscreen(canvas, 622, 484);
    for (auto _ : state) {
        BEGIN_FRAME_GL(622, 484);
        FINISH_FRAME_GL();
    }
    close_offscreen(canvas);
}

}  // namespace

BENCHMARK(clear_only)->Name("canvas 622x484, clear only")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(render_plain<true>)->Name("draw 150/200, no labels/reference")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(render_plain<false>)->Name("draw 150/200, no labels/program")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(render_ids<true>)->Name("draw 150/200, identifiers/reference")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(render_ids<false>)->Name("draw 150/200, identifiers/program")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(render_everything<true>)->Name("draw 150/200, identifiers, weights, barbs/reference")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(render_everything<false>)->Name("draw 150/200, identifiers, weights, barbs/program")->Unit(benchmark::kMillisecond)->UseRealTime();
