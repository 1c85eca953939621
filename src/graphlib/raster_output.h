// Where the library's own drawing goes: the matrix printouts, the raster path walk and the raster
// twins draw through these calls. With no raster screen open they draw nothing, which is how the
// editor runs (it draws on its OpenGL canvas instead).
#pragma once

#include <cstdint>
#include <string>

// Colours are 32-bit ARGB, alpha in the top byte.
constexpr uint32_t RASTER_BLACK = 0xFF000000u;

void raster_line(double x1, double y1, double x2, double y2, uint32_t colour);
void raster_text(double x, double y, const std::string& text, uint32_t colour);

// The rest of the raster screen's operations, for the raster twins. The pattern is a 16-bit on/off
// mask applied along the line; circles are always the full circle.
void raster_pattern_line(double x1, double y1, double x2, double y2, uint32_t colour, uint16_t pattern);
void raster_circle(double cx, double cy, double radius, uint32_t colour);
void raster_fill_circle(double cx, double cy, double radius, uint32_t colour);
void raster_flood_fill(double x, double y, uint32_t colour);
// The pointer and the button mask (1 = left button alone); (-1, -1) and no buttons with no screen.
void raster_poll_mouse(int32_t& x, int32_t& y, int32_t& buttons);
