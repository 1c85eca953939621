// Drawing the largest graph (150 vertices, 200 arcs) on Mesa's offscreen OpenGL: what each part of
// the canvas drawing costs, and a picture of it at the canvas size and twice it.
#include <benchmark/benchmark.h>

#include <random>

#include "graphlib/editor_state.h"
#include "platform/bmp.h"
#include "render/createtex.h"
#include "render/font.h"
#include "render/frame.h"
#include "render/capture.h"
#include "render/offscreen.h"
#include "render/picture_gl.h"
#include "reference_render.h"
#include "render/render_graph.h"
#include "support/random_graphs.h"

namespace {

// The canvas of the editor's size with the editor's font, and the largest graph to draw on it.
std::unique_ptr<Graph> open_canvas(Offscreen& canvas, int32_t weighted, int32_t oriented) {
    reset_editor_state();
    open_offscreen(canvas, Canvas_Width, Canvas_Height);
    Image glyphs;
    read_bmp(ORVANE_RUNTIME_DIR "/Data/Font.bmp", glyphs);
    Font_Texture = CREATETEXTURE(glyphs, 0);
    BUILDFONT();
    auto graph = make_graph();
    std::mt19937 random(2026);
    fill_random_graph(*graph, random, MAX_VERTEX, MAX_ARC, GraphFamily{"1 to 99", 1, 99}, oriented, weighted);
    return graph;
}

void draw_graph(benchmark::State& state, int32_t weighted, int32_t oriented, int32_t show_ids, bool reference) {
    Offscreen canvas;
    auto graph = open_canvas(canvas, weighted, oriented);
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

// Everything shown, captured once; the picture drawn in tiles of the canvas's size, as the editor
// draws it in its canvas: one at scale 1, four at scale 2.
void picture(benchmark::State& state) {
    Offscreen canvas;
    auto graph = open_canvas(canvas, 1, 1);
    Show_Vertices_Value = 1.0f;
    ShapeList shapes;
    begin_capture();
    RENDER_GL(*graph, 1, 0, ARC_STYLE_GRAPH);
    end_capture(shapes);
    const auto scale = static_cast<int32_t>(state.range(0));
    Image image;
    for (auto _ : state)
        DRAW_PICTURE_GL(shapes, Canvas_Width, Canvas_Height, scale, Canvas_Width, Canvas_Height, image);
    release_font();
    close_offscreen(canvas);
}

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
BENCHMARK(picture)->Name("picture 150/200, identifiers, weights, barbs, values, scale")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
