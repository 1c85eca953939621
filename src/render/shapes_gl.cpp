#include "render/shapes_gl.h"

#include <GL/gl.h>

#include "render/batch.h"
#include "render/font.h"
#include "render/frame.h"

namespace {

// The white texel of the glyph texture, when it has one: a quad drawn with it looks untextured and
// shares its begin/end pair with the text around it.
struct WhiteTexel {
    bool Found = false;
    float S = 0.0f;
    float T = 0.0f;
};

void set_colour(const ShapeStyle& style) {
    if (!style.Keeps_Colour) glColor4f(style.Colour.R, style.Colour.G, style.Colour.B, style.Colour.A);
}

void draw_points(const ShapeList& list, const Shape& shape) {
    const ShapePoint* point = list.Points.data() + shape.First;
    for (int32_t i = 0; i < shape.Count; ++i) glVertex2f(point[i].X, point[i].Y);
}

void draw_shape(const ShapeList& list, const Shape& shape, const WhiteTexel& white, float line_scale) {
    switch (shape.Kind) {
        case ShapeKind::LINES:
        case ShapeKind::LINE_LOOP:
            if (shape.Style.Width > 0.0f) batch_line_width(shape.Style.Width * line_scale);
            batch_start(shape.Kind == ShapeKind::LINES ? BatchKind::LINES : BatchKind::LINE_LOOP);
            set_colour(shape.Style);
            draw_points(list, shape);
            break;
        case ShapeKind::QUAD:
            if (white.Found) {
                batch_start(BatchKind::TEXT_QUADS);
                glTexCoord2f(white.S, white.T);
            } else {
                batch_start(BatchKind::QUADS);
            }
            set_colour(shape.Style);
            draw_points(list, shape);
            break;
        case ShapeKind::TEXT:
            // An empty run only sets its colour, inside whatever pair is open.
            if (shape.Count > 0) batch_start(BatchKind::TEXT_QUADS);
            set_colour(shape.Style);
            GLPRINT_QUADS(shape.X, shape.Y, shape.Set, shape_text(list, shape));
            break;
    }
}

}  // namespace

void DRAW_SHAPES_GL(const ShapeList& list) {
    if (Canvas_Drawing) draw_shapes_gl(list, 1.0f);
}

void draw_shapes_gl(const ShapeList& list, float line_scale) {
    batch_open();
    glBindTexture(GL_TEXTURE_2D, Font_Texture);
    WhiteTexel white;
    white.Found = font_white_texel(white.S, white.T);
    for (const Shape& shape : list.Shapes) draw_shape(list, shape, white, line_scale);
    batch_done();
}
