// Shared set-up for the raster tests: a white raster screen of the canvas size that is current for
// the test, fresh editor state, and pixel checks (colour counts, text placement against the font).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphlib/editor_state.h"
#include "platform/raster_screen.h"
#include "platform/raster_screen_font.h"

constexpr uint32_t WHITE = 0xFFFFFFFFu;
constexpr uint32_t BLACK = 0xFF000000u;
constexpr uint32_t RED = 0xFFFF0000u;
constexpr uint32_t GREEN = 0xFF00FF00u;
constexpr uint32_t BLUE = 0xFF0000FFu;

class RasterTest : public ::testing::Test {
protected:
    RasterScreen* screen = nullptr;

    void SetUp() override {
        reset_editor_state();
        screen = open_raster_screen(Canvas_Width, Canvas_Height, WHITE);
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        close_raster_screen();
        reset_editor_state();
    }

    uint32_t at(int32_t x, int32_t y) const { return screen_pixel(*screen, x, y); }

    int count(uint32_t colour) const {
        int n = 0;
        for (const uint32_t p : screen->Pixels) n += p == colour ? 1 : 0;
        return n;
    }
};

// True when text stands with its top-left corner at (x, y): every set glyph pixel has colour and no
// other pixel of the cells has it. Pixels of colour `ignored` (a line drawn over the text) are skipped.
inline ::testing::AssertionResult text_at(const RasterScreen& screen, int32_t x, int32_t y, const std::string& text,
                                          uint32_t colour, uint32_t ignored = 0) {
    for (size_t k = 0; k < text.size(); ++k) {
        const uint8_t* glyph = raster_glyph(static_cast<unsigned char>(text[k]));
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                const int32_t px = x + static_cast<int32_t>(8 * k) + column;
                const int32_t py = y + row;
                const uint32_t pixel = screen_pixel(screen, px, py);
                if (ignored != 0 && pixel == ignored) continue;
                const bool set = (glyph[row] & (0x80 >> column)) != 0;
                if (set != (pixel == colour))
                    return ::testing::AssertionFailure() << "\"" << text << "\" at (" << x << ", " << y
                                                         << "): pixel (" << px << ", " << py << ") is " << std::hex
                                                         << pixel;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// True when some pixel within one of (x, y), rounded, has colour: for ends of lines at real positions.
inline bool colour_near(const RasterScreen& screen, double x, double y, uint32_t colour) {
    const int32_t cx = static_cast<int32_t>(std::lround(x));
    const int32_t cy = static_cast<int32_t>(std::lround(y));
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx)
            if (screen_pixel(screen, cx + dx, cy + dy) == colour) return true;
    return false;
}
