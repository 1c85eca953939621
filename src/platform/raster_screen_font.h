// The raster screen's font: our own 8 x 8 glyphs for the printable ASCII characters 32..126.
#pragma once

#include <cstdint>

// Row 0 is the top row; bit 7 of a row is its leftmost pixel. Characters outside 32..126 get a box.
const uint8_t* raster_glyph(unsigned char character);
