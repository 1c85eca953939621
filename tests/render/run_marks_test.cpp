// The player's marks: each state its own colour and its own line pattern (solid, dashed, dotted,
// doubled), so that they read in grey print too; labels beside the vertices; the legend in the
// lower left corner naming the marks a run uses.
#include "canvas.h"
#include "render/run_marks.h"
#include "support/graph_builder.h"

namespace {

const Rgb ORANGE = over_white(0.95, 0.55, 0.05, 0.9);
const Rgb RED = over_white(0.85, 0.1, 0.1, 1.0);
const Rgb GREEN = over_white(0.0, 0.55, 0.2, 1.0);
const Rgb PURPLE = over_white(0.55, 0.2, 0.75, 1.0);

// 1 (100, 100), 2 (300, 100), 3 (300, 250), 4 (100, 250); arcs 1-2, 2-3, 3-4, 4-1.
std::unique_ptr<Graph> square() {
    auto graph = build_graph(4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
    const int32_t at[5][2] = {{0, 0}, {100, 100}, {300, 100}, {300, 250}, {100, 250}};
    for (int32_t v = 1; v <= 4; ++v) {
        graph->Vertices[v].X = at[v][0];
        graph->Vertices[v].Y = at[v][1];
    }
    return graph;
}

Marks marks_of(const Graph& graph) {
    std::vector<Step> steps;
    Recorder record(graph, steps);
    return record.Now;
}

// How many of the pixels along a row (or column) are near a colour.
int count_along(const Image& image, int x0, int y0, int dx, int dy, int length, const Rgb& colour) {
    int count = 0;
    for (int i = 0; i < length; ++i) count += near(pixel(image, x0 + dx * i, y0 + dy * i), colour, 40) ? 1 : 0;
    return count;
}

using RunMarks = Canvas;

}  // namespace

TEST_F(RunMarks, EachArcStateHasItsOwnPattern) {
    auto graph = square();
    Marks marks = marks_of(*graph);
    marks.Arc[1] = ArcState::TREE;      // 1-2, along y = 100
    marks.Arc[2] = ArcState::ANSWER;    // 2-3, along x = 300
    marks.Arc[3] = ArcState::BACK;      // 3-4, along y = 250
    marks.Arc[4] = ArcState::EXAMINED;  // 4-1, along x = 100
    RENDER_RUN_MARKS_GL(*graph, marks);
    const Image image = picture();
    // Solid: the whole stretch between the vertices.
    EXPECT_EQ(count_along(image, 140, 100, 1, 0, 120, ORANGE), 120);
    // Doubled: two lines 3 pixels either side, nothing on the arc itself.
    EXPECT_GT(count_along(image, 303, 130, 0, 1, 90, GREEN), 85);
    EXPECT_GT(count_along(image, 297, 130, 0, 1, 90, GREEN), 85);
    EXPECT_EQ(count_along(image, 300, 130, 0, 1, 90, GREEN), 0);
    // Dashed: long dashes and gaps; dotted: short dots, more gap than line.
    const int dashes = count_along(image, 140, 250, 1, 0, 120, PURPLE);
    EXPECT_GT(dashes, 50);
    EXPECT_LT(dashes, 100);
    int dark = 0;
    for (int y = 130; y < 220; ++y) dark += brightness(pixel(image, 100, y)) < 600 ? 1 : 0;
    EXPECT_GT(dark, 15);
    EXPECT_LT(dark, 60);
}

TEST_F(RunMarks, EachVertexStateHasItsOwnOutlineAndLabelsStandBeside) {
    auto graph = square();
    Marks marks = marks_of(*graph);
    marks.Vertex[1] = VertexState::WAITING;
    marks.Vertex[2] = VertexState::CURRENT;
    marks.Vertex[4] = VertexState::ANSWER;
    marks.Vertex_Label[3] = "38";
    RENDER_RUN_MARKS_GL(*graph, marks);
    const Image image = picture();
    // Each square is drawn one pixel up and left of its vertex; the outlines stand around it.
    // Waiting: a dashed ring 12 pixels out; current: a solid ring 13 out; answer: two rings, 11 and 15.
    const int waiting = count_along(image, 99 - 12, 99 - 12, 1, 0, 25, ORANGE);
    EXPECT_GT(waiting, 8);
    EXPECT_LT(waiting, 22);
    EXPECT_GT(count_along(image, 299 - 13, 99 - 13, 1, 0, 27, RED), 24);
    EXPECT_GT(count_along(image, 99 - 11, 249 - 11, 1, 0, 22, GREEN), 18);
    EXPECT_GT(count_along(image, 99 - 15, 249 - 15, 1, 0, 30, GREEN), 26);
    EXPECT_EQ(count_along(image, 99 - 13, 249 - 13, 1, 0, 26, GREEN), 0);
    // Nothing around a vertex without a state; its label to its right.
    EXPECT_EQ(count_along(image, 299 - 13, 249 - 13, 1, 0, 27, RED), 0);
    EXPECT_LT(brightness(darkest_near(image, 300 + 8 + 16, 250 - 6 + 6, 6)), 600);
    EXPECT_EQ(brightness(darkest_near(image, 100 + 8 + 16, 100 - 6 + 6, 6)), 765);
}

TEST_F(RunMarks, TheLegendNamesOnlyTheStatesTheRunUses) {
    auto graph = square();
    AlgorithmRun run;
    Recorder record(*graph, run.Steps);
    record.vertex(1, VertexState::WAITING);
    record.step("one");
    record.arc(2, ArcState::TREE);
    record.vertex(1, VertexState::DONE);
    record.step("two");
    const LegendEntries entries = legend_entries(run);
    EXPECT_TRUE(entries.Vertex[static_cast<int>(VertexState::WAITING)]);
    EXPECT_TRUE(entries.Vertex[static_cast<int>(VertexState::DONE)]);
    EXPECT_FALSE(entries.Vertex[static_cast<int>(VertexState::CURRENT)]);
    EXPECT_FALSE(entries.Vertex[static_cast<int>(VertexState::UNSEEN)]);
    EXPECT_TRUE(entries.Arc[static_cast<int>(ArcState::TREE)]);
    EXPECT_FALSE(entries.Arc[static_cast<int>(ArcState::NONE)]);

    RENDER_LEGEND_GL(*graph, entries, CANVAS_W, CANVAS_H);
    const Image image = picture();
    // Three rows of 20 pixels and a margin of 6 inside a box whose border stands 6 pixels from the
    // corner: its top 78 pixels above the bottom edge.
    const int top = CANVAS_H - 6 - (3 * 20 + 12);
    EXPECT_LT(brightness(darkest_near(image, 60, top, 1)), 700);
    EXPECT_EQ(brightness(darkest_near(image, 60, top - 6, 2)), 765);
    // The third row's sample: the tree arc's solid orange.
    EXPECT_GT(count_along(image, 14, top + 6 + 50, 1, 0, 24, ORANGE), 20);
    // Nothing else on the canvas.
    EXPECT_EQ(brightness(darkest_near(image, 300, 100, 20)), 765);

    // A vertex in that corner sends the legend to the next corner free: the lower right one.
    auto cornered = build_graph(1, {});
    cornered->Vertices[1].X = 30;
    cornered->Vertices[1].Y = CANVAS_H - 30;
    BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
    RENDER_LEGEND_GL(*cornered, entries, CANVAS_W, CANVAS_H);
    const Image moved = picture();
    EXPECT_EQ(brightness(darkest_near(moved, 60, top, 2)), 765);
    EXPECT_LT(brightness(darkest_near(moved, CANVAS_W - 60, top, 1)), 700);
}
