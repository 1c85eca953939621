// The view on the canvas: a zoomed and scrolled view moves every position and keeps every size; and
// a frame captured as shapes, then drawn from the list, is the frame drawn directly.
#include <random>

#include "canvas.h"
#include "graphlib/floyd.h"
#include "render/capture.h"
#include "render/edit_marks.h"
#include "render/path_overlay.h"
#include "render/render_graph.h"
#include "render/shapes_gl.h"
#include "support/graph_builder.h"
#include "support/random_graphs.h"

namespace {

const Rgb VERTEX_COLOUR = over_white(0.3, 0.3, 0.9, 0.9);

class CanvasView : public Canvas {
protected:
    void TearDown() override {
        Canvas_View = View{};
        Canvas_Drawing = true;
        Canvas::TearDown();
    }
};

// The columns of a row that hold a vertex square, as [first, last] runs.
std::vector<std::pair<int, int>> square_runs(const Image& image, int y) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.Width; ++x) {
        if (!near(pixel(image, x, y), VERTEX_COLOUR)) continue;
        if (runs.empty() || runs.back().second != x - 1) runs.push_back({x, x});
        runs.back().second = x;
    }
    return runs;
}

// Two vertices 50 pixels apart in the graph, joined by an arc, a path from 1 to 2 over it.
std::unique_ptr<Graph> two_vertices() {
    auto graph = build_graph(2, {{1, 2}}, 1);
    graph->Vertices[1].X = 50;
    graph->Vertices[1].Y = 60;
    graph->Vertices[2].X = 100;
    graph->Vertices[2].Y = 60;
    CALC_FLOYD(*graph);
    return graph;
}

}  // namespace

TEST_F(CanvasView, ZoomMovesPositionsAndKeepsSizes) {
    struct Case {
        const char* name;
        View view;
        int x1, x2, y;  // where the vertices land
    };
    const Case cases[] = {
        {"identity", {}, 50, 100, 60},
        {"scale 2, scrolled", {2.0, 30.0, 40.0}, 130, 230, 160},
    };
    auto graph = two_vertices();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas_View = c.view;
        BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
        RENDER_GL(*graph, 1, 0, 0);
        const Image image = picture();
        // Squares of side 16 one pixel up and left of each vertex, on a row the arc does not cross.
        for (const int row : {c.y - 9, c.y + 6}) {
            const auto runs = square_runs(image, row);
            ASSERT_EQ(runs.size(), 2u) << row;
            EXPECT_EQ(runs[0], std::make_pair(c.x1 - 9, c.x1 + 6));
            EXPECT_EQ(runs[1], std::make_pair(c.x2 - 9, c.x2 + 6));
        }
        // The arc between them, and the identifier 26 pixels above each.
        EXPECT_LT(brightness(darkest_near(image, (c.x1 + c.x2) / 2, c.y)), 3 * 160);
        EXPECT_FALSE(near(pixel(image, c.x2 - 2, c.y - 20), WHITE, 10));
        EXPECT_TRUE(near(pixel(image, c.x2 - 2, c.y - 30), WHITE, 0));
    }
}

TEST_F(CanvasView, OverlaysAndMarksFollowTheView) {
    auto graph = two_vertices();
    Canvas_View = View{2.0, 30.0, 40.0};  // vertex 1 at (130, 160), vertex 2 at (230, 160)
    EXPECT_EQ(SHORTESTPATH_FLOYD_GL(*graph, graph->Vertices[1], graph->Vertices[2], 0), 1);
    Image image = picture();
    EXPECT_TRUE(near(pixel(image, 180, 159), over_white(0.2, 0.2, 0.9, 1.0), 6)) << pixel(image, 180, 159);
    EXPECT_TRUE(near(pixel(image, 105, 159), WHITE, 0));  // where identity would have put it

    // The guide starts at the vertex through the view and ends at the pointer as given.
    BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
    DRAW_GUIDE_LINE_GL(graph->Vertices[1].X, graph->Vertices[1].Y, 130, 300);
    DRAW_RUBBER_BAND_GL(300, 20, 380, 60);  // canvas pixels: the view leaves it
    image = picture();
    EXPECT_FALSE(near(darkest_near(image, 130, 230), WHITE, 0));
    EXPECT_TRUE(near(darkest_near(image, 50, 180), WHITE, 0));
    EXPECT_TRUE(near(pixel(image, 340, 40), over_white(0.9, 0.9, 1.0, 0.3), 1));
}

TEST_F(CanvasView, ACapturedFrameDrawsAsTheFrameItself) {
    auto graph = make_graph();
    std::mt19937 random(31);
    fill_random_graph(*graph, random, 60, 120, GraphFamily{"-5 to 40", -5, 40}, 1, 1, 6);
    CALC_FLOYD(*graph);
    Show_Vertices_Value = 1.0f;
    Selected_Vertex = 4;
    Canvas_View = View{0.6, 12.5, -7.0};
    const auto draw_frame = [&] {
        BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
        RENDER_GL(*graph, 1, 1, ARC_STYLE_GRAPH);
        RENDER_GL(*graph, 1, 0, ARC_STYLE_TREE);
        RENDER_GL(*graph, 0, 0, 7);  // keeps the colour the tree's labels left
        SHORTESTPATH_FLOYD_GL(*graph, graph->Vertices[1], graph->Vertices[30], 0);
        DRAW_RUBBER_BAND_GL(20, 30, 200, 150);
        DRAW_GUIDE_LINE_GL(graph->Vertices[2].X, graph->Vertices[2].Y, 390, 10);
    };
    draw_frame();
    const Image direct = picture();

    // Capturing sends nothing, whatever Canvas_Drawing says, and a new frame starts the list over.
    BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
    begin_capture();
    ASSERT_TRUE(capturing());
    RENDER_GL(*graph, 1, 0, ARC_STYLE_CLOSURE);
    Canvas_Drawing = false;
    draw_frame();
    Canvas_Drawing = true;
    ShapeList shapes;
    end_capture(shapes);
    EXPECT_FALSE(capturing());
    EXPECT_TRUE(all_white(picture()));
    for (const Shape& shape : shapes.Shapes) EXPECT_NE(shape.Layer, ShapeLayer::CLOSURE);

    DRAW_SHAPES_GL(shapes);
    EXPECT_TRUE(picture().Pixels == direct.Pixels);
}
