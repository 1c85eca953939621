#include <gtest/gtest.h>

#include "graphlib/raster_render.h"
#include "raster_fixture.h"
#include "support/graph_builder.h"

namespace {

// Feeds the pointer to the raster screen and runs one pass of the drag.
void pass(Graph& graph, int32_t x, int32_t y, int32_t buttons) {
    screen_set_mouse(*current_raster_screen(), x, y, buttons);
    DRAGANDDROP(graph);
}

std::unique_ptr<Graph> two_vertices(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    auto g = build_graph(2, {});
    g->Vertices[1].X = x1;
    g->Vertices[1].Y = y1;
    g->Vertices[2].X = x2;
    g->Vertices[2].Y = y2;
    return g;
}

}  // namespace

TEST_F(RasterTest, TheLeftButtonGrabsDragsAndReleases) {
    auto g = two_vertices(100, 100, 300, 300);
    pass(*g, 103, 96, 1);
    EXPECT_EQ(Raster_Mouse_X, 103);
    EXPECT_EQ(Raster_Mouse_Y, 96);
    EXPECT_EQ(Raster_Buttons, 1);
    EXPECT_EQ(Selected_Vertex, 1);
    EXPECT_EQ(Dragging, 1);
    EXPECT_EQ(g->Vertices[1].X, 103);
    EXPECT_EQ(g->Vertices[1].Y, 96);

    // The vertex follows a pointer that has left it while the button stays down; the guide line runs
    // from where the vertex was to the pointer, dashed.
    pass(*g, 203, 96, 1);
    EXPECT_EQ(g->Vertices[1].X, 203);
    int guide = 0;
    for (int32_t x = 103; x <= 203; ++x) guide += at(x, 96) == RASTER_GUIDE_LINE ? 1 : 0;
    EXPECT_GT(guide, 30);
    EXPECT_LT(guide, 50);  // 6 of every 16 pixels
    EXPECT_EQ(at(103, 96), RASTER_GUIDE_LINE);  // the pattern's first bit is set

    // Released: the drag stops, the selection stays.
    pass(*g, 250, 250, 0);
    EXPECT_EQ(Dragging, 0);
    EXPECT_EQ(Selected_Vertex, 1);
    EXPECT_EQ(g->Vertices[1].X, 203);
    EXPECT_EQ(g->Vertices[2].X, 300);
}

TEST_F(RasterTest, TheHighestSlotUnderThePointerWins) {
    auto g = two_vertices(100, 100, 104, 104);
    pass(*g, 102, 102, 1);
    EXPECT_EQ(Selected_Vertex, 2);
    EXPECT_EQ(g->Vertices[1].X, 100);
    EXPECT_EQ(g->Vertices[2].X, 102);
}

TEST_F(RasterTest, OnlyThePointerStrictlyInsideTheSquareGrabs) {
    struct Case {
        int32_t x, y;
        bool grabs;
    };
    // Vertex at (100, 100), R = 8: the square's open inside is 93..107 on each axis.
    const Case cases[] = {{107, 107, true},  {93, 93, true},    {108, 100, false},
                          {92, 100, false},  {100, 108, false}, {100, 92, false}};
    for (const Case& c : cases) {
        reset_editor_state();
        auto g = two_vertices(100, 100, 400, 400);
        pass(*g, c.x, c.y, 1);
        EXPECT_EQ(Selected_Vertex == 1, c.grabs) << c.x << ", " << c.y;
        EXPECT_EQ(Dragging == 1, c.grabs) << c.x << ", " << c.y;
    }
}

TEST_F(RasterTest, AnyButtonStateButTheLeftAloneGrabsNothingAndStopsTheDrag) {
    for (const int32_t buttons : {0, 2, 3, 4, 5}) {
        reset_editor_state();
        auto g = two_vertices(100, 100, 300, 300);
        Selected_Vertex = 2;
        Dragging = 1;
        pass(*g, 100, 100, buttons);
        EXPECT_EQ(Selected_Vertex, 2) << buttons;
        EXPECT_EQ(Dragging, 0) << buttons;
        EXPECT_EQ(g->Vertices[2].X, 300) << buttons;
    }
}

TEST_F(RasterTest, APointerOffTheCanvasHasNoButtons) {
    struct Case {
        int32_t x, y;
        bool on_canvas;
    };
    const Case cases[] = {{-1, 100, false}, {100, -1, false}, {623, 100, false}, {100, 485, false},
                          {622, 484, true},  {0, 0, true}};
    for (const Case& c : cases) {
        reset_editor_state();
        auto g = two_vertices(c.x, c.y, 300, 300);  // a vertex right under the pointer
        pass(*g, c.x, c.y, 1);
        EXPECT_EQ(Raster_Buttons, c.on_canvas ? 1 : 0) << c.x << ", " << c.y;
        EXPECT_EQ(Selected_Vertex, c.on_canvas ? 1 : 0) << c.x << ", " << c.y;
    }
}

TEST_F(RasterTest, TheGuideLineNeedsASelectionAndAPointerPastTheEdges) {
    auto g = two_vertices(100, 100, 300, 300);
    Selected_Vertex = 2;
    pass(*g, 0, 50, 0);  // x not above 0: no line
    EXPECT_EQ(count(RASTER_GUIDE_LINE), 0);
    pass(*g, 1, 50, 0);
    EXPECT_GT(count(RASTER_GUIDE_LINE), 50);
    EXPECT_EQ(at(300, 300), RASTER_GUIDE_LINE);
}

TEST_F(RasterTest, ASelectionOutsideTheGraphDrawsAndMovesNothing) {
    for (const int32_t selected : {3, 150, 151, -4, 100000}) {
        auto g = two_vertices(100, 100, 300, 300);
        Selected_Vertex = selected;
        Dragging = 1;
        pass(*g, 500, 400, 1);  // over no vertex: the drag flag stays as it was
        EXPECT_EQ(count(RASTER_GUIDE_LINE), 0) << selected;
        EXPECT_EQ(g->Vertices[1].X, 100);
        EXPECT_EQ(g->Vertices[2].X, 300);
        EXPECT_EQ(g->Vertices[3].X, 0);
    }
    // Vertices far out at the edges of the integer range are compared without overflow.
    auto g = two_vertices(2147483647, -2147483647 - 1, 300, 300);
    pass(*g, 300, 300, 1);
    EXPECT_EQ(Selected_Vertex, 2);
}

TEST(RasterDrag, WithoutAScreenThePointerIsAwayAndTheDragStops) {
    close_raster_screen();
    reset_editor_state();
    auto g = build_graph(1, {});
    Selected_Vertex = 1;
    Dragging = 1;
    DRAGANDDROP(*g);
    EXPECT_EQ(Raster_Mouse_X, -1);
    EXPECT_EQ(Raster_Buttons, 0);
    EXPECT_EQ(Dragging, 0);
    EXPECT_EQ(g->Vertices[1].X, 10);
    reset_editor_state();
}

TEST_F(RasterTest, SetBgColorPaintsFromTheCornerUpToPixelsOfThatColour) {
    auto g = build_graph(2, {{1, 2}}, 1, 1);
    g->Vertices[1].X = 100;
    g->Vertices[2].X = 300;
    RENDERGRAPH(*g, GREEN, BLUE, 1, 0);
    screen_circle(*screen, 500, 300, 30, RED);  // a closed ring of the new colour
    SETBGCOLOR(RED);
    EXPECT_EQ(at(0, 0), RED);
    EXPECT_EQ(at(621, 483), RED);
    EXPECT_EQ(count(GREEN), 0);  // everything of another colour is painted, the graph too
    EXPECT_EQ(count(BLACK), 0);
    EXPECT_EQ(at(500, 300), WHITE);  // only the inside of the red ring is kept

    // From a corner pixel that already has the colour, nothing happens.
    screen_fill_circle(*screen, 0, 0, 20, BLUE);
    screen_plot(*screen, 5, 5, GREEN);
    SETBGCOLOR(GREEN);
    EXPECT_EQ(at(6, 5), BLUE);
    EXPECT_EQ(at(100, 100), RED);
}
