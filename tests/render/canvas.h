// The render tests' canvas: an offscreen context with the frame set up and a synthetic glyph image
// whose every cell is one solid colour, so a pixel tells which cell was drawn there.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "graphlib/editor_state.h"
#include "platform/bmp.h"
#include "render/createtex.h"
#include "render/font.h"
#include "render/frame.h"
#include "render/offscreen.h"

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline bool near(const Rgb& a, const Rgb& b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A colour of alpha a drawn over the white canvas.
inline Rgb over_white(double r, double g, double b, double a) {
    auto mix = [a](double c) { return static_cast<int>(c * a * 255.0 + (1.0 - a) * 255.0 + 0.5); };
    return {mix(r), mix(g), mix(b)};
}

const Rgb WHITE{255, 255, 255};

// Cell i of the synthetic glyph image: red i, green 255 - i, blue 128 (never white).
inline Rgb cell_colour(int cell) { return {cell, 255 - cell, 128}; }

inline Image synthetic_glyphs() {
    Image image;
    image.Width = 256;
    image.Height = 256;
    image.Pixels.resize(256 * 256 * 3);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const Rgb c = cell_colour((y / 16) * 16 + x / 16);
            uint8_t* p = &image.Pixels[(y * 256 + x) * 3];
            p[0] = static_cast<uint8_t>(c.r);
            p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b);
        }
    }
    return image;
}

inline Rgb pixel(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.Width || y >= image.Height) return WHITE;
    const uint8_t* p = &image.Pixels[(static_cast<size_t>(y) * image.Width + x) * 3];
    return {p[0], p[1], p[2]};
}

inline int brightness(const Rgb& c) { return c.r + c.g + c.b; }

// The darkest pixel within `reach` pixels of (x, y): lines are antialiased, so a line of width 1 on
// a pixel boundary shades two rows by half.
inline Rgb darkest_near(const Image& image, int x, int y, int reach = 1) {
    Rgb best = WHITE;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const Rgb c = pixel(image, x + dx, y + dy);
            if (brightness(c) < brightness(best)) best = c;
        }
    }
    return best;
}

inline bool all_white(const Image& image) {
    return std::all_of(image.Pixels.begin(), image.Pixels.end(), [](uint8_t v) { return v == 255; });
}

constexpr int CANVAS_W = 400;
constexpr int CANVAS_H = 320;

// Each test gets a fresh context, a white frame, the synthetic font and the editor state's defaults.
class Canvas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(open_offscreen(offscreen, canvas_width, canvas_height));
        reset_editor_state();
        Font_Texture = CREATETEXTURE(synthetic_glyphs(), 0);
        ASSERT_NE(Font_Texture, 0u);
        BUILDFONT();
        BEGIN_FRAME_GL(canvas_width, canvas_height);
    }
    void TearDown() override {
        release_font();
        close_offscreen(offscreen);
        reset_editor_state();
    }
    Image picture() const { return read_offscreen(offscreen); }

    // The editor's own glyph image in place of the synthetic one.
    void use_editor_font() {
        Image glyphs;
        ASSERT_TRUE(read_bmp(ORVANE_RUNTIME_DIR "/Data/Font.bmp", glyphs));
        release_font();
        Font_Texture = CREATETEXTURE(glyphs, 0);
        BUILDFONT();
    }

    Offscreen offscreen;
    int32_t canvas_width = CANVAS_W;  // a fixture may set another size before SetUp
    int32_t canvas_height = CANVAS_H;
};
