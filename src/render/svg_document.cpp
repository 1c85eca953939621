#include "render/svg_document.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "core/utf8_text.h"

namespace {

const char* const LAYER_NAMES[] = {"graph", "blue", "tree", "closure", "path", "band", "guide", "marks", "legend"};

// Each glyph set's advance in pixels (render/font.h), and the font size and baseline (below the top
// of the glyph cell) that fit its 12.8- or 16-pixel cells: four fifths of the cell.
constexpr double ADVANCE[2] = {12.0, 15.0};
constexpr double FONT_SIZE[2] = {10.24, 12.8};
// The glyph image has dark glyphs on white: the run's colour multiplies black, so only its alpha shows.
constexpr Rgba INK{0.0f, 0.0f, 0.0f, 1.0f};

// What OpenGL holds between shapes: a shape that keeps the colour or the width takes it from here.
struct PenState {
    Rgba Colour;
    float Width = 1.0f;
};

void append_number(std::string& out, double value, int precision) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    out.append(buffer, result.ptr);
}

// A canvas position: every digit of its single-precision value.
void append_position(std::string& out, float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void append_attribute(std::string& out, const char* name, float value) {
    out += ' ';
    out += name;
    out += "=\"";
    append_position(out, value);
    out += '"';
}

void append_size(std::string& out, const char* name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    append_number(out, value, 10);
    out += '"';
}

// Paint as rgb() in percent and an opacity, both exactly the components the canvas is given.
void append_paint(std::string& out, const char* paint, const Rgba& colour) {
    out += ' ';
    out += paint;
    out += "=\"rgb(";
    append_number(out, 100.0 * colour.R, 6);
    out += "%,";
    append_number(out, 100.0 * colour.G, 6);
    out += "%,";
    append_number(out, 100.0 * colour.B, 6);
    out += "%)\" ";
    out += paint;
    out += "-opacity=\"";
    append_number(out, colour.A, 6);
    out += '"';
}

void append_stroke(std::string& out, const PenState& pen) {
    append_paint(out, "stroke", pen.Colour);
    append_attribute(out, "stroke-width", pen.Width);
}

void append_escaped(std::string& out, char c) {
    switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
    }
}

// The label's characters as XML text; returns how many there are. U+FFFE and U+FFFF are UTF-8 but
// no XML characters: they become U+FFFD.
int32_t append_label(std::string& out, std::string_view bytes) {
    int32_t characters = 0;
    for (size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const size_t length = utf8_length(bytes, i);
        if (byte < 0x20) {
            i += 1;  // no glyph on the canvas either
            continue;
        }
        ++characters;
        if (length == 0) {
            append_code_point(out, byte);  // Latin-1
            i += 1;
        } else if (length == 1) {
            append_escaped(out, bytes[i]);
            i += 1;
        } else {
            const std::string_view sequence = bytes.substr(i, length);
            if (sequence == "\xef\xbf\xbe" || sequence == "\xef\xbf\xbf")
                append_code_point(out, 0xfffd);
            else
                out.append(sequence);
            i += length;
        }
    }
    return characters;
}

void write_lines(std::string& out, const ShapeList& list, const Shape& shape, const PenState& pen) {
    const ShapePoint* p = list.Points.data() + shape.First;
    for (int32_t i = 0; i + 1 < shape.Count; i += 2) {
        out += "<line";
        append_attribute(out, "x1", p[i].X);
        append_attribute(out, "y1", p[i].Y);
        append_attribute(out, "x2", p[i + 1].X);
        append_attribute(out, "y2", p[i + 1].Y);
        append_stroke(out, pen);
        out += "/>\n";
    }
}

void write_loop(std::string& out, const ShapeList& list, const Shape& shape, const PenState& pen) {
    if (shape.Count == 0) return;
    const ShapePoint* p = list.Points.data() + shape.First;
    out += "<path d=\"";
    for (int32_t i = 0; i < shape.Count; ++i) {
        out += i == 0 ? "M" : " L";
        append_position(out, p[i].X);
        out += ' ';
        append_position(out, p[i].Y);
    }
    out += " Z\" fill=\"none\"";
    append_stroke(out, pen);
    out += "/>\n";
}

// Every quad on the canvas is an axis-aligned rectangle: its corners' bounds.
void write_quad(std::string& out, const ShapeList& list, const Shape& shape, const PenState& pen) {
    if (shape.Count == 0) return;
    const ShapePoint* p = list.Points.data() + shape.First;
    float left = p[0].X, right = p[0].X, top = p[0].Y, bottom = p[0].Y;
    for (int32_t i = 1; i < shape.Count; ++i) {
        left = std::min(left, p[i].X);
        right = std::max(right, p[i].X);
        top = std::min(top, p[i].Y);
        bottom = std::max(bottom, p[i].Y);
    }
    out += "<rect";
    append_attribute(out, "x", left);
    append_attribute(out, "y", top);
    append_attribute(out, "width", right - left);
    append_attribute(out, "height", bottom - top);
    append_paint(out, "fill", pen.Colour);
    out += "/>\n";
}

void write_text(std::string& out, const ShapeList& list, const Shape& shape, const PenState& pen) {
    std::string label;
    const int32_t characters = append_label(label, shape_text(list, shape));
    if (characters == 0) return;
    const int set = shape.Set == 1 ? 1 : 0;
    out += "<text";
    append_size(out, "x", shape.X);
    append_size(out, "y", shape.Y + FONT_SIZE[set]);
    out += " font-family=\"monospace\"";
    append_size(out, "font-size", FONT_SIZE[set]);
    append_size(out, "textLength", ADVANCE[set] * characters);
    out += " lengthAdjust=\"spacingAndGlyphs\"";
    append_paint(out, "fill", Rgba{INK.R * pen.Colour.R, INK.G * pen.Colour.G, INK.B * pen.Colour.B, pen.Colour.A});
    out += '>';
    out += label;
    out += "</text>\n";
}

void write_shape(std::string& out, const ShapeList& list, const Shape& shape, PenState& pen) {
    if (!shape.Style.Keeps_Colour) pen.Colour = shape.Style.Colour;
    if (shape.Style.Width > 0.0f && (shape.Kind == ShapeKind::LINES || shape.Kind == ShapeKind::LINE_LOOP))
        pen.Width = shape.Style.Width;
    switch (shape.Kind) {
        case ShapeKind::LINES: write_lines(out, list, shape, pen); break;
        case ShapeKind::LINE_LOOP: write_loop(out, list, shape, pen); break;
        case ShapeKind::QUAD: write_quad(out, list, shape, pen); break;
        case ShapeKind::TEXT: write_text(out, list, shape, pen); break;
    }
}

}  // namespace

std::string SVG_DOCUMENT(const ShapeList& shapes, int32_t width, int32_t height, int32_t scale) {
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    const float size = scale == 2 ? 2.0f : 1.0f;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
    append_attribute(out, "width", w * size);
    append_attribute(out, "height", h * size);
    out += " viewBox=\"0 0 ";
    append_position(out, w);
    out += ' ';
    append_position(out, h);
    // Labels keep their blanks, as the canvas draws them.
    out += "\" xml:space=\"preserve\">\n<rect x=\"0\" y=\"0\"";
    append_attribute(out, "width", w);
    append_attribute(out, "height", h);
    append_paint(out, "fill", Rgba{1.0f, 1.0f, 1.0f, 1.0f});
    out += "/>\n";

    PenState pen;
    const Shape* group = nullptr;  // the first shape of the open group
    for (const Shape& shape : shapes.Shapes) {
        if (group == nullptr || group->Layer != shape.Layer) {
            if (group != nullptr) out += "</g>\n";
            out += "<g class=\"";
            const auto layer = static_cast<size_t>(shape.Layer);
            out += layer < std::size(LAYER_NAMES) ? LAYER_NAMES[layer] : "graph";
            out += "\">\n";
            group = &shape;
        }
        write_shape(out, shapes, shape, pen);
    }
    if (group != nullptr) out += "</g>\n";
    out += "</svg>\n";
    return out;
}
