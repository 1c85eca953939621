/*
 * Tests the raster screen's drawing primitives through the fixture's white canvas-sized screen:
 * opening and closing, solid and patterned lines with clipping, outline and filled circles, flood
 * fill, 8-by-8 font text, the fed mouse state and the PNG dump. Lines and text are checked pixel
 * by pixel. Bad values such as NaN, infinity and negative radii must draw nothing, and huge shapes
 * must draw only what is visible. Tests that close the fixture's screen open a new one before they
 * end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <tuple>
#include <vector>

#include "graphlib/raster_output.h"
#include "platform/png.h"
#include "raster_fixture.h"

namespace {

// Walks rows from the top, and each row left to right, so the list comes out ordered by y and then
// by x.
std::vector<std::pair<int32_t, int32_t>> pixels_of(const RasterScreen& screen, uint32_t colour) {
    std::vector<std::pair<int32_t, int32_t>> found;
    for (int32_t y = 0; y < screen.Height; ++y)
        for (int32_t x = 0; x < screen.Width; ++x)
            if (screen_pixel(screen, x, y) == colour) found.push_back({x, y});
    return found;
}

}  // namespace

TEST_F(RasterTest, OpeningAndClosing) {
    EXPECT_EQ(current_raster_screen(), screen);
    EXPECT_EQ(screen->Width, 622);
    EXPECT_EQ(count(WHITE), 622 * 484);
    // Reads outside the screen return 0 instead of failing.
    EXPECT_EQ(at(-1, 0), 0u);
    EXPECT_EQ(at(622, 0), 0u);

    // Sizes below 1 or above RASTER_SCREEN_MAX_SIDE are refused. A refused open also leaves no
    // current screen, not even the fixture's.
    for (const auto& [w, h] : std::vector<std::pair<int32_t, int32_t>>{{0, 10}, {10, -1}, {RASTER_SCREEN_MAX_SIDE + 1, 5}}) {
        EXPECT_EQ(open_raster_screen(w, h), nullptr) << w << " x " << h;
        EXPECT_EQ(current_raster_screen(), nullptr);
    }
    screen = open_raster_screen(3, 2, RED);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(count(RED), 6);
    close_raster_screen();
    EXPECT_EQ(current_raster_screen(), nullptr);
    // With no current screen, this draw must simply be dropped.
    raster_line(0, 0, 10, 10, BLACK);  // no screen: dropped, not a crash
    screen = open_raster_screen(3, 2, RED);
}

TEST_F(RasterTest, LinesIncludeBothEndsAndStepOnePixelAlongTheLongerAxis) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        std::vector<std::pair<int32_t, int32_t>> expected;
    };
    // A line has one pixel per step along its longer axis, plus the end. For the gentle slope from
    // (0, 0) to (4, 1), y is 0.5 at x = 2, and that pixel falls on row 1.
    const Case cases[] = {
        {"level", 10, 10, 14, 10, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}},
        {"upright, drawn upwards", 3, 7, 3, 4, {{3, 4}, {3, 5}, {3, 6}, {3, 7}}},
        {"diagonal", 5, 5, 8, 2, {{5, 5}, {6, 4}, {7, 3}, {8, 2}}},
        {"gentle slope", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {"real ends are rounded", 20.4, 30.6, 22.2, 30.6, {{20, 31}, {21, 31}, {22, 31}}},
        {"a single point", 9, 9, 9, 9, {{9, 9}}},
    };
    for (const Case& c : cases) {
        std::fill(screen->Pixels.begin(), screen->Pixels.end(), WHITE);
        screen_line(*screen, c.x1, c.y1, c.x2, c.y2, BLACK);
        auto expected = c.expected;
        // Sorted by row and then column, to match the order pixels_of returns.
        std::sort(expected.begin(), expected.end(), [](auto a, auto b) { return std::tie(a.second, a.first) < std::tie(b.second, b.first); });
        EXPECT_EQ(pixels_of(*screen, BLACK), expected) << c.name;
    }
}

TEST_F(RasterTest, LinesAreClippedAndKeepTheirDirectionFromFarAway) {
    // After clipping, exactly the 622 pixels of row 50 remain.
    screen_line(*screen, -1e12, 50, 1e12, 50, BLACK);
    EXPECT_EQ(count(BLACK), 622);
    for (int32_t x = 0; x < 622; ++x) ASSERT_EQ(at(x, 50), BLACK) << x;

    // Slope one half from the top-left corner to far beyond the screen.
    std::fill(screen->Pixels.begin(), screen->Pixels.end(), WHITE);
    // The line passes through (100, 50) and (600, 300). At one pixel per column, the 622 columns
    // end at y = 311, which is still on the screen.
    screen_line(*screen, 0, 0, 3e9, 1.5e9, BLACK);
    EXPECT_EQ(at(100, 50), BLACK);
    EXPECT_EQ(at(600, 300), BLACK);
    EXPECT_EQ(count(BLACK), 622);

    std::fill(screen->Pixels.begin(), screen->Pixels.end(), WHITE);
    // NaN or infinite ends must draw nothing.
    for (const double bad : {double(NAN), double(INFINITY), -double(INFINITY)}) {
        screen_line(*screen, bad, 0, 10, 10, BLACK);
        screen_line(*screen, 0, 0, 10, bad, BLACK);
    }
    screen_line(*screen, -50, -50, -10, -20, BLACK);  // wholly off the screen
    EXPECT_EQ(count(BLACK), 0);
}

TEST_F(RasterTest, PatternLinesFollowTheBitsFromTheFirstEnd) {
    const uint16_t pattern = 0x8A92;
    // The step counts pixels from the first end. Step s uses bit 15 - s % 16, so the top bit of
    // 0x8A92 comes first.
    auto bit = [&](int64_t step) { return ((pattern >> (15 - step % 16)) & 1) != 0; };

    screen_pattern_line(*screen, 0, 10, 40, 10, RED, pattern);
    for (int32_t x = 0; x <= 40; ++x) EXPECT_EQ(at(x, 10) == RED, bit(x)) << "x " << x;

    // Drawn from the other end, the pattern starts there.
    screen_pattern_line(*screen, 40, 20, 0, 20, RED, pattern);
    // When drawn from x = 40, pixel x is step 40 - x.
    for (int32_t x = 0; x <= 40; ++x) EXPECT_EQ(at(x, 20) == RED, bit(40 - x)) << "x " << x;

    // A start off the screen, near and very far: the visible part stays in phase.
    for (const double start : {-3.0, -3000000003.0}) {
        std::fill(screen->Pixels.begin(), screen->Pixels.end(), WHITE);
        screen_pattern_line(*screen, start, 30, 40, 30, RED, pattern);
        for (int32_t x = 0; x <= 40; ++x)
            ASSERT_EQ(at(x, 30) == RED, bit(static_cast<int64_t>(x - start))) << "start " << start << " x " << x;
    }
}

TEST_F(RasterTest, CircleOutlinesAreClosedRings) {
    const double cx = 100, cy = 100, r = 16;
    // Every ring pixel lies within 0.75 of the radius, and the four compass points are on the
    // ring.
    screen_circle(*screen, cx, cy, r, RED);
    const auto ring = pixels_of(*screen, RED);
    for (const auto& [x, y] : ring) ASSERT_NEAR(std::hypot(x - cx, y - cy), r, 0.75) << x << ", " << y;
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{116, 100}, {84, 100}, {100, 116}, {100, 84}})
        EXPECT_EQ(at(x, y), RED) << x << ", " << y;
    // Closed: a fill of the ring's colour from the centre stays inside it.
    screen_flood_fill(*screen, 100, 100, RED);
    EXPECT_EQ(at(120, 100), WHITE);
    EXPECT_EQ(at(5, 5), WHITE);
    // The filled inside should be about π × 15.5², roughly 755 pixels, within 40.
    EXPECT_NEAR(count(RED) - static_cast<int>(ring.size()), std::numbers::pi * 15.5 * 15.5, 40);

    // Real centres and radii; radius 0 is one pixel.
    std::fill(screen->Pixels.begin(), screen->Pixels.end(), WHITE);
    screen_circle(*screen, 50.5, 60.25, 7.5, BLACK);
    EXPECT_GT(count(BLACK), 30);
    for (const auto& [x, y] : pixels_of(*screen, BLACK)) ASSERT_NEAR(std::hypot(x - 50.5, y - 60.25), 7.5, 0.75);
    std::fill(screen->Pixels.begin(), screen->Pixels.end(), WHITE);
    // A radius of 0 gives exactly one pixel, at the centre.
    screen_circle(*screen, 30, 30, 0, BLACK);
    EXPECT_EQ(pixels_of(*screen, BLACK), (std::vector<std::pair<int32_t, int32_t>>{{30, 30}}));
}

TEST_F(RasterTest, FilledCirclesCoverTheirOutline) {
    // The filled disc must cover the outline of the same radius. No pixel may stand beyond 10.75,
    // and every pixel within 9.5 must be filled.
    screen_circle(*screen, 200, 150, 10, BLUE);
    screen_fill_circle(*screen, 200, 150, 10, RED);
    EXPECT_EQ(count(BLUE), 0);
    for (const auto& [x, y] : pixels_of(*screen, RED)) ASSERT_LE(std::hypot(x - 200, y - 150), 10.75);
    for (int32_t y = 140; y <= 160; ++y)
        for (int32_t x = 190; x <= 210; ++x)
            if (std::hypot(x - 200, y - 150) <= 9.5) {
                ASSERT_EQ(at(x, y), RED) << x << ", " << y;
            }
}

TEST_F(RasterTest, BadCirclesDrawNothingAndHugeOnesStayCheap) {
    // A negative, NaN or infinite radius draws nothing, and so does a NaN or infinite centre.
    for (const double bad : {-1.0, double(NAN), double(INFINITY)}) {
        screen_circle(*screen, 50, 50, bad, BLACK);
        screen_fill_circle(*screen, 50, 50, bad, BLACK);
    }
    for (const double bad : {double(NAN), double(INFINITY)}) {
        screen_circle(*screen, bad, 50, 5, BLACK);
        screen_fill_circle(*screen, 50, bad, 5, BLACK);
    }
    EXPECT_EQ(count(BLACK), 0);
    // A ring of radius a thousand million through the screen: only its visible arc is drawn.
    screen_circle(*screen, -1e9, 50, 1e9 + 100, BLACK);
    EXPECT_EQ(at(100, 50), BLACK);
    screen_fill_circle(*screen, 1e9, 1e9, 1e12, RED);  // covers the whole screen
    EXPECT_EQ(count(RED), 622 * 484);
}

// The fill spreads only left, right, up and down, and stops only at pixels already of its colour.
TEST_F(RasterTest, FloodFillStopsOnlyAtTheFillColour) {
    // A box of the fill colour keeps the fill out; a box of another colour does not.
    screen_line(*screen, 50, 50, 90, 50, RED);
    screen_line(*screen, 90, 50, 90, 90, RED);
    screen_line(*screen, 90, 90, 50, 90, RED);
    screen_line(*screen, 50, 90, 50, 50, RED);
    screen_line(*screen, 200, 200, 240, 240, BLACK);
    screen_circle(*screen, 300, 300, 20, BLACK);
    // A diagonal of the fill colour is a wall for a fill that moves only sideways and up and down.
    screen_line(*screen, 400, 0, 621, 221, RED);

    screen_flood_fill(*screen, 5, 5, RED);
    EXPECT_EQ(at(70, 70), WHITE);    // inside the red box
    EXPECT_EQ(at(220, 220), RED);    // the black line was painted over
    EXPECT_EQ(at(300, 300), RED);    // and so was the inside of the black ring
    EXPECT_EQ(at(600, 100), WHITE);  // beyond the red diagonal
    EXPECT_EQ(count(BLACK), 0);

    // Seeds already of the colour, or off the screen, change nothing.
    const auto before = screen->Pixels;
    screen_flood_fill(*screen, 5, 5, RED);
    screen_flood_fill(*screen, -1, 5, GREEN);
    screen_flood_fill(*screen, 5, 484, GREEN);
    EXPECT_EQ(screen->Pixels, before);
}

// Without the fixture, this fills four million connected pixels from the centre, then closes its
// own screen.
TEST(RasterScreen, FloodFillOfALargeOpenScreenNeedsNoDeepRecursion) {
    RasterScreen* screen = open_raster_screen(2000, 2000, WHITE);
    ASSERT_NE(screen, nullptr);
    screen_flood_fill(*screen, 1000, 1000, BLUE);
    EXPECT_EQ(screen_pixel(*screen, 0, 0), BLUE);
    EXPECT_EQ(screen_pixel(*screen, 1999, 1999), BLUE);
    close_raster_screen();
}

TEST_F(RasterTest, TextStandsAtItsTopLeftCornerEightPixelsPerCharacter) {
    // The position is rounded, 20.4 to 20 and 30.6 to 31. The text one pixel to the right must not
    // match.
    screen_text(*screen, 20.4, 30.6, "A1g~", BLACK);
    EXPECT_TRUE(text_at(*screen, 20, 31, "A1g~", BLACK));
    EXPECT_FALSE(text_at(*screen, 21, 31, "A1g~", BLACK));

    screen_text(*screen, 100, 100, "Graph Adjacent Matrix : ", RED);
    EXPECT_TRUE(text_at(*screen, 100, 100, "Graph Adjacent Matrix : ", RED));
    // 24 characters take 24 × 8 = 192 pixels. The pixel just past the last cell stays white.
    EXPECT_EQ(at(100 + 24 * 8 + 1, 101), WHITE);

    // Partly off the screen on either side, and very long: the visible part only.
    screen_text(*screen, -12, 200, "12345", BLUE);
    EXPECT_TRUE(text_at(*screen, 4, 200, "345", BLUE));
    // Only the first character is checked. The next one starts at 618 and crosses the screen's
    // right edge.
    screen_text(*screen, 610, 300, std::string(1000000, 'W'), BLUE);
    EXPECT_TRUE(text_at(*screen, 610, 300, "W", BLUE));
    // At y = -8 every glyph row lies above the screen. A NaN x draws nothing.
    screen_text(*screen, 10, -8, "x", GREEN);
    screen_text(*screen, NAN, 10, "x", GREEN);
    EXPECT_EQ(count(GREEN), 0);
}

// Checks characters 32 to 126: only the space is blank, no two glyphs are the same, and bit 0, the
// rightmost column, is never set.
TEST(RasterFont, EveryPrintableCharacterHasItsOwnGlyph) {
    std::set<std::vector<uint8_t>> seen;
    for (int c = 32; c <= 126; ++c) {
        const uint8_t* glyph = raster_glyph(static_cast<unsigned char>(c));
        std::vector<uint8_t> rows(glyph, glyph + 8);
        const bool blank = std::all_of(rows.begin(), rows.end(), [](uint8_t r) { return r == 0; });
        EXPECT_EQ(blank, c == ' ') << "character " << c;
        EXPECT_TRUE(seen.insert(rows).second) << "character " << static_cast<char>(c) << " repeats another";
        // The rightmost column stays blank so that neighbours never touch.
        for (const uint8_t r : rows) EXPECT_EQ(r & 1, 0) << "character " << c;
    }
    // Anything else shows as one box, distinct from every printable glyph.
    const uint8_t* box = raster_glyph('\n');
    EXPECT_EQ(box, raster_glyph(200));
    EXPECT_EQ(box, raster_glyph(127));
    EXPECT_FALSE(seen.count(std::vector<uint8_t>(box, box + 8)));
}

TEST_F(RasterTest, TheMouseIsWhatWasFed) {
    int32_t x = 0, y = 0, buttons = 0;
    // Before any feed, the pointer reads x = -1 and buttons 0.
    screen_poll_mouse(*screen, x, y, buttons);
    EXPECT_EQ(x, -1);  // no pointer until one is fed
    EXPECT_EQ(buttons, 0);
    screen_set_mouse(*screen, 120, 45, 5);
    // raster_poll_mouse reads from the current screen, so it returns what screen_set_mouse fed.
    raster_poll_mouse(x, y, buttons);
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 45);
    EXPECT_EQ(buttons, 5);

    close_raster_screen();
    // With no screen, the pointer is away: -1, -1 and no buttons.
    raster_poll_mouse(x, y, buttons);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    EXPECT_EQ(buttons, 0);
    screen = open_raster_screen(10, 10);
}

TEST_F(RasterTest, ThePngDumpHoldsThePixels) {
    // Pixels are 0xAARRGGBB. The PNG keeps R, G and B bytes in that order, three per pixel.
    screen_plot(*screen, 3, 2, 0xFF123456u);
    screen_plot(*screen, 621, 483, 0x80FF8000u);  // alpha is dropped
    const std::string path = ::testing::TempDir() + "raster_dump.png";
    std::string error;
    ASSERT_TRUE(save_raster_screen_png(*screen, path, &error)) << error;
    Image image;
    ASSERT_TRUE(read_png(path, image, &error)) << error;
    std::remove(path.c_str());
    ASSERT_EQ(image.Width, 622);
    ASSERT_EQ(image.Height, 484);
    auto rgb = [&](int32_t x, int32_t y) {
        // Row-major offset: (y × Width + x) × 3.
        const size_t i = (static_cast<size_t>(y) * image.Width + x) * 3;
        return std::vector<int>{image.Pixels[i], image.Pixels[i + 1], image.Pixels[i + 2]};
    };
    EXPECT_EQ(rgb(3, 2), (std::vector<int>{0x12, 0x34, 0x56}));
    EXPECT_EQ(rgb(621, 483), (std::vector<int>{0xFF, 0x80, 0x00}));
    EXPECT_EQ(rgb(0, 0), (std::vector<int>{0xFF, 0xFF, 0xFF}));

    // Saving into a missing folder fails and reports an error.
    EXPECT_FALSE(save_raster_screen_png(*screen, "/nonexistent-folder/x.png", &error));
    EXPECT_FALSE(error.empty());
}
