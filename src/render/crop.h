// Pictures cropped to what they show: the shapes moved so that the drawing sits a margin away from
// the picture's top-left corner, and the picture made just large enough to hold it and the margin on
// every side. The editor's Export Picture and orvane-tool render --crop both crop this way.
#pragma once

#include <cstdint>

#include "render/shapes.h"

// The margin around a cropped drawing, in canvas pixels.
constexpr int32_t PICTURE_MARGIN = 12;

// Moves every shape as described and sets width and height to the cropped size. Text runs count
// at their glyphs' size (render/font.h), lines with their width. An empty list changes nothing.
void CROP_SHAPES(ShapeList& shapes, int32_t margin, int32_t& width, int32_t& height);
