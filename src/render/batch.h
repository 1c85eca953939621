// Sending primitives to OpenGL in as few begin/end pairs as the picture allows. Under software
// OpenGL every begin/end pair and every matrix change costs far more than the pixels it draws, so
// consecutive primitives of the same kind share one pair, and all positions are given in canvas
// pixels with the modelview left at the identity. Only a change of primitive kind, texturing or line
// width ends a pair, so everything is still drawn in the same order, and the picture is the same.
#pragma once

#include <cstdint>

enum class BatchKind { NONE, LINES, QUADS, TEXT_QUADS, LINE_LOOP };

// Before the first primitive of a drawing: the modelview becomes the identity and the line width
// currently set is noted.
void batch_open();

// Continues the open pair when it is of this kind (a line loop always starts its own), otherwise
// ends it and begins one.
void batch_start(BatchKind kind);

// Sets the line width, ending the open pair first when the width changes.
void batch_line_width(float width);

// Ends the open pair: before any other change of OpenGL state.
void batch_close();

// At the end of a drawing: ends the open pair and leaves texturing off, as every drawing does.
void batch_done();
