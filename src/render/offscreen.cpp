/*
 * open_offscreen makes a Mesa context that renders into the struct's own Buffer. read_offscreen
 * copies that Buffer into a top-first RGB Image. close_offscreen undoes open and resets every
 * field.
 */
#include "render/offscreen.h"

#include <GL/osmesa.h>

#include <cstddef>

bool open_offscreen(Offscreen& offscreen, int32_t width, int32_t height) {
    // Reopening first releases any context this struct already holds.
    close_offscreen(offscreen);
    if (width < 1 || height < 1 || width > OFFSCREEN_MAX_SIDE || height > OFFSCREEN_MAX_SIDE) return false;
    // RGBA with a 24-bit depth buffer, no stencil or accumulation buffer, and no shared lists.
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
    if (context == nullptr) return false;
    // Mesa draws into this vector, so it must stay allocated and unresized while the context is
    // open.
    offscreen.Buffer.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    if (!OSMesaMakeCurrent(context, offscreen.Buffer.data(), GL_UNSIGNED_BYTE, width, height)) {
        OSMesaDestroyContext(context);
        offscreen.Buffer.clear();
        return false;
    }
    offscreen.Context = context;
    offscreen.Width = width;
    offscreen.Height = height;
    return true;
}

Image read_offscreen(const Offscreen& offscreen) {
    Image image;
    if (offscreen.Context == nullptr) return image;
    // Makes sure all pending drawing has reached Buffer before it is copied.
    glFinish();
    image.Width = offscreen.Width;
    image.Height = offscreen.Height;
    const size_t w = static_cast<size_t>(offscreen.Width);
    const size_t h = static_cast<size_t>(offscreen.Height);
    image.Pixels.resize(w * h * 3);
    // The buffer holds the bottom row first; the picture wants the top row first.
    for (size_t row = 0; row < h; ++row) {
        // The rows are flipped: with h = 3, output row 0 reads buffer row 2. Alpha is dropped.
        const uint8_t* in = offscreen.Buffer.data() + (h - 1 - row) * w * 4;
        uint8_t* out = image.Pixels.data() + row * w * 3;
        for (size_t x = 0; x < w; ++x) {
            out[x * 3 + 0] = in[x * 4 + 0];
            out[x * 3 + 1] = in[x * 4 + 1];
            out[x * 3 + 2] = in[x * 4 + 2];
        }
    }
    return image;
}

void close_offscreen(Offscreen& offscreen) {
    if (offscreen.Context != nullptr) {
        // The context is made non-current before it is destroyed.
        OSMesaMakeCurrent(nullptr, nullptr, GL_UNSIGNED_BYTE, 0, 0);
        OSMesaDestroyContext(static_cast<OSMesaContext>(offscreen.Context));
    }
    offscreen.Context = nullptr;
    offscreen.Buffer.clear();
    offscreen.Buffer.shrink_to_fit();
    offscreen.Width = 0;
    offscreen.Height = 0;
}
