// The OpenGL back end of the shape list: draws a list on the current frame exactly as the canvas
// procedures always drew, in batches (batch.h). Sends nothing when Canvas_Drawing is off.
#pragma once

#include "render/shapes.h"

void DRAW_SHAPES_GL(const ShapeList& list);

// DRAW_SHAPES_GL whatever Canvas_Drawing says, every line width multiplied by line_scale: a picture
// drawn at twice the canvas size draws its lines twice as wide (picture_gl.h).
void draw_shapes_gl(const ShapeList& list, float line_scale);
