// The canvas drawing sends its primitives in batches; the picture must be the one drawn element by
// element, one begin/end pair and one matrix change each, as the drawing was first written. The
// drawing places every point itself instead of moving the modelview, and OpenGL rounds a moved point
// in its own way: a glyph's texture may then be sampled a hair apart, which can change a filtered
// texel by one colour level, and nothing else.
#include <random>

#include "canvas.h"
#include "reference_render.h"
#include "render/path_overlay.h"
#include "render/render_graph.h"
#include "graphlib/floyd.h"
#include "support/random_graphs.h"

namespace {

class BatchedDrawing : public Canvas {
protected:
    // Random graphs of every kind, each drawn both ways in several styles.
    void compare_random_graphs();

    // The same frame drawn twice, once by each drawing, compared pixel for pixel.
    void expect_same_picture(const Graph& graph, int32_t show_ids, int32_t degree_relative, int32_t style,
                             const char* name) {
        BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
        REF_RENDER_GL(graph, show_ids, degree_relative, style);
        const Image reference = picture();
        BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
        RENDER_GL(graph, show_ids, degree_relative, style);
        const Image batched = picture();
        ASSERT_EQ(batched.Pixels.size(), reference.Pixels.size());
        size_t differing = 0, first = 0;
        int worst = 0;
        for (size_t i = 0; i < reference.Pixels.size(); ++i)
            if (reference.Pixels[i] != batched.Pixels[i]) {
                if (differing++ == 0) first = i / 3;
                worst = std::max(worst, std::abs(reference.Pixels[i] - batched.Pixels[i]));
            }
        EXPECT_LE(worst, 1) << name;
        EXPECT_LE(differing, reference.Pixels.size() / 2000) << name << ": first at x " << first % CANVAS_W << ", y " << first / CANVAS_W << " worst " << worst << " pixels " << differing;
    }
};

}  // namespace

TEST_F(BatchedDrawing, SamePictureAsElementByElement) { compare_random_graphs(); }

TEST_F(BatchedDrawing, SamePictureWithTheEditorsFont) {
    // The editor's font has a blank cell, so vertex squares share their pairs with the labels.
    use_editor_font();
    float s = 0, t = 0;
    ASSERT_TRUE(font_white_texel(s, t));
    compare_random_graphs();
}

void BatchedDrawing::compare_random_graphs() {
    const GraphFamily family{"weights -20 to 150", -20, 150};
    auto graph = make_graph();
    for (int round = 0; round < 12; ++round) {
        std::mt19937 random(500 + round);
        const int32_t vertices = round % 4 == 0 ? MAX_VERTEX : 5 + round * 7;
        fill_random_graph(*graph, random, vertices, MAX_ARC, family, round % 2, round % 3 != 0, 6);
        for (int32_t i = 1; i <= graph->Nb_Vertices; ++i) {
            graph->Vertices[i].X = graph->Vertices[i].X * CANVAS_W / 600;
            graph->Vertices[i].Y = graph->Vertices[i].Y * CANVAS_H / 600;
            if (i % 5 == 0) graph->Vertices[i].Value = "val %d " + std::to_string(i);
        }
        Show_Vertices_Value = round % 2 == 0 ? 1.0f : 0.0f;
        Vertex_Radius = 6 + round % 5;
        Selected_Vertex = round + 1;
        Selection_Count = 2;
        Selection[1] = 3;
        Selection[2] = 40;
        const std::string name = "round " + std::to_string(round);
        expect_same_picture(*graph, round % 3 == 0 ? 0 : 1, round % 4 == 1, round % 4, name.c_str());
        expect_same_picture(*graph, 1, 0, 7, (name + ", unknown style").c_str());
    }
}

TEST_F(BatchedDrawing, ThePathIsTheSameAsSegmentBySegment) {
    auto graph = make_graph();
    std::mt19937 random(7);
    fill_random_graph(*graph, random, 60, 120, GraphFamily{"1 to 9", 1, 9}, 0, 1);
    CALC_FLOYD(*graph);
    BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
    int32_t drawn = 0;
    for (int32_t to = 2; to <= 60; to += 3) drawn += SHORTESTPATH_FLOYD_GL(*graph, graph->Vertices[1], graph->Vertices[to], 0);
    ASSERT_GT(drawn, 0);
    const Image batched = picture();

    // The same segments, one begin/end pair each, with the state set before every one.
    BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
    for (int32_t to = 2; to <= 60; to += 3) {
        int32_t steps[MAX_VERTEX];
        const int32_t count = FLOYD_WALK(*graph, graph->Vertices[1], graph->Vertices[to], 0, steps);
        int32_t x = graph->Vertices[to].X, y = graph->Vertices[to].Y;
        for (int32_t s = 0; s < count; ++s) {
            const Vertex& next = graph->Vertices[steps[s]];
            REF_PATH_SEGMENT_GL(x, y, next.X, next.Y);
            x = next.X;
            y = next.Y;
        }
    }
    const Image reference = picture();
    EXPECT_TRUE(reference.Pixels == batched.Pixels);
}
