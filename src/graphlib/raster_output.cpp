/*
 * Forwards each drawing call and the mouse poll to the platform raster screen. Every call looks up
 * the current screen anew, so output follows whichever screen is current at that moment, and the
 * screen's own functions do the drawing.
 */
#include "graphlib/raster_output.h"

#include <cmath>

#include "core/number.h"
#include "platform/raster_screen.h"

// Every call goes to the current raster screen; with none open, drawing is dropped.

void raster_line(double x1, double y1, double x2, double y2, uint32_t colour) {
    if (RasterScreen* screen = current_raster_screen()) screen_line(*screen, x1, y1, x2, y2, colour);
}

void raster_text(double x, double y, const std::string& text, uint32_t colour) {
    if (RasterScreen* screen = current_raster_screen()) screen_text(*screen, x, y, text, colour);
}

void raster_pattern_line(double x1, double y1, double x2, double y2, uint32_t colour, uint16_t pattern) {
    if (RasterScreen* screen = current_raster_screen()) screen_pattern_line(*screen, x1, y1, x2, y2, colour, pattern);
}

void raster_circle(double cx, double cy, double radius, uint32_t colour) {
    if (RasterScreen* screen = current_raster_screen()) screen_circle(*screen, cx, cy, radius, colour);
}

void raster_fill_circle(double cx, double cy, double radius, uint32_t colour) {
    if (RasterScreen* screen = current_raster_screen()) screen_fill_circle(*screen, cx, cy, radius, colour);
}

void raster_flood_fill(double x, double y, uint32_t colour) {
    RasterScreen* screen = current_raster_screen();
    // Only the flood fill takes whole pixels. NaN or infinite coordinates have no pixel to round
    // to, so they are dropped before rounding.
    if (!screen || !std::isfinite(x) || !std::isfinite(y)) return;
    screen_flood_fill(*screen, round_nearest(x), round_nearest(y), colour);
}

void raster_poll_mouse(int32_t& x, int32_t& y, int32_t& buttons) {
    if (const RasterScreen* screen = current_raster_screen()) {
        screen_poll_mouse(*screen, x, y, buttons);
        return;
    }
    // Without a screen the outputs are still written, so callers never keep stale values. (-1, -1)
    // lies off every canvas.
    x = -1;
    y = -1;
    buttons = 0;
}
