// What the canvas shows, as one list of shapes in drawing order: the canvas procedures (RENDER_GL,
// the path overlay, the editing marks) append to it, and two back ends read it: OpenGL draws it on
// the canvas (shapes_gl.h), and an SVG picture is written from it (svg_document.h). So the drawing
// rules live in one place. Positions are canvas pixels, the view already applied.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Red, green, blue and alpha between 0 and 1, as OpenGL takes them.
struct Rgba {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 1.0f;
};

enum class ShapeKind : uint8_t {
    LINES,      // separate segments, two points each
    QUAD,       // a filled axis-aligned rectangle, its four corners in drawing order
    TEXT,       // a run of glyphs
    LINE_LOOP,  // a closed outline through its points
};

// Which drawing a shape belongs to; the SVG picture groups shapes by it. The first four follow the
// arc styles' numbers (render_graph.h).
enum class ShapeLayer : uint8_t { GRAPH, BLUE, TREE, CLOSURE, PATH, BAND, GUIDE, MARKS, LEGEND };

struct ShapeStyle {
    Rgba Colour;
    // Drawn in the colour that the drawing before it left, as an arc style other than the known
    // four does on screen.
    bool Keeps_Colour = false;
    float Width = 0.0f;  // line width of LINES and LINE_LOOP; 0 keeps the current width
};

struct ShapePoint {
    float X = 0.0f;
    float Y = 0.0f;
};

struct Shape {
    ShapeKind Kind = ShapeKind::LINES;
    ShapeLayer Layer = ShapeLayer::GRAPH;
    ShapeStyle Style;
    int32_t First = 0;  // the first point in Points, or for TEXT the first byte in Text
    int32_t Count = 0;  // points, or bytes
    int32_t X = 0;      // TEXT: the first glyph's top-left corner
    int32_t Y = 0;
    int32_t Set = 0;    // TEXT: glyph set 0 (12.8-pixel glyphs, 12-pixel advance) or 1 (16, 15)
};

struct ShapeList {
    std::vector<Shape> Shapes;
    std::vector<ShapePoint> Points;
    std::string Text;
};

// Longest text run: longer texts are cut to their first this many bytes, as the canvas font draws.
constexpr size_t SHAPE_TEXT_CAPACITY = 256;

// Empties the list, keeping its storage for the next frame.
void clear_shapes(ShapeList& list);

// Starts a LINES, QUAD or LINE_LOOP shape; the points added next belong to it.
void start_shape(ShapeList& list, ShapeKind kind, ShapeLayer layer, const ShapeStyle& style);
void add_point(ShapeList& list, float x, float y);

// A text run with its first glyph's top-left corner at (x, y). An empty run draws nothing, but it
// still leaves its colour for a shape that keeps the colour, as on screen.
void add_text(ShapeList& list, ShapeLayer layer, const ShapeStyle& style, int32_t x, int32_t y, int32_t set,
              std::string_view text);

// The bytes of a text run.
std::string_view shape_text(const ShapeList& list, const Shape& shape);
