// An offscreen OpenGL context (Mesa's OSMesa): draws without a window and reads the pixels back.
// Used by the render tests, orvane-tool and the benchmarks, never by the editor.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/image.h"

struct Offscreen {
    void* Context = nullptr;       // the OSMesa context; null when closed
    std::vector<uint8_t> Buffer;   // Width * Height RGBA pixels, bottom row first
    int32_t Width = 0;
    int32_t Height = 0;
};

// Largest side accepted for an offscreen canvas.
constexpr int32_t OFFSCREEN_MAX_SIDE = 8192;

// Opens an RGBA context of width x height with a depth buffer and makes it current. Returns false
// (and opens nothing) for a side outside 1..OFFSCREEN_MAX_SIDE or when Mesa refuses.
bool open_offscreen(Offscreen& offscreen, int32_t width, int32_t height);

// Finishes the drawing and returns the pixels as an RGB picture, row 0 at the top.
Image read_offscreen(const Offscreen& offscreen);

// Releases the context and its buffer. Safe to call on a closed one.
void close_offscreen(Offscreen& offscreen);
