/*
 * Turns an RGB Image into an OpenGL 2D texture and returns its name, or 0 when the picture is
 * refused. CREATETEXTURE checks the sizes, converts the rows bottom up to RGBA with an optional
 * magenta colour key, then uploads one level or a full mipmap chain that halve builds level by
 * level. The flags choose the internal format, the filtering and the mipmaps, and the new texture
 * is left bound.
 */
#include "render/createtex.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr int32_t MIN_TEXTURE_SIDE = 64;

// A power of two has one bit set, so clearing its lowest set bit gives zero: 64 & 63 is 0, but 96
// & 95 is 64.
bool is_power_of_two(int32_t side) { return side > 0 && (side & (side - 1)) == 0; }

// RGBA texels, the picture's bottom row first, so that the bottom row lands at t = 0.
std::vector<uint8_t> texels_bottom_up(const Image& image, bool colour_key) {
    const size_t w = static_cast<size_t>(image.Width);
    const size_t h = static_cast<size_t>(image.Height);
    std::vector<uint8_t> texels(w * h * 4);
    uint8_t* out = texels.data();
    for (size_t row = h; row-- > 0;) {
        const uint8_t* in = image.Pixels.data() + row * w * 3;
        for (size_t x = 0; x < w; ++x, in += 3, out += 4) {
            // Pure magenta becomes fully transparent black when the colour key is asked for. Every
            // other texel is opaque.
            if (colour_key && in[0] == 255 && in[1] == 0 && in[2] == 255) {
                out[0] = out[1] = out[2] = out[3] = 0;
            } else {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                out[3] = 255;
            }
        }
    }
    return texels;
}

// The next mipmap level: each texel the rounded mean of the 2 x 2 (or 2 x 1) block it covers.
std::vector<uint8_t> halve(const std::vector<uint8_t>& level, int32_t w, int32_t h, int32_t& next_w,
                           int32_t& next_h) {
    next_w = std::max(w / 2, 1);
    next_h = std::max(h / 2, 1);
    // A side already 1 pixel long is not halved, so a 4 x 1 level averages 2 x 1 blocks into a 2 x
    // 1 level.
    const int32_t step_x = w > 1 ? 2 : 1;
    const int32_t step_y = h > 1 ? 2 : 1;
    std::vector<uint8_t> next(static_cast<size_t>(next_w) * next_h * 4);
    for (int32_t y = 0; y < next_h; ++y) {
        for (int32_t x = 0; x < next_w; ++x) {
            for (int32_t c = 0; c < 4; ++c) {
                int32_t sum = 0;
                for (int32_t dy = 0; dy < step_y; ++dy) {
                    for (int32_t dx = 0; dx < step_x; ++dx) {
                        const size_t sx = static_cast<size_t>(x) * step_x + dx;
                        const size_t sy = static_cast<size_t>(y) * step_y + dy;
                        sum += level[(sy * w + sx) * 4 + c];
                    }
                }
                // Adding half the count rounds to the nearest value: 1, 2, 2, 2 sum to 7, and (7 +
                // 2) / 4 gives 2, not the truncated 1.
                const int32_t count = step_x * step_y;
                next[(static_cast<size_t>(y) * next_w + x) * 4 + c] =
                    static_cast<uint8_t>((sum + count / 2) / count);
            }
        }
    }
    return next;
}

// Every level down to 1 x 1, built here rather than by GLU so the offscreen builds need no GLU.
void upload_mipmaps(std::vector<uint8_t> level, int32_t w, int32_t h, GLint internal_format) {
    for (GLint index = 0;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, internal_format, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
        // Stops after the 1 x 1 level, so a 64 x 256 texture gets nine levels.
        if (w == 1 && h == 1) break;
        int32_t next_w = 0;
        int32_t next_h = 0;
        level = halve(level, w, h, next_w, next_h);
        w = next_w;
        h = next_h;
    }
}

}  // namespace

uint32_t CREATETEXTURE(const Image& image, int32_t flags) {
    const int32_t w = image.Width;
    const int32_t h = image.Height;
    // The sides must be powers of two of at least 64 pixels, or no texture is made.
    if (w < MIN_TEXTURE_SIDE || h < MIN_TEXTURE_SIDE || !is_power_of_two(w) || !is_power_of_two(h)) {
        return 0;
    }
    if (image.Pixels.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 3) return 0;
    GLint max_side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_side);
    // A maximum left at 0 skips this check.
    if (max_side > 0 && (w > max_side || h > max_side)) return 0;

    const std::vector<uint8_t> texels = texels_bottom_up(image, (flags & TEXTURE_COLOUR_KEY) != 0);

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);

    // A colour key needs alpha, so it forces GL_RGBA just as TEXTURE_RGBA does.
    const GLint internal_format = (flags & (TEXTURE_COLOUR_KEY | TEXTURE_RGBA)) != 0 ? GL_RGBA : GL_RGB;
    const bool nearest = (flags & TEXTURE_NEAREST) != 0;
    const GLint mag_filter = nearest ? GL_NEAREST : GL_LINEAR;
    GLint min_filter = mag_filter;
    if ((flags & TEXTURE_MIPMAPS) != 0) {
        upload_mipmaps(texels, w, h, internal_format);
        // Linear sampling within a level; TEXTURE_NEAREST picks the nearest level instead of
        // blending two.
        min_filter = nearest ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, internal_format, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag_filter);
    return name;
}
