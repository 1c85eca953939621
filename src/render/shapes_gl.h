// The OpenGL back end of the shape list: draws a list on the current frame exactly as the canvas
// procedures always drew, in batches (batch.h). Sends nothing when Canvas_Drawing is off.
#pragma once

#include "render/shapes.h"

void DRAW_SHAPES_GL(const ShapeList& list);
