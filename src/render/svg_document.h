// The SVG back end of the shape list: a picture of what the canvas shows, written from the same
// shapes that OpenGL draws.
#pragma once

#include <cstdint>
#include <string>

#include "render/shapes.h"

// A whole SVG document of width x height pixels: the white page as a rect, then the shapes in
// drawing order, grouped by layer (<g class="graph">, "tree", "closure", "path", ...): squares as
// rect, segments as line, loops as path, text runs as text in a monospace family. Colours and
// opacities are the canvas's own. Labels keep their UTF-8 characters; other bytes read as Latin-1,
// and control bytes, which have no glyph, are left out, so any value gives a well-formed document.
// At scale 2 the document is twice as wide and high and its view box the canvas's: the same picture
// twice as large, line widths included.
std::string SVG_DOCUMENT(const ShapeList& shapes, int32_t width, int32_t height, int32_t scale = 1);
