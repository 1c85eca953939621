// Pictures of the canvas drawn tile by tile from captured shapes: at the canvas size the picture is
// the frame itself, small tiles leave no seam, twice the size doubles everything, and the frame
// drawn after a picture is the frame drawn without it.
#include <random>

#include "canvas.h"
#include "graphlib/closure.h"
#include "graphlib/floyd.h"
#include "graphlib/kruskal.h"
#include "render/capture.h"
#include "render/edit_marks.h"
#include "render/path_overlay.h"
#include "render/picture_gl.h"
#include "render/render_graph.h"
#include "support/graph_builder.h"
#include "support/random_graphs.h"

namespace {

constexpr int32_t WIDTH = 622;
constexpr int32_t HEIGHT = 484;

class Picture : public Canvas {
protected:
    Picture() {
        canvas_width = WIDTH;
        canvas_height = HEIGHT;
    }
    void TearDown() override {
        Canvas_View = View{};
        Canvas_Drawing = true;
        Canvas::TearDown();
    }

    // The shapes of one frame that draw() makes.
    template <typename Draw>
    static ShapeList captured(Draw draw) {
        ShapeList shapes;
        begin_capture();
        draw();
        end_capture(shapes);
        return shapes;
    }

    Image draw_picture(const ShapeList& shapes, int32_t scale, int32_t tile_width, int32_t tile_height) {
        Image image;
        EXPECT_TRUE(DRAW_PICTURE_GL(shapes, WIDTH, HEIGHT, scale, tile_width, tile_height, image));
        return image;
    }
};

// Everything the canvas draws: an oriented, weighted graph with loops and values (barbs, weights,
// labels), its covering tree and closure, a path, a selection, the rubber band and the guide line,
// through a view that pushes some of it over the edges.
struct Scene {
    std::unique_ptr<Graph> graph = make_graph();
    std::unique_ptr<Graph> tree = make_graph();
    std::unique_ptr<Graph> closure = make_graph();

    Scene() {
        std::mt19937 random(44);
        fill_random_graph(*graph, random, 40, 70, GraphFamily{"-9 to 120", -9, 120}, 1, 1, 5);
        for (int32_t i = 1; i <= graph->Nb_Vertices; i += 3) graph->Vertices[i].Value = "v%d " + std::to_string(i);
        BUILD_COVERING_TREE(*graph, *tree);
        BUILD_CLOSURE(*graph, *closure);
        CALC_FLOYD(*graph);
    }

    void draw() const {
        RENDER_GL(*graph, 1, 1, ARC_STYLE_GRAPH);
        RENDER_GL(*tree, 1, 0, ARC_STYLE_TREE);
        RENDER_GL(*closure, 1, 0, ARC_STYLE_CLOSURE);
        for (int32_t to = 2; to <= graph->Nb_Vertices; to += 9)
            SHORTESTPATH_FLOYD_GL(*graph, graph->Vertices[1], graph->Vertices[to], 0);
        DRAW_RUBBER_BAND_GL(40, 30, 260, 200);
        DRAW_GUIDE_LINE_GL(graph->Vertices[2].X, graph->Vertices[2].Y, 600, 470);
    }
};

void set_scene_state() {
    Show_Vertices_Value = 1.0f;
    Selected_Vertex = 5;
    Selection_Count = 2;
    Selection[1] = 7;
    Selection[2] = 12;
    Canvas_View = View{1.1, -20.0, 5.5};
}

// How two pictures of the same size differ: the largest difference of one colour component, and
// in how many pixels.
struct Difference {
    int worst = 0;
    size_t pixels = 0;
};

Difference difference(const Image& a, const Image& b) {
    Difference d;
    EXPECT_EQ(a.Width, b.Width);
    EXPECT_EQ(a.Height, b.Height);
    if (a.Pixels.size() != b.Pixels.size()) return {255, a.Pixels.size() / 3};
    for (size_t i = 0; i < a.Pixels.size(); i += 3) {
        int worst = 0;
        for (size_t c = i; c < i + 3; ++c) worst = std::max(worst, std::abs(a.Pixels[c] - b.Pixels[c]));
        d.worst = std::max(d.worst, worst);
        d.pixels += worst > 0;
    }
    return d;
}

}  // namespace

TEST_F(Picture, AtTheCanvasSizeThePictureIsTheFrameInAnyTiles) {
    ASSERT_NO_FATAL_FAILURE(use_editor_font());
    set_scene_state();
    const Scene scene;
    BEGIN_FRAME_GL(WIDTH, HEIGHT);
    scene.draw();
    const Image frame = picture();
    const ShapeList shapes = captured([&] { scene.draw(); });

    // The editor may ask in a pass that draws nothing.
    Canvas_Drawing = false;
    const Difference one_tile = difference(draw_picture(shapes, 1, WIDTH, HEIGHT), frame);
    EXPECT_EQ(one_tile.worst, 0) << one_tile.pixels << " pixels differ";

    // Smaller tiles, that do not divide the picture, against the picture in as few tiles as the
    // canvas holds. Mesa's software OpenGL interpolates across a primitive (the coverage of an
    // antialiased line, for one) from window positions, which a tile moves by whole pixels: the odd
    // pixel comes out a level or two apart. A seam (a line cut or shifted at a tile's edge) differs
    // by far more.
    struct Case {
        int32_t scale, tile_width, tile_height;
    };
    const Image doubled = draw_picture(shapes, 2, WIDTH, HEIGHT);
    for (const Case c : {Case{1, 100, 70}, Case{2, 100, 70}, Case{2, 333, HEIGHT}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", tiles " << c.tile_width << "x" << c.tile_height);
        const Image tiled = draw_picture(shapes, c.scale, c.tile_width, c.tile_height);
        const Difference d = difference(tiled, c.scale == 1 ? frame : doubled);
        EXPECT_LE(d.worst, 2);
        EXPECT_LE(d.pixels, tiled.Pixels.size() / 3 / 200);
    }
}

TEST_F(Picture, TwiceTheSizeDoublesEverything) {
    // Vertices at (100, 150) and (250, 150), an arc between them, each labelled with its slot.
    auto graph = build_graph(2, {{1, 2}});
    graph->Vertices[1].X = 100;
    graph->Vertices[1].Y = 150;
    graph->Vertices[2].X = 250;
    graph->Vertices[2].Y = 150;
    const ShapeList shapes = captured([&] { RENDER_GL(*graph, 1, 0, ARC_STYLE_GRAPH); });
    const Rgb square_colour = over_white(0.3, 0.3, 0.9, 0.9);

    struct Measures {
        std::vector<int> square_edges;  // columns where a square starts or ends, on a row above the arc
        int label_rows = 0;             // rows of the first label, in a column through it
        int line_darkness = 0;          // the arc's ink summed across it, halfway between the vertices
    };
    const auto measure = [&](int32_t scale) {
        const Image image = draw_picture(shapes, scale, WIDTH, HEIGHT);
        Measures m;
        const int row = 145 * scale;
        for (int x = 1; x < image.Width; ++x)
            if (near(pixel(image, x, row), square_colour) != near(pixel(image, x - 1, row), square_colour))
                m.square_edges.push_back(x);
        for (int y = 0; y < 140 * scale; ++y) m.label_rows += !near(pixel(image, 95 * scale, y), WHITE, 0);
        for (int y = 140 * scale; y < 160 * scale; ++y) m.line_darkness += 255 - pixel(image, 175 * scale, y).g;
        return m;
    };
    const Measures single = measure(1);
    const Measures doubled = measure(2);

    ASSERT_EQ(single.square_edges, (std::vector<int>{91, 107, 241, 257}));  // sides of 16, 150 apart
    ASSERT_EQ(doubled.square_edges.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(doubled.square_edges[i], 2 * single.square_edges[i]) << i;
    EXPECT_EQ(single.label_rows, 13);  // a 12.8-pixel glyph
    EXPECT_EQ(doubled.label_rows, 26);
    EXPECT_NEAR(single.line_darkness, 255, 40);  // a line of width 1
    EXPECT_NEAR(doubled.line_darkness, 2 * single.line_darkness, 40);
}

TEST_F(Picture, TheNextFrameIsTheFrameWithoutThePicture) {
    set_scene_state();
    const Scene scene;
    // The first drawing keeps the line width and colour that the last one left, as an unknown arc
    // style does: state left behind by the picture would show.
    const auto frame = [&] {
        BEGIN_FRAME_GL(WIDTH, HEIGHT);
        RENDER_GL(*scene.graph, 0, 0, 7);
        scene.draw();
        return picture();
    };
    frame();
    const Image before = frame();
    const ShapeList shapes = captured([&] { scene.draw(); });
    draw_picture(shapes, 2, WIDTH, HEIGHT);
    const Difference d = difference(frame(), before);
    EXPECT_EQ(d.worst, 0) << d.pixels << " pixels differ";
}

TEST_F(Picture, SizesOutOfRangeDrawNothing) {
    struct Case {
        int32_t width, height, scale, tile_width, tile_height;
    };
    const Case cases[] = {
        {0, HEIGHT, 1, WIDTH, HEIGHT},       {WIDTH, -1, 1, WIDTH, HEIGHT},        {WIDTH, HEIGHT, 0, WIDTH, HEIGHT},
        {WIDTH, HEIGHT, 3, WIDTH, HEIGHT},   {WIDTH, HEIGHT, 1, 0, HEIGHT},        {WIDTH, HEIGHT, 2, WIDTH, -5},
        {PICTURE_MAX_SIDE + 1, 10, 1, WIDTH, HEIGHT}, {10, PICTURE_MAX_SIDE / 2 + 1, 2, WIDTH, HEIGHT},
    };
    ShapeList shapes;
    for (const Case& c : cases) {
        Image image;
        image.Width = 7;
        EXPECT_FALSE(DRAW_PICTURE_GL(shapes, c.width, c.height, c.scale, c.tile_width, c.tile_height, image))
            << c.width << "x" << c.height << " at " << c.scale << ", tiles " << c.tile_width << "x" << c.tile_height;
        EXPECT_EQ(image.Width, 7);
    }
}
