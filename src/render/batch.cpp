/*
 * Keeps one begin/end pair open across calls, using file-level state for the open primitive kind,
 * whether texturing is on and the last line width. A change of kind, texturing or width closes the
 * pair first, because OpenGL allows none of those changes between glBegin and glEnd.
 */
#include "render/batch.h"

#include <GL/gl.h>

namespace {

BatchKind Open_Kind = BatchKind::NONE;
bool Texturing = false;
float Line_Width = 1.0f;

GLenum primitive(BatchKind kind) {
    switch (kind) {
        case BatchKind::LINES: return GL_LINES;
        case BatchKind::LINE_LOOP: return GL_LINE_LOOP;
        default: return GL_QUADS;
    }
}

}  // namespace

void batch_open() {
    batch_close();
    glLoadIdentity();
    glGetFloatv(GL_LINE_WIDTH, &Line_Width);
    Texturing = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
}

void batch_start(BatchKind kind) {
    // Line loops are never merged, since two loops in one pair would join into a single outline.
    if (kind == Open_Kind && kind != BatchKind::LINE_LOOP) return;
    batch_close();
    const bool textured = kind == BatchKind::TEXT_QUADS;
    if (textured != Texturing) {
        if (textured)
            glEnable(GL_TEXTURE_2D);
        else
            glDisable(GL_TEXTURE_2D);
        Texturing = textured;
    }
    glBegin(primitive(kind));
    Open_Kind = kind;
}

void batch_line_width(float width) {
    if (width == Line_Width) return;
    batch_close();
    glLineWidth(width);
    Line_Width = width;
}

void batch_close() {
    if (Open_Kind == BatchKind::NONE) return;
    glEnd();
    Open_Kind = BatchKind::NONE;
}

void batch_done() {
    batch_close();
    if (Texturing) glDisable(GL_TEXTURE_2D);
    Texturing = false;
}
