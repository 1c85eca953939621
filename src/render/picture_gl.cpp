#include "render/picture_gl.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "render/frame.h"
#include "render/shapes_gl.h"

namespace {

bool sizes_fit(int32_t width, int32_t height, int32_t scale, int32_t tile_width, int32_t tile_height) {
    if (scale != 1 && scale != 2) return false;
    if (width < 1 || height < 1 || tile_width < 1 || tile_height < 1) return false;
    GLint viewport_limit[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport_limit);
    const int32_t max_width = std::min<int32_t>(PICTURE_MAX_SIDE, viewport_limit[0]);
    const int32_t max_height = std::min<int32_t>(PICTURE_MAX_SIDE, viewport_limit[1]);
    return width <= max_width / scale && height <= max_height / scale;
}

// Everything a tile changes, kept to be given back: the next frame starts as it would have.
void save_state() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
}

void restore_state() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
}

}  // namespace

bool DRAW_PICTURE_GL(const ShapeList& shapes, int32_t width, int32_t height, int32_t scale, int32_t tile_width,
                     int32_t tile_height, Image& picture) {
    if (!sizes_fit(width, height, scale, tile_width, tile_height)) return false;
    const int32_t picture_width = width * scale;
    const int32_t picture_height = height * scale;
    picture.Width = picture_width;
    picture.Height = picture_height;
    picture.Pixels.assign(static_cast<size_t>(picture_width) * static_cast<size_t>(picture_height) * 3, 255);

    save_state();
    std::vector<uint8_t> tile(static_cast<size_t>(std::min(tile_width, picture_width)) *
                              static_cast<size_t>(std::min(tile_height, picture_height)) * 3);
    for (int32_t top = 0; top < picture_height; top += tile_height) {
        const int32_t rows = std::min(tile_height, picture_height - top);
        for (int32_t left = 0; left < picture_width; left += tile_width) {
            const int32_t columns = std::min(tile_width, picture_width - left);
            // The whole picture's viewport, moved by whole pixels so that this tile's top-left
            // corner falls on the tile's top-left corner: every tile rasterises exactly as the
            // whole picture would, and primitives are clipped only at the picture's edges, so no
            // seam shows. The projection of the canvas's size on a viewport scale times its size
            // doubles positions, squares and glyphs; line widths are doubled by the drawing.
            begin_page_gl(width, height, -left, tile_height - picture_height + top, picture_width, picture_height);
            glLineWidth(static_cast<float>(scale));
            glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
            draw_shapes_gl(shapes, static_cast<float>(scale));
            glReadPixels(0, tile_height - rows, columns, rows, GL_RGB, GL_UNSIGNED_BYTE, tile.data());
            // Read bottom row first; the picture wants its top row first.
            const size_t row_bytes = static_cast<size_t>(columns) * 3;
            for (int32_t row = 0; row < rows; ++row) {
                const uint8_t* in = tile.data() + static_cast<size_t>(rows - 1 - row) * row_bytes;
                uint8_t* out = picture.Pixels.data() +
                               (static_cast<size_t>(top + row) * static_cast<size_t>(picture_width) +
                                static_cast<size_t>(left)) * 3;
                std::memcpy(out, in, row_bytes);
            }
        }
    }
    restore_state();
    return true;
}
