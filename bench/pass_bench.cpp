// One whole pass of the main loop at the largest graph (150 vertices, 200 arcs), headless on the
// machine's software OpenGL, with the covering tree, the closure and the path shown: without the rest
// at the end of the pass, a vertex being dragged and idle (which must draw nothing); and whole passes
// with their rest while dragging, which the loop caps at 50 a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "app/pass.h"
#include "app/state.h"
#include "graphlib/floyd.h"
#include "platform/bmp.h"
#include "platform/system.h"
#include "render/createtex.h"
#include "render/font.h"
#include "render/frame.h"
#include "view/view.h"
#include "render/offscreen.h"
#include "support/random_graphs.h"
#include "toolkit/headless.h"
#include "toolkit/toolkit.h"
#include "ui/overlays.h"
#include "ui/windows.h"

namespace {

struct Editor {
    Offscreen canvas;

    Editor() {
        reset_app_state();
        forget_overlay_cache();
        INITIUP();
        open_offscreen(canvas, Canvas_Width, Canvas_Height);
        read_bmp(ORVANE_RUNTIME_DIR "/Data/Font.bmp", Glyph_Image);
        Font_Texture = CREATETEXTURE(Glyph_Image, 0);
        BUILDFONT();
        std::mt19937 random(2026);
        fill_random_graph(Work_Graph, random, MAX_VERTEX, MAX_ARC, GraphFamily{"1 to 99", 1, 99}, 0, 1);
    }
    ~Editor() {
        Canvas_View = View{};
        release_font();
        close_offscreen(canvas);
        tk_close();
        reset_app_state();
    }

    // The two ends of the longest path the table holds, so the overlay draws many segments.
    void show_everything() {
        CALC_FLOYD(Work_Graph);
        int32_t best = 0;
        for (int32_t from = 1; from <= Work_Graph.Nb_Vertices; ++from)
            for (int32_t to = 1; to <= Work_Graph.Nb_Vertices; ++to) {
                int32_t steps[MAX_VERTEX];
                const int32_t length = FLOYD_WALK(Work_Graph, Work_Graph.Vertices[from], Work_Graph.Vertices[to], 0, steps);
                if (length > best) {
                    best = length;
                    Floyd_From = from;
                    Floyd_To = to;
                }
            }
        Floyd_Shown = Kruskal_Shown = Closure_Shown = 1;
        // The vertex nearest the canvas's centre, where the view shows it, grabbed with the left
        // button held (the pass below drags it about the centre).
        CanvasPoint nearest{1e9, 1e9};
        for (int32_t i = 1; i <= Work_Graph.Nb_Vertices; ++i) {
            const CanvasPoint at = graph_to_canvas(Canvas_View, Work_Graph.Vertices[i].X, Work_Graph.Vertices[i].Y);
            if (std::hypot(at.X - 311, at.Y - 242) < std::hypot(nearest.X - 311, nearest.Y - 242)) nearest = at;
        }
        Mouse_Button = 1;
        Mouse_Pressed = 1;
        Mouse_X = static_cast<int32_t>(nearest.X);
        Mouse_Y = static_cast<int32_t>(nearest.Y);
    }
};

void pass_everything_shown_while_dragging(benchmark::State& state) {
    Editor editor;
    // Zoomed in about the canvas's centre (range 100: the actual size).
    const double zoom = state.range(0) / 100.0;
    zoom_view(Canvas_View, zoom, Canvas_Width / 2.0, Canvas_Height / 2.0);
    editor.show_everything();
    run_pass_steps();
    int32_t step = 0;
    for (auto _ : state) {
        // The pointer moves a little every pass, as a drag does.
        Mouse_X = 291 + (step % 40);
        Mouse_Y = 227 + (step % 30);
        ++step;
        run_pass_steps();
        FINISH_FRAME_GL();
    }
    state.counters["passes per second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["dragging"] = Dragging;
    state.counters["tree arcs"] = Tree_Graph.Nb_Arcs;
    state.counters["closure arcs"] = Closure_Graph.Nb_Arcs;
}

// Frames the passes since the log was cleared showed.
double frames_shown() {
    double frames = 0;
    for (const HeadlessRecord& record : headless_log())
        if (record.Kind == "swap") ++frames;
    return frames;
}

// Idle with every overlay shown: nothing changes, so nothing may be drawn.
void pass_idle(benchmark::State& state) {
    Editor editor;
    editor.show_everything();
    Mouse_Button = Mouse_Pressed = 0;
    run_pass_steps();
    run_pass_steps();
    headless_clear_log();
    const double start = clock_seconds();
    for (auto _ : state) {
        run_pass_steps();
        FINISH_FRAME_GL();
    }
    const double elapsed = clock_seconds() - start;
    state.counters["passes per second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames drawn"] = frames_shown();
    // The editor rests after each pass for what is left of 20 ms: the share of its time spent working.
    const double pass_ms = state.iterations() > 0 ? 1000.0 * elapsed / state.iterations() : 0.0;
    state.counters["busy % of each 20 ms"] = 100.0 * std::min(pass_ms, 20.0) / 20.0;
    headless_clear_log();
}

// Whole passes with their rest, as the editor runs them: at most 50 a second.
void pass_dragging_with_rest(benchmark::State& state) {
    Editor editor;
    editor.show_everything();
    run_pass();
    int32_t step = 0;
    for (auto _ : state) {
        Mouse_X = 200 + (step % 40);
        Mouse_Y = 200 + (step % 30);
        ++step;
        run_pass();
    }
    state.counters["passes per second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    headless_clear_log();
}

}  // namespace

BENCHMARK(pass_everything_shown_while_dragging)->Name("pass 150/200, every overlay, dragging, zoom %")->Arg(100)->Arg(250)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(pass_idle)->Name("pass 150/200, every overlay, idle (draws nothing)")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(pass_dragging_with_rest)->Name("whole pass with its rest 150/200, every overlay, dragging")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
