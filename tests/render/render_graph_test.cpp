// RENDER_GL: where arcs, barbs, loops, labels and vertex squares land, and in which colours.
#include <GL/gl.h>

#include <string>

#include "canvas.h"
#include "graphlib/editor_state.h"
#include "render/render_graph.h"
#include "support/graph_builder.h"

namespace {

// Vertex squares are (0.3, 0.3, 0.9) at alpha 0.9 over white; selected ones are opaque pale blue.
const Rgb VERTEX_COLOUR = over_white(0.3, 0.3, 0.9, 0.9);
const Rgb SELECTED_COLOUR = over_white(0.7, 0.7, 1.0, 1.0);

// A graph whose vertices sit where the test says, with the given arcs.
std::unique_ptr<Graph> placed(std::initializer_list<std::pair<int32_t, int32_t>> positions,
                              std::initializer_list<ArcPlan> arcs, int32_t oriented = 0,
                              int32_t weighted = 0) {
    // The graph is built without arcs so that ADDARCTOGRAPH can add each one with its weight;
    // positions fill slots from 1 in the order given.
    auto graph = build_graph(static_cast<int32_t>(positions.size()), {}, oriented, weighted);
    int32_t slot = 1;
    for (const auto& [x, y] : positions) {
        graph->Vertices[slot].X = x;
        graph->Vertices[slot].Y = y;
        ++slot;
    }
    for (const ArcPlan& arc : arcs) ADDARCTOGRAPH(*graph, arc.from, arc.to, arc.weight);
    return graph;
}

// The threshold of 3 * 200 on brightness keeps pale antialiased fringes from counting as ink.
bool dark(const Rgb& c) { return brightness(c) < 3 * 200; }

// The label colour over white for the glyph of character code `code` in set 0.
Rgb label_colour(char code, double alpha) {
    // Cells are indexed from character 32, so '7' (code 55) reads cell 23.
    const Rgb c = cell_colour(code - 32);
    return over_white(c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

using RenderGraph = Canvas;

}  // namespace

// make_graph gives a graph with no vertices; even with identifiers and degree-relative squares on,
// the frame stays white.
TEST_F(RenderGraph, AnEmptyGraphDrawsNothing) {
    auto graph = make_graph();
    RENDER_GL(*graph, 1, 1, 0);
    EXPECT_TRUE(all_white(picture()));
}

TEST_F(RenderGraph, VertexSquareSitsOnePixelUpAndLeft) {
    auto graph = placed({{100, 100}}, {});
    RENDER_GL(*graph, 0, 0, 0);
    const Image image = picture();
    // Half side 8, moved by (-1, -1): pixels 91..106 in both directions.
    for (const auto& [x, y] : {std::pair{91, 91}, {106, 106}, {91, 106}, {106, 91}, {99, 99}}) {
        EXPECT_TRUE(near(pixel(image, x, y), VERTEX_COLOUR)) << x << "," << y << pixel(image, x, y);
    }
    for (const auto& [x, y] : {std::pair{90, 95}, {107, 95}, {95, 90}, {95, 107}}) {
        EXPECT_TRUE(near(pixel(image, x, y), WHITE, 0)) << x << "," << y << pixel(image, x, y);
    }
}

// Selection[1] = 1 puts vertex 1 in the group only when Selection_Count is at least 1;
// Selected_Vertex of 500 or -1 must select nothing, and vertex 2 is never selected.
TEST_F(RenderGraph, SelectedVerticesTakeTheSelectedColour) {
    struct Case {
        const char* name;
        int32_t selected_vertex;
        int32_t selection_count;
        bool selected;
    };
    const Case cases[] = {
        {"nothing selected", 0, 0, false},
        {"the selected vertex", 1, 0, true},
        {"in the rubber-band group", 0, 1, true},
        {"both at once", 1, 1, true},
        {"a slot beyond the table", 500, 0, false},
        {"a negative slot", -1, 0, false},
    };
    auto graph = placed({{100, 100}, {200, 100}}, {});
    for (const Case& c : cases) {
        // A fresh frame for each case keeps squares from earlier cases out of the blend.
        BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
        Selected_Vertex = c.selected_vertex;
        Selection[1] = 1;
        Selection_Count = c.selection_count;
        RENDER_GL(*graph, 0, 0, 0);
        const Image image = picture();
        EXPECT_TRUE(near(pixel(image, 99, 99), c.selected ? SELECTED_COLOUR : VERTEX_COLOUR))
            << c.name << pixel(image, 99, 99);
        EXPECT_TRUE(near(pixel(image, 199, 99), VERTEX_COLOUR)) << c.name;
    }
}

TEST_F(RenderGraph, DegreeRelativeSquaresGrowWithTheDegree) {
    // Vertex 1 has degree 6 through arcs that keep clear of the two corners looked at: its square
    // grows by 6 / 3 = 2 (by a half it would grow by 3).
    auto graph = placed({{150, 150}, {300, 150}, {20, 150}, {150, 20}, {150, 300}, {300, 200}, {300, 100}},
                        {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}});
    struct Case {
        int32_t degree_relative;
        int half;
    };
    for (const Case& c : {Case{0, 8}, Case{1, 10}}) {
        BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
        RENDER_GL(*graph, 0, c.degree_relative, 0);
        const Image image = picture();
        // The centre 150 moved by -1 gives 149, so half 8 covers 141..156 and half 10 covers
        // 139..158.
        const int low = 149 - c.half;
        const int high = 148 + c.half;
        SCOPED_TRACE(c.degree_relative);
        EXPECT_TRUE(near(pixel(image, low, low), VERTEX_COLOUR)) << pixel(image, low, low);
        EXPECT_TRUE(near(pixel(image, high, high), VERTEX_COLOUR)) << pixel(image, high, high);
        EXPECT_TRUE(near(pixel(image, low - 1, low - 1), WHITE, 0));
        EXPECT_TRUE(near(pixel(image, high + 1, high + 1), WHITE, 0));
    }
}

// The arc from (100, 100) to (300, 200) has slope 1/2, so (150, 125), (200, 150) and (250, 175)
// lie on it, while 10 pixels above and below at x = 200 stay white.
TEST_F(RenderGraph, AnArcRunsFromCentreToCentre) {
    auto graph = placed({{100, 100}, {300, 200}}, {{1, 2}});
    RENDER_GL(*graph, 0, 0, 0);
    const Image image = picture();
    for (const auto& [x, y] : {std::pair{150, 125}, {200, 150}, {250, 175}}) {
        EXPECT_TRUE(dark(darkest_near(image, x, y))) << x << "," << y << darkest_near(image, x, y);
    }
    EXPECT_TRUE(near(darkest_near(image, 200, 140), WHITE, 0));
    EXPECT_TRUE(near(darkest_near(image, 200, 160), WHITE, 0));
    // Under the translucent square the line still shows, faintly.
    EXPECT_LT(brightness(darkest_near(image, 104, 102)), brightness(VERTEX_COLOUR) - 20);
}

TEST_F(RenderGraph, OrientedArcsEndInTwoBarbs) {
    // From (100, 100) to (200, 100), R = 8: tip (192, 100), barbs to about (183.4, 106.9) and
    // (183.4, 93.1); the barb midpoints are near (187.7, 103.5) and (187.7, 96.5).
    for (const int32_t oriented : {0, 1}) {
        BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
        auto graph = placed({{100, 100}, {200, 100}}, {{1, 2}}, oriented);
        RENDER_GL(*graph, 0, 0, 0);
        const Image image = picture();
        SCOPED_TRACE(oriented);
        // The barbs near the tip appear only for an oriented graph.
        EXPECT_EQ(dark(darkest_near(image, 187, 103)), oriented == 1);
        EXPECT_EQ(dark(darkest_near(image, 187, 96)), oriented == 1);
        EXPECT_EQ(dark(darkest_near(image, 184, 106)), oriented == 1);
        // Nothing at the start of the arc.
        EXPECT_FALSE(dark(darkest_near(image, 112, 104)));
        // (182, 109) lies just beyond the lower barb's end.
        EXPECT_FALSE(dark(darkest_near(image, 182, 109)));
    }
}

TEST_F(RenderGraph, ASelfLoopIsACircleOfTwiceTheRadiusUpAndLeft) {
    // Vertex at (100, 100), R = 8: circle of radius 16 centred at (84, 84).
    auto graph = placed({{100, 100}}, {{1, 1}});
    RENDER_GL(*graph, 0, 0, 0);
    const Image image = picture();
    // The bottom, top, left and right of the circle: 84 ± 16 on each axis.
    for (const auto& [x, y] : {std::pair{84, 100}, {84, 68}, {68, 84}, {100, 84}}) {
        EXPECT_TRUE(dark(darkest_near(image, x, y, 2))) << x << "," << y;
    }
    // The centre and the opposite corner (116, 116) stay clear, and so do points 5 pixels above
    // the top of the circle.
    EXPECT_TRUE(near(darkest_near(image, 84, 84, 3), WHITE, 0));
    EXPECT_TRUE(near(darkest_near(image, 116, 116, 3), WHITE, 0));
    EXPECT_TRUE(near(darkest_near(image, 84, 63, 1), WHITE, 0));
}

TEST_F(RenderGraph, AnOrientedSelfLoopPointsItsBarbsAlongAngleZero) {
    // Tip (92, 100), barbs ending at about (83.4, 106.9) and (83.4, 93.1).
    auto graph = placed({{100, 100}}, {{1, 1}}, 1);
    RENDER_GL(*graph, 0, 0, 0);
    const Image image = picture();
    EXPECT_TRUE(dark(darkest_near(image, 87, 103)));
    EXPECT_TRUE(dark(darkest_near(image, 87, 96)));
    // Nothing on the right-hand side of the vertex.
    EXPECT_FALSE(dark(darkest_near(image, 113, 104)));
}

TEST_F(RenderGraph, AWeightLabelHasItsCornerAtTheRoundedMidpoint) {
    // Midpoint (152.5, 203.5): halves to even give the corner (152, 204); one glyph of 12.8 pixels
    // covers 152..164 and 204..216.
    auto graph = placed({{100, 100}, {205, 307}}, {{1, 2, 7}}, 0, 1);
    RENDER_GL(*graph, 0, 0, 0);
    const Image image = picture();
    // Weight labels are drawn at alpha 0.8.
    const Rgb seven = label_colour('7', 0.8);
    for (const auto& [x, y] : {std::pair{164, 204}, {164, 216}, {162, 210}}) {
        EXPECT_TRUE(near(pixel(image, x, y), seven, 3)) << x << "," << y << pixel(image, x, y);
    }
    // One pixel past each edge of the glyph: right at 165, above at 203, below at 217 and left at
    // 151.
    for (const auto& [x, y] : {std::pair{165, 210}, {162, 203}, {162, 217}, {151, 214}}) {
        EXPECT_TRUE(near(pixel(image, x, y), WHITE, 0)) << x << "," << y << pixel(image, x, y);
    }
    // The arc passes over its label: black on the label, not the label's colour.
    EXPECT_LT(brightness(darkest_near(image, 155, 209)), 150) << darkest_near(image, 155, 209);
}

TEST_F(RenderGraph, WeightsAreDecimalTexts) {
    struct Case {
        int32_t weight;
        std::string text;
    };
    // Cases for a negative weight, a two-digit weight and zero, each checked glyph by glyph.
    for (const Case& c : {Case{-3, "-3"}, Case{12, "12"}, Case{0, "0"}}) {
        BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
        auto graph = placed({{50, 300}, {350, 300}}, {{1, 2, c.weight}}, 0, 1);
        RENDER_GL(*graph, 0, 0, 0);
        const Image image = picture();
        for (size_t i = 0; i < c.text.size(); ++i) {
            // The arc from (50, 300) to (350, 300) has its midpoint at (200, 300); glyphs advance
            // by 12, and each is sampled 6 pixels in, so "-3" is sampled at 206 and 218, with
            // white expected at 226.
            const int x = 200 + 12 * static_cast<int>(i) + 6;
            EXPECT_TRUE(near(pixel(image, x, 308), label_colour(c.text[i], 0.8), 3))
                << c.text << " glyph " << i << pixel(image, x, 308);
        }
        EXPECT_TRUE(near(pixel(image, 200 + 12 * static_cast<int>(c.text.size()) + 2, 308), WHITE, 0))
            << c.text;
    }
}

TEST_F(RenderGraph, IdentifiersAndValuesAreLabelledAroundTheVertex) {
    // R = 8, vertex 1 at (100, 100): identifier at (92, 74); value "ab" at (100 - 12, 110).
    auto graph = placed({{100, 100}}, {});
    graph->Vertices[1].Value = "ab";
    struct Case {
        int32_t show_ids;
        float show_values;
    };
    // The last case shows neither label, since identifiers need show_ids == 1 and values need
    // Show_Vertices_Value == 1.0.
    for (const Case& c : {Case{0, 0.0f}, Case{1, 0.0f}, Case{0, 1.0f}, Case{1, 1.0f}, Case{2, 0.5f}}) {
        BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
        Show_Vertices_Value = c.show_values;
        RENDER_GL(*graph, c.show_ids, 0, 0);
        const Image image = picture();
        SCOPED_TRACE(testing::Message() << c.show_ids << " " << c.show_values);
        // (98, 80) lies inside the identifier glyph whose corner is (92, 74), and 91 lies just
        // left of it.
        const Rgb id = pixel(image, 98, 80);
        EXPECT_TRUE(near(id, c.show_ids == 1 ? label_colour('1', 0.5) : WHITE, 3)) << id;
        EXPECT_TRUE(near(pixel(image, 91, 80), WHITE, 0));
        // "ab" starts at x = 88, so 94 and 106 are the centres of its two glyphs, and 87 lies left
        // of the text.
        const Rgb a = pixel(image, 94, 116);
        const Rgb b = pixel(image, 106, 116);
        EXPECT_TRUE(near(a, c.show_values == 1.0f ? label_colour('a', 0.5) : WHITE, 3)) << a;
        EXPECT_TRUE(near(b, c.show_values == 1.0f ? label_colour('b', 0.5) : WHITE, 3)) << b;
        EXPECT_TRUE(near(pixel(image, 87, 116), WHITE, 0));
    }
}

// Each case sets width 2 and opaque green before drawing; style 7 keeps both, so it is the only
// case expected to come out green.
TEST_F(RenderGraph, ArcStylesSetWidthAndColour) {
    struct Case {
        const char* name;
        int32_t style;
        Rgb colour;
        bool wide;
    };
    const Case cases[] = {
        {"working graph", ARC_STYLE_GRAPH, {0, 0, 0}, false},
        {"blue", ARC_STYLE_BLUE, over_white(0.2, 0.2, 0.9, 1), true},
        {"covering tree", ARC_STYLE_TREE, over_white(0.9, 0.2, 0.2, 1), true},
        {"closure", ARC_STYLE_CLOSURE, over_white(0.9, 0.2, 0.9, 1), true},
        {"unknown style keeps the caller's", 7, {0, 255, 0}, true},
    };
    auto graph = placed({{100, 100}, {300, 100}}, {{1, 2}});
    for (const Case& c : cases) {
        BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
        glLineWidth(2.0f);
        glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
        RENDER_GL(*graph, 1, 0, c.style);
        const Image image = picture();
        SCOPED_TRACE(c.name);
        // The line lies on y = 100, the boundary of rows 99 and 100: width 2 covers both rows fully,
        // width 1 half of each.
        for (const int row : {99, 100}) {
            const Rgb p = pixel(image, 200, row);
            if (c.wide) {
                EXPECT_TRUE(near(p, c.colour, 6)) << row << p;
            } else {
                // Black at width 1 half covers each row, giving about 50% grey, with a loose
                // tolerance for antialiasing.
                EXPECT_TRUE(near(p, over_white(0, 0, 0, 0.5), 30)) << row << p;
            }
        }
        // Rows 97 and 102 lie outside the line at either width.
        EXPECT_TRUE(near(pixel(image, 200, 97), WHITE, 0));
        EXPECT_TRUE(near(pixel(image, 200, 102), WHITE, 0));
    }
}

TEST_F(RenderGraph, OverlaysDrawTheirSquaresAgainOnTop) {
    auto graph = placed({{100, 100}, {300, 100}}, {{1, 2}});
    RENDER_GL(*graph, 0, 0, 0);
    RENDER_GL(*graph, 1, 0, ARC_STYLE_TREE);
    // Two layers at alpha 0.9 over white.
    const Rgb once = VERTEX_COLOUR;
    // The second layer adds 0.9 of the colour to 0.1 of the first result, rounded: for red, 0.3 *
    // 255 * 0.9 = 68.85 plus 0.1 * 94 gives 78.
    const Rgb twice{static_cast<int>(0.3 * 255 * 0.9 + once.r * 0.1 + 0.5),
                    static_cast<int>(0.3 * 255 * 0.9 + once.g * 0.1 + 0.5),
                    static_cast<int>(0.9 * 255 * 0.9 + once.b * 0.1 + 0.5)};
    EXPECT_TRUE(near(pixel(picture(), 95, 95), twice)) << pixel(picture(), 95, 95);
}

TEST_F(RenderGraph, CorruptGraphsDrawOnlyWhatLiesWithinTheTables) {
    auto graph = placed({{100, 100}, {300, 100}}, {{1, 2}});
    // These entries name slots 0, 151, -7 and 2147483647, and all must be skipped while arc 1
    // still draws.
    graph->Arcs[2] = {0, 1, 1};
    graph->Arcs[3] = {1, 151, 1};
    graph->Arcs[4] = {-7, 2147483647, 1};
    graph->Nb_Arcs = 4;
    RENDER_GL(*graph, 1, 1, 0);
    // (200, 100) is the midpoint of the valid arc.
    EXPECT_TRUE(dark(darkest_near(picture(), 200, 100)));

    // Counts beyond the tables are taken within them. (Degree-relative squares are left out here:
    // the degree count trusts Nb_Arcs, which the graph library keeps within MAX_ARC.)
    graph->Nb_Arcs = 100000;
    // Every count is far past its table.
    graph->Nb_Vertices = 100000;
    Selection_Count = 100000;
    Selected_Vertex = 2147483647;
    RENDER_GL(*graph, 1, 0, 0);

    // Extreme positions, radius and value lengths stay in range and draw without fault.
    graph->Nb_Arcs = 4;
    graph->Nb_Vertices = 2;
    // The radius, coordinates at both ends of the int32_t range and a 5000-character value of '%'
    // characters must not overflow or fault.
    Vertex_Radius = 2147483647;
    graph->Vertices[1].X = -2147483647 - 1;
    graph->Vertices[2].Y = 2147483647;
    graph->Vertices[1].Value = std::string(5000, '%');
    Show_Vertices_Value = 1.0f;
    RENDER_GL(*graph, 1, 1, 0);
    // The only check on these calls is that they return.
    SUCCEED();
}
