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
