#include "platform/raster_screen.h"

#include <algorithm>
#include <cmath>

#include "core/number.h"
#include "platform/png.h"
#include "platform/raster_screen_font.h"

namespace {

RasterScreen The_Screen;
bool Screen_Open = false;

// Coordinates are held within this bound before rounding, so the integer line arithmetic cannot
// overflow; anything this far out is off every screen anyway.
constexpr double COORDINATE_LIMIT = 1e9;

int64_t to_pixel(double value) {
    return round_nearest(std::clamp(value, -COORDINATE_LIMIT, COORDINATE_LIMIT));
}

bool on_screen(const RasterScreen& screen, int64_t x, int64_t y) {
    return x >= 0 && y >= 0 && x < screen.Width && y < screen.Height;
}

void plot(RasterScreen& screen, int64_t x, int64_t y, uint32_t colour) {
    if (on_screen(screen, x, y)) screen.Pixels[static_cast<size_t>(y) * screen.Width + x] = colour;
}

void plot_rounded(RasterScreen& screen, double x, double y, uint32_t colour) {
    plot(screen, to_pixel(x), to_pixel(y), colour);
}

int64_t floor_div(int64_t num, int64_t den) {
    int64_t q = num / den;
    if ((num % den != 0) && ((num < 0) != (den < 0))) --q;
    return q;
}

// Narrows [lo, hi], the steps i of a line whose coordinate start + delta * i / n must stay within
// [low_bound, high_bound]. Returns false when no step can.
bool clip_axis(int64_t start, int64_t delta, int64_t n, double low_bound, double high_bound, double& lo,
               double& hi) {
    if (delta == 0) return start >= low_bound && start <= high_bound;
    double a = (low_bound - static_cast<double>(start)) * static_cast<double>(n) / static_cast<double>(delta);
    double b = (high_bound - static_cast<double>(start)) * static_cast<double>(n) / static_cast<double>(delta);
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
    return lo <= hi;
}

// Cuts the segment to the square |x|, |y| <= COORDINATE_LIMIT, far beyond any screen, so that the
// integer stepping below stays within 64 bits and a far-off end keeps the line's direction. Returns
// false when nothing of the segment is left; skipped receives the pixel steps cut from its start, which
// keeps a pattern in phase.
bool cut_to_limit(double& x1, double& y1, double& x2, double& y2, int64_t& skipped) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0;
    double t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + COORDINATE_LIMIT, COORDINATE_LIMIT - x1, y1 + COORDINATE_LIMIT, COORDINATE_LIMIT - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
    skipped = static_cast<int64_t>(std::llround(t0 * std::max(std::fabs(dx), std::fabs(dy))));
    const double ox = x1;
    const double oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

// Steps along the major axis from the first end to the second, one pixel per step, rounding the minor
// axis; only the steps that can land on the screen are visited, so far-off ends cost nothing.
void draw_line(RasterScreen& screen, double x1, double y1, double x2, double y2, uint32_t colour,
               uint16_t pattern) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    int64_t skipped = 0;
    if (!cut_to_limit(x1, y1, x2, y2, skipped)) return;
    const int64_t sx = to_pixel(x1);
    const int64_t sy = to_pixel(y1);
    const int64_t dx = to_pixel(x2) - sx;
    const int64_t dy = to_pixel(y2) - sy;
    const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    auto pattern_bit = [pattern, skipped](int64_t step) { return (pattern >> (15 - (step + skipped) % 16)) & 1; };
    if (n == 0) {
        if (pattern_bit(0)) plot(screen, sx, sy, colour);
        return;
    }
    double lo = 0;
    double hi = static_cast<double>(n);
    if (!clip_axis(sx, dx, n, -1.0, screen.Width, lo, hi)) return;
    if (!clip_axis(sy, dy, n, -1.0, screen.Height, lo, hi)) return;
    const int64_t first = std::max<int64_t>(0, static_cast<int64_t>(std::floor(lo)) - 1);
    const int64_t last = std::min<int64_t>(n, static_cast<int64_t>(std::ceil(hi)) + 1);
    for (int64_t i = first; i <= last; ++i) {
        if (!pattern_bit(i)) continue;
        // Nearest pixel to start + delta * i / n, halves rounding up.
        const int64_t x = sx + floor_div(2 * dx * i + n, 2 * n);
        const int64_t y = sy + floor_div(2 * dy * i + n, 2 * n);
        plot(screen, x, y, colour);
    }
}

bool valid_circle(double cx, double cy, double radius) {
    return std::isfinite(cx) && std::isfinite(cy) && std::isfinite(radius) && radius >= 0;
}

// The whole pixels of centre - radius .. centre + radius that lie within 0..size-1, as [first, last].
bool span_on_screen(double centre, double radius, int32_t size, int64_t& first, int64_t& last) {
    const double lo = std::max(std::ceil(centre - radius), 0.0);
    const double hi = std::min(std::floor(centre + radius), static_cast<double>(size - 1));
    if (lo > hi) return false;
    first = static_cast<int64_t>(lo);
    last = static_cast<int64_t>(hi);
    return true;
}

double half_chord(double radius, double offset) { return std::sqrt(std::max(0.0, radius * radius - offset * offset)); }

// One pass over the rows and one over the columns the circle crosses: the first alone would leave gaps
// where the circle runs nearly level, the second where it runs nearly upright. With fill set, each
// row and column between the two crossings is painted.
void draw_circle(RasterScreen& screen, double cx, double cy, double radius, uint32_t colour, bool fill) {
    if (!valid_circle(cx, cy, radius)) return;
    int64_t first = 0;
    int64_t last = 0;
    if (span_on_screen(cy, radius, screen.Height, first, last)) {
        for (int64_t y = first; y <= last; ++y) {
            const double s = half_chord(radius, static_cast<double>(y) - cy);
            if (fill) {
                const int64_t from = std::max<int64_t>(to_pixel(cx - s), 0);
                const int64_t to = std::min<int64_t>(to_pixel(cx + s), screen.Width - 1);
                for (int64_t x = from; x <= to; ++x) plot(screen, x, y, colour);
            } else {
                plot_rounded(screen, cx - s, static_cast<double>(y), colour);
                plot_rounded(screen, cx + s, static_cast<double>(y), colour);
            }
        }
    }
    if (span_on_screen(cx, radius, screen.Width, first, last)) {
        for (int64_t x = first; x <= last; ++x) {
            const double s = half_chord(radius, static_cast<double>(x) - cx);
            if (fill) {
                const int64_t from = std::max<int64_t>(to_pixel(cy - s), 0);
                const int64_t to = std::min<int64_t>(to_pixel(cy + s), screen.Height - 1);
                for (int64_t y = from; y <= to; ++y) plot(screen, x, y, colour);
            } else {
                plot_rounded(screen, static_cast<double>(x), cy - s, colour);
                plot_rounded(screen, static_cast<double>(x), cy + s, colour);
            }
        }
    }
}

}  // namespace

RasterScreen* open_raster_screen(int32_t width, int32_t height, uint32_t background) {
    close_raster_screen();
    if (width < 1 || height < 1 || width > RASTER_SCREEN_MAX_SIDE || height > RASTER_SCREEN_MAX_SIDE)
        return nullptr;
    The_Screen.Width = width;
    The_Screen.Height = height;
    The_Screen.Pixels.assign(static_cast<size_t>(width) * height, background);
    Screen_Open = true;
    return &The_Screen;
}

void close_raster_screen() {
    The_Screen = RasterScreen{};
    Screen_Open = false;
}

RasterScreen* current_raster_screen() { return Screen_Open ? &The_Screen : nullptr; }

uint32_t screen_pixel(const RasterScreen& screen, int32_t x, int32_t y) {
    if (!on_screen(screen, x, y)) return 0;
    return screen.Pixels[static_cast<size_t>(y) * screen.Width + x];
}

void screen_plot(RasterScreen& screen, int32_t x, int32_t y, uint32_t colour) { plot(screen, x, y, colour); }

void screen_line(RasterScreen& screen, double x1, double y1, double x2, double y2, uint32_t colour) {
    draw_line(screen, x1, y1, x2, y2, colour, 0xFFFF);
}

void screen_pattern_line(RasterScreen& screen, double x1, double y1, double x2, double y2, uint32_t colour,
                         uint16_t pattern) {
    draw_line(screen, x1, y1, x2, y2, colour, pattern);
}

void screen_circle(RasterScreen& screen, double cx, double cy, double radius, uint32_t colour) {
    draw_circle(screen, cx, cy, radius, colour, false);
}

void screen_fill_circle(RasterScreen& screen, double cx, double cy, double radius, uint32_t colour) {
    draw_circle(screen, cx, cy, radius, colour, true);
}

void screen_flood_fill(RasterScreen& screen, int32_t x, int32_t y, uint32_t colour) {
    if (!on_screen(screen, x, y) || screen_pixel(screen, x, y) == colour) return;
    // Pixels are painted as they are pushed, so each enters the stack at most once and the painted
    // colour itself marks the visited ones.
    const int32_t width = screen.Width;
    std::vector<int32_t> pending;
    auto visit = [&](int32_t px, int32_t py) {
        if (!on_screen(screen, px, py)) return;
        uint32_t& pixel = screen.Pixels[static_cast<size_t>(py) * width + px];
        if (pixel == colour) return;
        pixel = colour;
        pending.push_back(py * width + px);
    };
    visit(x, y);
    while (!pending.empty()) {
        const int32_t index = pending.back();
        pending.pop_back();
        const int32_t px = index % width;
        const int32_t py = index / width;
        visit(px - 1, py);
        visit(px + 1, py);
        visit(px, py - 1);
        visit(px, py + 1);
    }
}

void screen_text(RasterScreen& screen, double x, double y, const std::string& text, uint32_t colour) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const int64_t top = to_pixel(y);
    if (top >= screen.Height || top + RASTER_GLYPH_SIZE <= 0) return;
    int64_t left = to_pixel(x);
    for (const char c : text) {
        if (left >= screen.Width) break;
        if (left + RASTER_GLYPH_SIZE > 0) {
            const uint8_t* glyph = raster_glyph(static_cast<unsigned char>(c));
            for (int row = 0; row < RASTER_GLYPH_SIZE; ++row)
                for (int column = 0; column < RASTER_GLYPH_SIZE; ++column)
                    if (glyph[row] & (0x80 >> column)) plot(screen, left + column, top + row, colour);
        }
        left += RASTER_GLYPH_SIZE;
    }
}

void screen_set_mouse(RasterScreen& screen, int32_t x, int32_t y, int32_t buttons) {
    screen.Mouse_X = x;
    screen.Mouse_Y = y;
    screen.Mouse_Buttons = buttons;
}

void screen_poll_mouse(const RasterScreen& screen, int32_t& x, int32_t& y, int32_t& buttons) {
    x = screen.Mouse_X;
    y = screen.Mouse_Y;
    buttons = screen.Mouse_Buttons;
}

bool save_raster_screen_png(const RasterScreen& screen, const std::string& path, std::string* error) {
    Image image;
    image.Width = screen.Width;
    image.Height = screen.Height;
    image.Pixels.reserve(screen.Pixels.size() * 3);
    for (const uint32_t colour : screen.Pixels) {
        image.Pixels.push_back(static_cast<uint8_t>(colour >> 16));
        image.Pixels.push_back(static_cast<uint8_t>(colour >> 8));
        image.Pixels.push_back(static_cast<uint8_t>(colour));
    }
    return write_png(path, image, error);
}
