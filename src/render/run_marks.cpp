/*
 * Turns an algorithm step's marks into shapes on the shared canvas shape list, and draws the
 * legend that names them. RENDER_RUN_MARKS_GL walks the graph's arcs and then its vertices, so
 * vertex outlines come later in the list and are drawn over the arc marks. Each mark is built by
 * vertex_mark, arc_mark or loop_mark on top of line, dashed and outline, all in the MARKS layer.
 * RENDER_LEGEND_GL reuses those same mark functions for its samples and then moves the new shapes
 * into the LEGEND layer. Both take the list from canvas_shapes and hand it back with
 * canvas_shapes_done.
 */
#include "render/run_marks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graphlib/editor_state.h"
#include "graphlib/graph.h"
#include "render/capture.h"
#include "render/frame.h"

namespace {

constexpr Rgba ORANGE{0.95f, 0.55f, 0.05f, 0.9f};
constexpr Rgba RED{0.85f, 0.1f, 0.1f, 1.0f};
constexpr Rgba GREY{0.35f, 0.35f, 0.35f, 1.0f};
constexpr Rgba GREEN{0.0f, 0.55f, 0.2f, 1.0f};
constexpr Rgba PURPLE{0.55f, 0.2f, 0.75f, 1.0f};
constexpr Rgba LABEL{1.0f, 1.0f, 1.0f, 0.95f};  // dark glyphs on their own white cells
constexpr float PI = 3.14159265f;

struct Point {
    float X;
    float Y;
};

// Widened to float so the mark geometry below works in the same single-precision coordinates the
// shape list stores.
Point on_canvas(const Vertex& vertex) {
    const CanvasPoint at = graph_to_canvas(Canvas_View, vertex.X, vertex.Y);
    return {static_cast<float>(at.X), static_cast<float>(at.Y)};
}

// One two-point LINES shape per call, so each stroke of a mark carries its own width and colour.
void line(ShapeList& shapes, const Rgba& colour, float width, Point a, Point b) {
    start_shape(shapes, ShapeKind::LINES, ShapeLayer::MARKS, ShapeStyle{colour, false, width});
    add_point(shapes, a.X, a.Y);
    add_point(shapes, b.X, b.Y);
}

// Dashes of `dash` pixels with `gap` between them along a..b.
void dashed(ShapeList& shapes, const Rgba& colour, float width, Point a, Point b, float dash, float gap) {
    // Steps along the unit vector from a in strides of dash + gap and clips the last dash at the
    // end. For example, length 10 with dash 4 and gap 3 gives the pieces 0..4 and 7..10. A zero
    // length returns before any shape is started, so no empty shape is listed and the division
    // never sees zero.
    const float length = std::hypot(b.X - a.X, b.Y - a.Y);
    if (length <= 0.0f) return;
    const float ux = (b.X - a.X) / length, uy = (b.Y - a.Y) / length;
    start_shape(shapes, ShapeKind::LINES, ShapeLayer::MARKS, ShapeStyle{colour, false, width});
    for (float at = 0.0f; at < length; at += dash + gap) {
        const float end = std::min(at + dash, length);
        add_point(shapes, a.X + ux * at, a.Y + uy * at);
        add_point(shapes, a.X + ux * end, a.Y + uy * end);
    }
}

// A square outline of half-side `half` about the point where the vertex's square is drawn (one
// pixel up and left of the vertex), solid or in dashes.
void outline(ShapeList& shapes, const Rgba& colour, float width, Point centre, float half, bool dashes) {
    // The -1 on each coordinate matches the vertex square's one-pixel shift up and left, so the
    // outline stays concentric with that square. The corners go in order around the square, so
    // corner i to corner (i + 1) mod 4 is one side.
    const Point corners[4] = {{centre.X - 1 - half, centre.Y - 1 - half},
                              {centre.X - 1 + half, centre.Y - 1 - half},
                              {centre.X - 1 + half, centre.Y - 1 + half},
                              {centre.X - 1 - half, centre.Y - 1 + half}};
    if (dashes) {
        // Each side is dashed on its own, so the pattern restarts at every corner and each corner
        // begins with a drawn dash.
        for (int32_t side = 0; side < 4; ++side) dashed(shapes, colour, width, corners[side], corners[(side + 1) % 4], 4, 3);
        return;
    }
    start_shape(shapes, ShapeKind::LINE_LOOP, ShapeLayer::MARKS, ShapeStyle{colour, false, width});
    for (const Point& corner : corners) add_point(shapes, corner.X, corner.Y);
}

// Outlines reach 3 to 7 pixels beyond the radius depending on the state. ANSWER's two squares, at
// r+3 and r+7, therefore sit 4 pixels apart. UNSEEN adds nothing.
void vertex_mark(ShapeList& shapes, VertexState state, Point at, float radius) {
    switch (state) {
        case VertexState::UNSEEN: break;
        case VertexState::WAITING: outline(shapes, ORANGE, 2.0f, at, radius + 4, true); break;
        case VertexState::CURRENT: outline(shapes, RED, 3.0f, at, radius + 5, false); break;
        case VertexState::DONE: outline(shapes, GREY, 1.0f, at, radius + 3, false); break;
        case VertexState::ANSWER:
            outline(shapes, GREEN, 2.0f, at, radius + 3, false);
            outline(shapes, GREEN, 2.0f, at, radius + 7, false);
            break;
    }
}

// The mark of an arc from a to b, each style its own line pattern.
void arc_mark(ShapeList& shapes, ArcState state, Point a, Point b) {
    const float length = std::hypot(b.X - a.X, b.Y - a.Y);
    // (nx, ny) is the arc's direction turned a quarter turn and scaled to 3 pixels; an arc running
    // 10 pixels along +x gives (0, 3). ANSWER draws one line offset by it on each side, 6 pixels
    // apart. A zero-length arc gets a zero offset instead of a division by zero.
    const float nx = length > 0 ? -(b.Y - a.Y) / length * 3.0f : 0.0f, ny = length > 0 ? (b.X - a.X) / length * 3.0f : 0.0f;
    const Point middle{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    switch (state) {
        case ArcState::NONE: break;
        case ArcState::EXAMINED: dashed(shapes, GREY, 2.0f, a, b, 2, 4); break;
        case ArcState::TREE: line(shapes, ORANGE, 4.0f, a, b); break;
        case ArcState::BACK: dashed(shapes, PURPLE, 3.0f, a, b, 8, 5); break;
        case ArcState::REJECTED:
            line(shapes, RED, 1.0f, a, b);
            // A 10 by 10 pixel cross on the arc's midpoint, over a thin line, marks a rejected
            // arc.
            line(shapes, RED, 2.0f, {middle.X - 5, middle.Y - 5}, {middle.X + 5, middle.Y + 5});
            line(shapes, RED, 2.0f, {middle.X - 5, middle.Y + 5}, {middle.X + 5, middle.Y - 5});
            break;
        case ArcState::ANSWER:
            line(shapes, GREEN, 2.0f, {a.X + nx, a.Y + ny}, {b.X + nx, b.Y + ny});
            line(shapes, GREEN, 2.0f, {a.X - nx, a.Y - ny}, {b.X - nx, b.Y - ny});
            break;
    }
}

// A loop's mark: the arc's pattern round a circle outside the loop drawn at the vertex's upper left.
void loop_mark(ShapeList& shapes, ArcState state, Point at, float radius) {
    // The centre is that of the self-loop circle of radius 2r up and left of the vertex. The mark
    // runs on a circle 4 pixels wider, so it rings the loop instead of covering it. With radius
    // 10, around is 24 and each of the 16 segments spans about 9.4 pixels.
    const Point centre{at.X - 2 * radius, at.Y - 2 * radius};
    const float around = 2 * radius + 4;
    constexpr int32_t SEGMENTS = 16;
    for (int32_t i = 0; i < SEGMENTS; ++i) {
        const float from = 2 * PI * static_cast<float>(i) / SEGMENTS, to = 2 * PI * static_cast<float>(i + 1) / SEGMENTS;
        // Every other segment only, for the broken patterns.
        if ((state == ArcState::EXAMINED || state == ArcState::BACK) && i % 2 == 1) continue;
        arc_mark(shapes, state == ArcState::EXAMINED || state == ArcState::BACK ? ArcState::TREE : state,
                 {centre.X + around * std::cos(from), centre.Y + around * std::sin(from)},
                 {centre.X + around * std::cos(to), centre.Y + around * std::sin(to)});
    }
}

void label(ShapeList& shapes, float x, float y, const std::string& text) {
    // An empty label adds no shape at all. Coordinates are rounded to the nearest pixel, halves
    // away from zero, because text is placed at whole pixels.
    if (text.empty()) return;
    add_text(shapes, ShapeLayer::MARKS, ShapeStyle{LABEL}, static_cast<int32_t>(std::lround(x)),
             static_cast<int32_t>(std::lround(y)), 0, text);
}

// The legend's top left corner: of the canvas's four corners (6 pixels in), the one whose box holds
// the fewest vertices with their labels.
Point legend_corner(const Graph& graph, float box_w, float box_h, float width, float height) {
    // The corners are listed lower-left, lower-right, upper-right, upper-left, with y growing
    // downward. This order decides which corner wins a tie.
    const Point corners[4] = {{6.0f, height - 6.0f - box_h},
                              {width - 6.0f - box_w, height - 6.0f - box_h},
                              {width - 6.0f - box_w, 6.0f},
                              {6.0f, 6.0f}};
    constexpr float REACH = 30.0f;  // a vertex's square and labels around its centre
    Point best = corners[0];
    int32_t fewest = -1;
    for (const Point& corner : corners) {
        int32_t hidden = 0;
        for (int32_t v = 1; v <= used_vertices(graph); ++v) {
            const Point at = on_canvas(graph.Vertices[v]);
            // A vertex counts when its centre falls inside the box grown by REACH on every side.
            // For example, a 190 by 72 box on a 500-high canvas sits at (6, 422), and a vertex at
            // (20, 450) counts because 450 < 422 + 72 + 30.
            hidden += at.X > corner.X - REACH && at.X < corner.X + box_w + REACH && at.Y > corner.Y - REACH &&
                      at.Y < corner.Y + box_h + REACH;
        }
        // fewest starts at -1, so the first corner is always taken. The strict < keeps the earlier
        // corner on a tie, which makes the lower-left corner win.
        if (fewest < 0 || hidden < fewest) {
            fewest = hidden;
            best = corner;
        }
    }
    return best;
}

}  // namespace

void RENDER_RUN_MARKS_GL(const Graph& graph, const Marks& marks) {
    ShapeList* shapes = canvas_shapes();
    if (shapes == nullptr) return;
    // Outlines are sized from a radius kept within 0..1000.
    const float radius = static_cast<float>(std::clamp(Vertex_Radius, 0, 1000));
    // Mark slots start at 1 and slot 0 is unused, so a mark vector of size n covers slots 1..n-1.
    // An empty vector gives -1 and nothing is drawn. Arcs beyond either the graph's used count or
    // the marks' size are left out.
    const int32_t arcs = std::min<int32_t>(used_arcs(graph), static_cast<int32_t>(marks.Arc.size()) - 1);
    for (int32_t a = 1; a <= arcs; ++a) {
        const Arc& arc = graph.Arcs[a];
        // Arcs whose ends are not in use have no position to read, so they get neither a mark nor
        // a label.
        if (!has_used_ends(graph, arc)) continue;
        const Point from = on_canvas(graph.Vertices[arc.From]), to = on_canvas(graph.Vertices[arc.To]);
        const ArcState state = marks.Arc[static_cast<size_t>(a)];
        if (arc.From == arc.To)
            loop_mark(*shapes, state, from, radius);
        else
            arc_mark(*shapes, state, from, to);
        const std::string& text = marks.Arc_Label[static_cast<size_t>(a)];
        // A loop's label goes at the top-left corner of the square around the loop circle (centre
        // 2r up and left, radius 2r); other arcs label their midpoint. The +4 and -16 then move
        // the label right of and above that point.
        const Point middle = arc.From == arc.To ? Point{from.X - 4 * radius, from.Y - 4 * radius}
                                                : Point{(from.X + to.X) / 2, (from.Y + to.Y) / 2};
        label(*shapes, middle.X + 4, middle.Y - 16, text);
    }
    const int32_t vertices = std::min<int32_t>(used_vertices(graph), static_cast<int32_t>(marks.Vertex.size()) - 1);
    for (int32_t v = 1; v <= vertices; ++v) {
        const Point at = on_canvas(graph.Vertices[v]);
        vertex_mark(*shapes, marks.Vertex[static_cast<size_t>(v)], at, radius);
        // Vertex labels start 8 pixels right of the radius and 6 pixels above the centre.
        label(*shapes, at.X + radius + 8, at.Y - 6, marks.Vertex_Label[static_cast<size_t>(v)]);
    }
    canvas_shapes_done();
}

LegendEntries legend_entries(const AlgorithmRun& run) {
    LegendEntries entries;
    for (const Step& step : run.Steps) {
        // Flags every state that appears in any step, whichever step it is.
        for (const VertexState state : step.State.Vertex) entries.Vertex[static_cast<int>(state)] = true;
        for (const ArcState state : step.State.Arc) entries.Arc[static_cast<int>(state)] = true;
    }
    // UNSEEN and NONE draw nothing, so they are cleared even when they appear and never get a row.
    entries.Vertex[static_cast<int>(VertexState::UNSEEN)] = false;
    entries.Arc[static_cast<int>(ArcState::NONE)] = false;
    return entries;
}

void RENDER_LEGEND_GL(const Graph& graph, const LegendEntries& entries, int32_t width, int32_t height) {
    static const char* const VERTEX_NAMES[VERTEX_STATES] = {"", "waiting", "current", "done", "answer"};
    static const char* const ARC_NAMES[ARC_STATES] = {"", "arc examined", "tree arc", "back arc", "arc rejected",
                                                      "answer arc"};
    struct Row {
        bool Vertex;
        int State;
    };
    std::vector<Row> rows;
    // Rows list vertex states first and then arc states, each in enum order; the state number also
    // indexes the name tables.
    for (int state = 0; state < VERTEX_STATES; ++state)
        if (entries.Vertex[state]) rows.push_back({true, state});
    for (int state = 0; state < ARC_STATES; ++state)
        if (entries.Arc[state]) rows.push_back({false, state});
    // With nothing to name or no canvas area, this returns before the shape list is taken.
    if (rows.empty() || width < 1 || height < 1) return;
    ShapeList* shapes = canvas_shapes();
    if (shapes == nullptr) return;

    constexpr float ROW = 20.0f, SAMPLE = 34.0f, PAD = 6.0f;
    // The text column is 12 characters at glyph set 0's 12-pixel advance, enough for the longest
    // name, "arc rejected". So box_w = 34 + 144 + 12 = 190, and three rows give box_h = 60 + 12 =
    // 72.
    const float box_w = SAMPLE + 12.0f * 12 + 2 * PAD, box_h = ROW * static_cast<float>(rows.size()) + 2 * PAD;
    const auto [left, top] = legend_corner(graph, box_w, box_h, static_cast<float>(width), static_cast<float>(height));
    // The white background comes first and then its grey frame, so the samples listed after them
    // draw over both.
    start_shape(*shapes, ShapeKind::QUAD, ShapeLayer::LEGEND, ShapeStyle{Rgba{1.0f, 1.0f, 1.0f, 0.9f}});
    add_point(*shapes, left, top);
    add_point(*shapes, left, top + box_h);
    add_point(*shapes, left + box_w, top + box_h);
    add_point(*shapes, left + box_w, top);
    start_shape(*shapes, ShapeKind::LINE_LOOP, ShapeLayer::LEGEND, ShapeStyle{GREY, false, 1.0f});
    add_point(*shapes, left, top);
    add_point(*shapes, left + box_w, top);
    add_point(*shapes, left + box_w, top + box_h);
    add_point(*shapes, left, top + box_h);

    // The samples are drawn as the marks are, then moved to the legend's layer.
    const size_t first_sample = shapes->Shapes.size();
    for (size_t r = 0; r < rows.size(); ++r) {
        const float middle = top + PAD + ROW * static_cast<float>(r) + ROW / 2;
        // Vertex samples use radius 3 at the centre of the sample column; the +1 offsets the
        // outline's one-pixel shift up so the sample centres on its row. Arc samples run 28 pixels
        // across the column and leave 6 pixels before the name.
        if (rows[r].Vertex)
            vertex_mark(*shapes, static_cast<VertexState>(rows[r].State), {left + PAD + SAMPLE / 2, middle + 1}, 3.0f);
        else
            arc_mark(*shapes, static_cast<ArcState>(rows[r].State), {left + PAD, middle}, {left + PAD + SAMPLE - 6, middle});
        // Names go straight to LEGEND. Both coordinates are truncated rather than rounded to whole
        // pixels.
        add_text(*shapes, ShapeLayer::LEGEND, ShapeStyle{LABEL}, static_cast<int32_t>(left + PAD + SAMPLE),
                 static_cast<int32_t>(middle - 7), 0,
                 rows[r].Vertex ? VERTEX_NAMES[rows[r].State] : ARC_NAMES[rows[r].State]);
    }
    // Every shape since first_sample, text included, ends in LEGEND, so the SVG picture groups the
    // samples with their box instead of with the step's marks.
    for (size_t s = first_sample; s < shapes->Shapes.size(); ++s) shapes->Shapes[s].Layer = ShapeLayer::LEGEND;
    canvas_shapes_done();
}
