// The glyph texture and the bitmap font: texture rules, glyph geometry, which cell each code draws.
#include <GL/gl.h>

#include <string>
#include <vector>

#include "canvas.h"

namespace {

// Builds an RGB image, three bytes per pixel in row order, all one colour; a side of zero or less
// leaves Pixels empty.
Image solid_image(int32_t width, int32_t height, Rgb colour) {
    Image image;
    image.Width = width;
    image.Height = height;
    for (int32_t i = 0; i < width * height; ++i) {
        image.Pixels.push_back(static_cast<uint8_t>(colour.r));
        image.Pixels.push_back(static_cast<uint8_t>(colour.g));
        image.Pixels.push_back(static_cast<uint8_t>(colour.b));
    }
    return image;
}

// x and y must lie inside the image, as nothing here checks them; row 0 is the first row stored.
void set_pixel(Image& image, int32_t x, int32_t y, Rgb colour) {
    uint8_t* p = &image.Pixels[(static_cast<size_t>(y) * image.Width + x) * 3];
    p[0] = static_cast<uint8_t>(colour.r);
    p[1] = static_cast<uint8_t>(colour.g);
    p[2] = static_cast<uint8_t>(colour.b);
}

// Level 0 of the bound texture as RGBA texels, row 0 = t 0.
std::vector<uint8_t> bound_texels(int32_t width, int32_t height, int32_t level = 0) {
    // Four bytes per texel whatever the internal format, so width and height must be the level's
    // own or glGetTexImage writes past the vector; the tests call it right after CREATETEXTURE, on
    // the texture that call left bound.
    std::vector<uint8_t> texels(static_cast<size_t>(width) * height * 4);
    glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

GLint bound_parameter(GLenum name) {
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

GLint level_parameter(GLint level, GLenum name) {
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, name, &value);
    return value;
}

// Element 12 of the column-major matrix is the x translation, which shows how far GLPRINT moved
// the modelview.
double modelview_x() {
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    return m[12];
}

const Rgb LABEL_WHITE_OPAQUE{255, 255, 255};

using Texture = Canvas;
using Font = Canvas;

}  // namespace

TEST_F(Texture, SidesMustBePowersOfTwoFromSixtyFour) {
    struct Case {
        const char* name;
        int32_t width, height;
        bool made;
    };
    // Each side must be a power of two of at least 64 on its own: 128 x 64 passes, 64 x 32 fails
    // on its height.
    const Case cases[] = {
        {"128 x 64", 128, 64, true},  {"64 x 64", 64, 64, true},      {"256 x 256", 256, 256, true},
        {"96 x 96", 96, 96, false},   {"32 x 32", 32, 32, false},     {"64 x 32", 64, 32, false},
        {"128 x 96", 128, 96, false}, {"0 x 0", 0, 0, false},         {"-64 x 64", -64, 64, false},
    };
    for (const Case& c : cases) {
        Image image;
        image.Width = c.width;
        image.Height = c.height;
        if (c.width > 0 && c.height > 0) image.Pixels.assign(static_cast<size_t>(c.width) * c.height * 3, 7);
        const uint32_t name = CREATETEXTURE(image, 0);
        EXPECT_EQ(name != 0, c.made) << c.name;
        // A name of 0 means the image was refused; made ones are deleted so the cases do not pile
        // up.
        if (name != 0) glDeleteTextures(1, &name);
    }
    // Sides that claim more pixels than the picture holds make nothing (and read nothing).
    Image short_data = solid_image(64, 64, {1, 2, 3});
    // Still claims 64 x 64 but holds one row too few.
    short_data.Pixels.resize(64 * 63 * 3);
    EXPECT_EQ(CREATETEXTURE(short_data, 0), 0u);
}

TEST_F(Texture, BottomRowFirstAndMagentaKeyedOnlyWithBitOne) {
    Image image = solid_image(64, 64, {10, 20, 30});
    set_pixel(image, 0, 0, {255, 0, 255});    // top-left: magenta
    set_pixel(image, 1, 0, {255, 0, 254});    // almost magenta
    set_pixel(image, 5, 63, {200, 100, 50});  // bottom row
    // Texel row 63, read last, holds image row 0, because the image's bottom row goes in first.
    const size_t top_row = 63 * 64 * 4;

    const uint32_t keyed = CREATETEXTURE(image, TEXTURE_COLOUR_KEY);
    ASSERT_NE(keyed, 0u);
    EXPECT_EQ(level_parameter(0, GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA);
    std::vector<uint8_t> t = bound_texels(64, 64);
    // Only the exact key turns transparent, its colour zeroed with the alpha; the pixel one blue
    // level off stays as it was.
    EXPECT_EQ(std::vector<uint8_t>(t.begin() + top_row, t.begin() + top_row + 4),
              (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(t.begin() + top_row + 4, t.begin() + top_row + 8),
              (std::vector<uint8_t>{255, 0, 254, 255}));
    EXPECT_EQ(std::vector<uint8_t>(t.begin() + 5 * 4, t.begin() + 6 * 4),
              (std::vector<uint8_t>{200, 100, 50, 255}));
    size_t opaque = 0;
    // Alpha is every fourth byte from index 3; all 4096 texels but the keyed one are opaque.
    for (size_t i = 3; i < t.size(); i += 4) opaque += t[i] == 255;
    EXPECT_EQ(opaque, 64u * 64u - 1u);

    const uint32_t plain = CREATETEXTURE(image, 0);
    // Without flags the texture is RGB, so the magenta texel reads back whole, alpha 255.
    EXPECT_EQ(level_parameter(0, GL_TEXTURE_INTERNAL_FORMAT), GL_RGB);
    t = bound_texels(64, 64);
    EXPECT_EQ(std::vector<uint8_t>(t.begin() + top_row, t.begin() + top_row + 4),
              (std::vector<uint8_t>{255, 0, 255, 255}));

    const uint32_t rgba = CREATETEXTURE(image, TEXTURE_RGBA);
    EXPECT_EQ(level_parameter(0, GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA);
    for (const uint32_t name : {keyed, plain, rgba}) glDeleteTextures(1, &name);
}

TEST_F(Texture, FiltersAndMipmapChainFollowTheFlags) {
    struct Case {
        int32_t flags;
        GLint min_filter, mag_filter;
        bool mipmaps;
    };
    const Case cases[] = {
        {0, GL_LINEAR, GL_LINEAR, false},
        {TEXTURE_NEAREST, GL_NEAREST, GL_NEAREST, false},
        {TEXTURE_MIPMAPS, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, true},
        {TEXTURE_MIPMAPS | TEXTURE_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_NEAREST, true},
    };
    // Even columns coloured, odd ones black, so every 2 x 2 box averages to half: 200, 100, 50
    // becomes 100, 50, 25.
    Image image = solid_image(128, 64, {0, 0, 0});
    for (int32_t y = 0; y < 64; ++y) {
        for (int32_t x = 0; x < 128; x += 2) set_pixel(image, x, y, {200, 100, 50});  // stripes
    }
    for (const Case& c : cases) {
        const uint32_t name = CREATETEXTURE(image, c.flags);
        ASSERT_NE(name, 0u);
        EXPECT_EQ(bound_parameter(GL_TEXTURE_MIN_FILTER), c.min_filter) << c.flags;
        EXPECT_EQ(bound_parameter(GL_TEXTURE_MAG_FILTER), c.mag_filter) << c.flags;
        if (c.mipmaps) {
            // 128 x 64 halves seven times down to 1 x 1; every level averages the stripes.
            EXPECT_EQ(level_parameter(7, GL_TEXTURE_WIDTH), 1) << c.flags;
            // The height already reaches 1 at level 6.
            EXPECT_EQ(level_parameter(7, GL_TEXTURE_HEIGHT), 1) << c.flags;
            const std::vector<uint8_t> level1 = bound_texels(64, 32, 1);
            EXPECT_EQ(std::vector<uint8_t>(level1.begin(), level1.begin() + 4),
                      (std::vector<uint8_t>{100, 50, 25, 255}));
            const std::vector<uint8_t> last = bound_texels(1, 1, 7);
            EXPECT_EQ(last, (std::vector<uint8_t>{100, 50, 25, 255}));
        } else {
            // Without the mipmap flag there is no level 1, whose width reads 0.
            EXPECT_EQ(level_parameter(1, GL_TEXTURE_WIDTH), 0) << c.flags;
        }
        glDeleteTextures(1, &name);
    }
}

// Set 0 glyphs are 16 x 0.8 = 12.8 pixels square and advance 12; set 1 glyphs are 16 square and
// advance 15.
TEST_F(Font, GlyphsOfSetZeroAreScaledSetOneFullSize) {
    struct Case {
        const char* name;
        int32_t set;
        std::string text;
        int last_column;  // last pixel column covered, from x
        int last_row;     // last pixel row covered, from y
    };
    const Case cases[] = {
        {"one glyph, set 0", 0, "A", 12, 12},       // 12.8 pixels square
        {"three glyphs, set 0", 0, "ABC", 36, 12},  // 12 + 12 + 12.8 = 36.8 pixels
        {"two glyphs, set 1", 1, "AB", 30, 15},     // 15 + 16 = 31 pixels
        {"set 5 is set 1", 5, "AB", 30, 15},
    };
    for (const Case& c : cases) {
        BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        GLPRINT(100, 50, c.set, c.text);
        const Image image = picture();
        SCOPED_TRACE(c.name);
        // Drawn at both ends of the covered area; white just past the last column, below the last
        // row, left of x 100 and above y 50.
        EXPECT_NE(brightness(pixel(image, 100, 50)), brightness(WHITE));
        EXPECT_NE(brightness(pixel(image, 100 + c.last_column, 50 + c.last_row)), brightness(WHITE));
        EXPECT_TRUE(near(pixel(image, 101 + c.last_column, 55), WHITE, 0));
        EXPECT_TRUE(near(pixel(image, 105, 51 + c.last_row), WHITE, 0));
        EXPECT_TRUE(near(pixel(image, 99, 55), WHITE, 0));
        EXPECT_TRUE(near(pixel(image, 105, 49), WHITE, 0));
    }
}

TEST_F(Font, EachCodeDrawsItsOwnCellAndFormatsStayText) {
    struct Case {
        const char* name;
        int32_t set;
        std::string text;
        std::vector<int> cells;  // cell drawn by each glyph, in order
    };
    // The cells fit code - 32 + 128 × set: space (32) is cell 0, z (122) cell 90, and in set 1 %
    // (37) and s (115) are 133 and 211.
    const Case cases[] = {
        {"space is cell 0", 0, " ", {0}},
        {"set 0 letters", 0, "Az", {33, 90}},
        {"set 1 is the lower half", 1, "A", {161}},
        {"set 5 is set 1", 5, "A", {161}},
        {"a format is drawn as itself", 1, "%d%s", {133, 196, 133, 211}},
    };
    for (const Case& c : cases) {
        BEGIN_FRAME_GL(CANVAS_W, CANVAS_H);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        GLPRINT(20, 40, c.set, c.text);
        const Image image = picture();
        // Sampled at each glyph's centre: the second glyph of Az at x 20 + 12 + 6 = 38.
        const double advance = c.set == 0 ? 12.0 : 15.0;
        const int middle = c.set == 0 ? 6 : 8;
        for (size_t i = 0; i < c.cells.size(); ++i) {
            const int x = 20 + static_cast<int>(advance * static_cast<double>(i)) + middle;
            EXPECT_TRUE(near(pixel(image, x, 40 + middle), cell_colour(c.cells[i]), 2))
                << c.name << ", glyph " << i << ": " << pixel(image, x, 40 + middle);
        }
    }
}

TEST_F(Font, CodesWithoutAGlyphDrawNothingAndTextsStopAt256) {
    struct Case {
        const char* name;
        int32_t set;
        std::string text;
        int glyphs;
    };
    // A code draws only when its cell lands within 0..255: 160 in set 1 gives 256 and draws
    // nothing, 160 in set -1 gives 0. A nul byte does not end the text, and 300 characters draw
    // 256 glyphs.
    const Case cases[] = {
        {"control codes below set 0", 0, std::string("\x01\x1f", 2), 0},
        {"control codes in set 1", 1, std::string("\x01", 1), 1},  // cell 97
        {"high codes in set 0", 0, "\xff", 1},                     // cell 223
        {"high codes above set 1", 1, "\xa0\xff", 0},
        {"a nul byte", 0, std::string("A\0B", 3), 2},
        {"set -1 reaches only high codes", -1, "A\xa0", 1},
        {"a very negative set", -2147483647 - 1, "A\xff", 0},
        {"300 characters", 1, std::string(300, 'A'), 256},
    };
    // Lists of someone else's just outside the font's block: a code without a glyph must not reach them.
    for (int64_t offset = -160; offset < 352; ++offset) {
        // Lists that move 1000 pixels right, at every name near the font's block but outside it; a
        // code calling a list it has no glyph for would add 1000 to modelview_x.
        const int64_t name = Font_Base + offset;
        if ((offset >= 0 && offset < 256) || name <= 0) continue;
        glNewList(static_cast<GLuint>(name), GL_COMPILE);
        glTranslated(1000.0, 0.0, 0.0);
        glEndList();
    }
    for (const Case& c : cases) {
        GLPRINT(10, 20, c.set, c.text);
        const double scale = c.set == 0 ? 0.8 : 1.0;
        // Each text starts anew at 10, then one advance per glyph: 300 A's in set 1 end at 10 +
        // 256 × 15 = 3850.
        EXPECT_DOUBLE_EQ(modelview_x(), 10.0 + scale * 15.0 * c.glyphs) << c.name;
    }
}

TEST_F(Font, AnEmptyTextOnlyBindsTheFontTexture) {
    // Known state first, so any texture binding or move GLPRINT made would show.
    glBindTexture(GL_TEXTURE_2D, 0);
    glLoadIdentity();
    glTranslated(3.0, 4.0, 0.0);
    GLPRINT(100, 100, 0, "");
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<uint32_t>(bound), Font_Texture);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_DOUBLE_EQ(modelview_x(), 3.0);
    EXPECT_TRUE(all_white(picture()));
}

TEST_F(Font, TextIsTheCallersColourTimesTheGlyph) {
    // Half-transparent white, so the expected pixel is cell 161's colour at alpha 0.5 over white,
    // sampled mid-glyph at (28, 48).
    glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
    GLPRINT(20, 40, 1, "A");
    const Rgb c = cell_colour(161);
    EXPECT_TRUE(near(pixel(picture(), 28, 48), over_white(c.r / 255.0, c.g / 255.0, c.b / 255.0, 0.5), 2))
        << pixel(picture(), 28, 48);
}

TEST_F(Font, RebuildingReplacesTheListsAndTheOldTexture) {
    const uint32_t first_texture = Font_Texture;
    const int32_t first_base = Font_Base;
    EXPECT_TRUE(glIsList(static_cast<GLuint>(first_base)));

    // Rebuilding on a new texture must delete the old one and make 256 lists from Font_Base on.
    Font_Texture = CREATETEXTURE(synthetic_glyphs(), 0);  // what a canvas resize does
    BUILDFONT();
    EXPECT_FALSE(glIsTexture(first_texture));
    EXPECT_TRUE(glIsTexture(Font_Texture));
    EXPECT_TRUE(glIsList(static_cast<GLuint>(Font_Base)));
    EXPECT_TRUE(glIsList(static_cast<GLuint>(Font_Base + 255)));
    // The new block may reuse the old names, so the old base is checked only when it moved.
    if (Font_Base != first_base) {
        EXPECT_FALSE(glIsList(static_cast<GLuint>(first_base)));
    }

    // A rebuild on the same texture keeps it.
    const uint32_t kept = Font_Texture;
    BUILDFONT();
    EXPECT_TRUE(glIsTexture(kept));

    // Without a texture the glyphs are plain squares in the caller's colour.
    release_font();
    // With no texture the glyph is a solid square, so opaque black leaves (28, 48) exactly black.
    BUILDFONT();
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    GLPRINT(20, 40, 1, "A");
    EXPECT_TRUE(near(pixel(picture(), 28, 48), {0, 0, 0}, 0));
}
