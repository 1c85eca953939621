// A picture of what the canvas shows, at its size or twice it, drawn from a list of shapes tile by
// tile in whatever OpenGL drawable is current (the editor's canvas back buffer, or an offscreen
// buffer) and read back into one image. The editor and orvane-tool both make their PNG pictures
// here, so the same shapes give the same picture.
#pragma once

#include <cstdint>

#include "platform/image.h"
#include "render/shapes.h"

// Largest side of a picture, in pixels (at most the OpenGL viewport's largest side, too).
constexpr int32_t PICTURE_MAX_SIDE = 16384;

// Draws shapes (captured from a frame of width x height canvas pixels, capture.h) into picture, of
// width*scale x height*scale pixels, row 0 at the top. Scale 2 doubles everything: positions,
// squares, glyphs (the glyph texture magnified), loops, barbs and line widths. Each tile of
// tile_width x tile_height pixels is drawn in the drawable's lower-left corner and read back, so the
// drawable must be at least that large. Every tile starts from the same state (black, line width
// 1, as an SVG picture starts), whatever Canvas_Drawing says. OpenGL state is left as it was; the
// drawable holds the last tile, so it needs a whole frame drawn before it is shown.
// False, with picture untouched, for a scale other than 1 or 2, a size below 1 or a picture side
// above PICTURE_MAX_SIDE or the viewport's limit.
bool DRAW_PICTURE_GL(const ShapeList& shapes, int32_t width, int32_t height, int32_t scale, int32_t tile_width,
                     int32_t tile_height, Image& picture);
