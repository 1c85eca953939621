#include "graphlib/raster_output.h"

// No raster screen yet: drawing is dropped.
void raster_line(double, double, double, double, uint32_t) {}
void raster_text(double, double, const std::string&, uint32_t) {}
