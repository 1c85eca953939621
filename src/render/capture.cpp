#include "render/capture.h"

#include <utility>

#include "render/frame.h"
#include "render/shapes_gl.h"

namespace {

bool Capturing = false;
ShapeList Captured;
// Reused every drawing, so that a frame allocates nothing once the lists have grown.
ShapeList Scratch;

}  // namespace

void begin_capture() {
    clear_shapes(Captured);
    Capturing = true;
}

void end_capture(ShapeList& shapes) {
    std::swap(shapes, Captured);
    clear_shapes(Captured);
    Capturing = false;
}

bool capturing() { return Capturing; }

ShapeList* canvas_shapes() {
    if (Capturing) return &Captured;
    return Canvas_Drawing ? &Scratch : nullptr;
}

void canvas_shapes_done() {
    if (Capturing) return;
    DRAW_SHAPES_GL(Scratch);
    clear_shapes(Scratch);
}
