// The raster screen: a software pixel buffer of 32-bit ARGB colours (alpha in the top byte) with the
// few operations the graph library draws with: solid and patterned lines, circles, a flood fill, text
// in a fixed 8-pixel font, and a mouse state that a program or a test feeds and the library polls.
// It can be dumped to a PNG file.
//
// The library's procedures draw on "the" raster screen, so one screen at a time is the current one:
// open_raster_screen makes it, close_raster_screen drops it. The drawing operations take the screen
// they draw on and clip everything to it; no coordinate, however wild, reaches outside the buffer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t RASTER_SCREEN_MAX_SIDE = 4096;
constexpr int32_t RASTER_GLYPH_SIZE = 8;  // every character cell is 8 x 8 pixels

struct RasterScreen {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint32_t> Pixels;  // Width * Height colours, row by row from the top
    int32_t Mouse_X = -1;          // the pointer as last fed; off the screen until then
    int32_t Mouse_Y = -1;
    int32_t Mouse_Buttons = 0;  // bit mask: 1 left, 2 right, 4 middle
};

// Makes a width x height screen filled with background the current one, replacing any open screen.
// Returns nullptr (and leaves no screen open) when a side lies outside 1..RASTER_SCREEN_MAX_SIDE.
RasterScreen* open_raster_screen(int32_t width, int32_t height, uint32_t background = 0xFFFFFFFFu);
void close_raster_screen();
// The open screen, or nullptr when none is open.
RasterScreen* current_raster_screen();

// The colour at (x, y); 0 outside the screen.
uint32_t screen_pixel(const RasterScreen& screen, int32_t x, int32_t y);
void screen_plot(RasterScreen& screen, int32_t x, int32_t y, uint32_t colour);

// A line between two points (rounded to pixels), both ends included.
void screen_line(RasterScreen& screen, double x1, double y1, double x2, double y2, uint32_t colour);
// The same line, drawing only the pixels whose pattern bit is set: the pattern's top bit decides the
// first pixel from (x1, y1), the next bit the next pixel, and so on, repeating every 16 pixels.
void screen_pattern_line(RasterScreen& screen, double x1, double y1, double x2, double y2, uint32_t colour,
                         uint16_t pattern);

// The outline of the full circle of the given centre and radius, without gaps, or the filled disc.
// A negative or non-finite radius draws nothing.
void screen_circle(RasterScreen& screen, double cx, double cy, double radius, uint32_t colour);
void screen_fill_circle(RasterScreen& screen, double cx, double cy, double radius, uint32_t colour);

// Paints colour over every pixel reachable from (x, y) through its four neighbours without crossing a
// pixel that already has that colour. Nothing happens when (x, y) is off the screen or already has it.
void screen_flood_fill(RasterScreen& screen, int32_t x, int32_t y, uint32_t colour);

// Text in the 8-pixel font, the first character's cell with its top-left corner at (x, y), each next
// character 8 pixels further right. Only the glyphs' set pixels are painted. Characters outside
// ASCII 32..126 show as a small box.
void screen_text(RasterScreen& screen, double x, double y, const std::string& text, uint32_t colour);

// The mouse: a program or a test feeds the pointer and the button mask; the library polls them.
void screen_set_mouse(RasterScreen& screen, int32_t x, int32_t y, int32_t buttons);
void screen_poll_mouse(const RasterScreen& screen, int32_t& x, int32_t& y, int32_t& buttons);

// Writes the screen as an RGB PNG (alpha dropped). Returns false, with the reason in error, on failure.
bool save_raster_screen_png(const RasterScreen& screen, const std::string& path, std::string* error = nullptr);
