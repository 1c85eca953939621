// The start of every canvas frame: a white page with one unit per pixel, the origin at the top-left
// corner and y growing downwards, smooth blended lines. Everything drawn on the canvas assumes it.
#pragma once

#include <cstdint>

#include "view/view.h"

// Whether the canvas procedures (RENDER_GL, the path overlay, the editing marks) send anything to
// OpenGL. The main loop turns it off for a pass whose picture would be the one already on screen:
// the procedures still compute what they return, but draw nothing.
extern bool Canvas_Drawing;

// The view through which the canvas procedures place graph positions (vertices, and so arcs, labels
// and the path); identity unless zoomed or scrolled. Sizes stay in pixels.
extern View Canvas_View;

// Clears to white (colour and depth), sets the viewport to the whole canvas, the pixel projection,
// an identity modelview, smooth shading, nicest line smoothing and source-alpha blending. While a
// capture is on (capture.h) it only starts the captured list over.
void BEGIN_FRAME_GL(int32_t width, int32_t height);

// BEGIN_FRAME_GL's page of width x height canvas units shown through the viewport given (x, y, w,
// h in window pixels, as glViewport takes them): the frame's own state, whatever the capture says.
// A picture's tile (picture_gl.h) shows its part of a larger page this way.
void begin_page_gl(int32_t width, int32_t height, int32_t viewport_x, int32_t viewport_y, int32_t viewport_width,
                   int32_t viewport_height);

// Waits until everything drawn so far is on the canvas (an offscreen canvas has no buffer swap to
// do it; the benchmarks time whole frames with it). Nothing while a capture is on.
void FINISH_FRAME_GL();
