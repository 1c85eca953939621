/*
 * Each frame starts here. BEGIN_FRAME_GL either restarts the capture or passes the clamped canvas
 * size to begin_page_gl, which holds all of the frame's GL state. FINISH_FRAME_GL blocks only when
 * no capture is on.
 */
#include "render/frame.h"

#include <algorithm>

#include <GL/gl.h>

#include "render/capture.h"

bool Canvas_Drawing = true;
View Canvas_View;

void BEGIN_FRAME_GL(int32_t width, int32_t height) {
    if (capturing()) {
        begin_capture();  // empties the list
        return;
    }
    // A zero-sized canvas (minimised window) still gets a valid projection.
    const int32_t w = std::max(width, 1);
    const int32_t h = std::max(height, 1);
    begin_page_gl(w, h, 0, 0, w, h);
}

void begin_page_gl(int32_t width, int32_t height, int32_t viewport_x, int32_t viewport_y, int32_t viewport_width,
                   int32_t viewport_height) {
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glMatrixMode(GL_PROJECTION);
    glViewport(viewport_x, viewport_y, viewport_width, viewport_height);
    glLoadIdentity();
    // Bottom and top are swapped, so y = 0 falls on the viewport's top edge and y = height on its
    // bottom.
    glOrtho(0.0, width, height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glShadeModel(GL_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
}

void FINISH_FRAME_GL() {
    if (!capturing()) glFinish();
}
