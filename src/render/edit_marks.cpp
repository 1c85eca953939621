#include "render/edit_marks.h"

#include <GL/gl.h>

#include "render/frame.h"

void DRAW_RUBBER_BAND_GL(int32_t band_x, int32_t band_y, int32_t mouse_x, int32_t mouse_y) {
    if (!Canvas_Drawing) return;
    const int32_t corners[4][2] = {
        {band_x, band_y}, {mouse_x, band_y}, {mouse_x, mouse_y}, {band_x, mouse_y}};
    glLoadIdentity();
    glLineWidth(1.0f);
    glColor4f(0.9f, 0.9f, 1.0f, 0.3f);
    glBegin(GL_QUADS);
    for (const auto& corner : corners) glVertex2i(corner[0], corner[1]);
    glEnd();
    glColor4f(0.0f, 0.2f, 1.0f, 1.0f);
    glBegin(GL_LINES);
    for (int32_t side = 0; side < 4; ++side) {
        const auto& from = corners[side];
        const auto& to = corners[(side + 1) % 4];
        glVertex2i(from[0], from[1]);
        glVertex2i(to[0], to[1]);
    }
    glEnd();
}

void DRAW_GUIDE_LINE_GL(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!Canvas_Drawing) return;
    glLoadIdentity();
    glColor4f(0.5f, 0.5f, 0.5f, 0.2f);
    glBegin(GL_LINES);
    glVertex2i(x1, y1);
    glVertex2i(x2, y2);
    glEnd();
}
