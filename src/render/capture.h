// Where the canvas procedures send their shapes: to OpenGL, or into a captured list.
//
// Between begin_capture() and end_capture(), RENDER_GL, the path overlay and the editing marks send
// nothing to OpenGL: their shapes go to a list that end_capture hands over, for a picture written
// from it (an SVG document). BEGIN_FRAME_GL starts the list over, as a frame starts on a white page.
// A capture takes the shapes whatever Canvas_Drawing says.
#pragma once

#include "render/shapes.h"

void begin_capture();
void end_capture(ShapeList& shapes);
bool capturing();

// For the canvas procedures: the list to append one drawing to (the capture, or a scratch list), or
// null when there is nowhere to draw (Canvas_Drawing off and no capture).
ShapeList* canvas_shapes();

// After one drawing's shapes are appended: outside a capture, the scratch list is drawn with OpenGL
// and emptied.
void canvas_shapes_done();
