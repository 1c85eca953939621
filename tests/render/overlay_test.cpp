// The frame set-up, the shortest-path overlay and the mouse editor's marks.
#include <GL/gl.h>

#include "canvas.h"
#include "graphlib/floyd.h"
#include "render/edit_marks.h"
#include "render/path_overlay.h"
#include "support/graph_builder.h"

namespace {

// The overlay's opaque blue (0.2, 0.2, 0.9) as it lands on white; the path test compares with
// tolerance 6 so the antialiased line edges still match.
const Rgb PATH_BLUE = over_white(0.2, 0.2, 0.9, 1.0);

// Arcs 1 to 2 and 2 to 3 turn a right angle at (300, 100); the tests pass oriented = 1, so the
// arcs run one way and 3 cannot reach 1.
std::unique_ptr<Graph> three_in_a_corner(int32_t oriented) {
    // 1 (100, 100) -> 2 (300, 100) -> 3 (300, 250)
    auto graph = build_graph(3, {{1, 2}, {2, 3}}, oriented);
    graph->Vertices[1].X = 100;
    graph->Vertices[1].Y = 100;
    graph->Vertices[2].X = 300;
    graph->Vertices[2].Y = 100;
    graph->Vertices[3].X = 300;
    graph->Vertices[3].Y = 250;
    return graph;
}

using Frame = Canvas;
using PathOverlay = Canvas;
using EditMarks = Canvas;

}  // namespace

// Integer coordinates fall on pixel corners with y growing downward, so the quad from (10, 20) to
// (30, 40) fills pixels 10..29 by 20..39 and nothing at 9 or 30/40.
TEST_F(Frame, OnePixelPerUnitFromTheTopLeftOnWhite) {
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    glBegin(GL_QUADS);
    glVertex2i(10, 20);
    glVertex2i(30, 20);
    glVertex2i(30, 40);
    glVertex2i(10, 40);
    glEnd();
    glColor4f(1.0f, 0.0f, 0.0f, 0.5f);  // blended by its alpha
    glBegin(GL_QUADS);
    glVertex2i(50, 0);
    glVertex2i(60, 0);
    glVertex2i(60, 10);
    glVertex2i(50, 10);
    glEnd();
    Image image = picture();
    EXPECT_TRUE(near(pixel(image, 10, 20), {0, 0, 0}, 0));
    EXPECT_TRUE(near(pixel(image, 29, 39), {0, 0, 0}, 0));
    EXPECT_TRUE(near(pixel(image, 9, 20), WHITE, 0));
    EXPECT_TRUE(near(pixel(image, 30, 40), WHITE, 0));
    // Half-alpha red over white shows that blending is on; tolerance 1 allows for rounding in the
    // blend.
    EXPECT_TRUE(near(pixel(image, 55, 5), over_white(1, 0, 0, 0.5), 1)) << pixel(image, 55, 5);
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
    GLint hint = 0;
    glGetIntegerv(GL_LINE_SMOOTH_HINT, &hint);
    EXPECT_EQ(hint, GL_NICEST);

    // The next frame starts white again, whatever the matrices were left as.
    glTranslated(50.0, 50.0, 0.0);
    // The (50, 50) translation above must not survive: m[12] is the x part of the modelview
    // translation, 50 if the matrix were kept, 0 after a reset to identity.
    BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
    EXPECT_TRUE(all_white(picture()));
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    EXPECT_EQ(m[12], 0.0);

    // A canvas squeezed to nothing still gets a usable frame.
    BEGIN_FRAME_GL(0, -5);
    // A width of 0 and a height of -5 must leave no GL error pending.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// CALC_FLOYD fills the predecessor tables the overlay walks; a return of 1 means the path 1 to 2
// to 3 was drawn.
TEST_F(PathOverlay, DrawsEverySegmentOfThePathInWideBlue) {
    auto graph = three_in_a_corner(1);
    CALC_FLOYD(*graph);
    EXPECT_EQ(SHORTESTPATH_FLOYD_GL(*graph, graph->Vertices[1], graph->Vertices[3], 0), 1);
    const Image image = picture();
    // Width 2 on y = 100 and x = 300 fully covers the two pixel rows (columns) either side.
    for (const auto& [x, y] : {std::pair{200, 99}, {200, 100}, {299, 175}, {300, 175}}) {
        EXPECT_TRUE(near(pixel(image, x, y), PATH_BLUE, 6)) << x << "," << y << pixel(image, x, y);
    }
    // Row 102 lies outside a width-2 line on y = 100.
    EXPECT_TRUE(near(pixel(image, 200, 102), WHITE, 0));
    // (200, 175) is the midpoint of the straight line from (100, 100) to (300, 250).
    EXPECT_TRUE(near(pixel(image, 200, 175), WHITE, 0));  // no shortcut from 3 to 1
}

// Each call must return 0, including the reachable pair 1 to 3 when last is 1.
TEST_F(PathOverlay, NoPathDrawsNothing) {
    struct Case {
        const char* name;
        int32_t from, to, last;
    };
    const Case cases[] = {
        {"against the arcs", 3, 1, 0},
        {"a vertex to itself", 2, 2, 0},
        {"already arrived", 1, 3, 1},
    };
    auto graph = three_in_a_corner(1);
    CALC_FLOYD(*graph);
    for (const Case& c : cases) {
        EXPECT_EQ(SHORTESTPATH_FLOYD_GL(*graph, graph->Vertices[c.from], graph->Vertices[c.to], c.last), 0)
            << c.name;
    }
    // The canvas is checked once after all three calls, so none of them may have drawn anything.
    EXPECT_TRUE(all_white(picture()));
}

// The predecessor entries are written by hand without CALC_FLOYD, and the walk must still return
// rather than loop forever.
TEST_F(PathOverlay, APredecessorCycleStillEnds) {
    auto graph = three_in_a_corner(1);
    graph->Vertices[3].Floyd_Pred[1] = 2;  // 3 -> 2 -> 3 -> ... never reaching 1
    graph->Vertices[2].Floyd_Pred[1] = 3;
    EXPECT_EQ(SHORTESTPATH_FLOYD_GL(*graph, graph->Vertices[1], graph->Vertices[3], 0), 1);
    graph->Vertices[3].Floyd_Pred[1] = 999;  // a slot outside the table is never followed
    // With the entry out of range, the walk stops at once and reports that nothing was drawn.
    EXPECT_EQ(SHORTESTPATH_FLOYD_GL(*graph, graph->Vertices[1], graph->Vertices[3], 0), 0);
}

// The corners come in reverse order, (300, 200) then (100, 50); the fill is sampled at the centre
// (200, 125) and the outline at the four edge midpoints.
TEST_F(EditMarks, RubberBandIsAPaleFillInsideABlueOutline) {
    DRAW_RUBBER_BAND_GL(300, 200, 100, 50);
    const Image image = picture();
    EXPECT_TRUE(near(pixel(image, 200, 125), over_white(0.9, 0.9, 1.0, 0.3), 1)) << pixel(image, 200, 125);
    for (const auto& [x, y] : {std::pair{200, 50}, {200, 200}, {100, 125}, {300, 125}}) {
        const Rgb edge = darkest_near(image, x, y);
        // Bluish outline: blue exceeds red by more than 100 on the darkest pixel near each edge.
        EXPECT_GT(edge.b - edge.r, 100) << x << "," << y << edge;
    }
    for (const auto& [x, y] : {std::pair{200, 46}, {200, 204}, {96, 125}, {304, 125}}) {
        // Four pixels outside each edge, the outline must not reach.
        EXPECT_TRUE(near(pixel(image, x, y), WHITE, 0)) << x << "," << y;
    }
    GLfloat width = 0.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    // The rubber band must leave the line width at 1 for whatever is drawn next.
    EXPECT_EQ(width, 1.0f);
}

// The guide line must ignore the leftover (40, 40) translation yet keep the width 2 set before it.
TEST_F(EditMarks, GuideLineIsFaintGreyAtTheCurrentWidth) {
    glLineWidth(2.0f);
    glTranslated(40.0, 40.0, 0.0);  // left over by an earlier label
    DRAW_GUIDE_LINE_GL(100, 100, 300, 100);
    const Image image = picture();
    const Rgb on_line = pixel(image, 200, 100);
    EXPECT_TRUE(near(on_line, over_white(0.5, 0.5, 0.5, 0.2), 2)) << on_line;
    // Row 99 matches row 100, so the line is two rows thick at width 2.
    EXPECT_TRUE(near(pixel(image, 200, 99), on_line, 2));
    // (250, 140) is where the line would fall if the translation had applied.
    EXPECT_TRUE(near(pixel(image, 250, 140), WHITE, 0));
}
