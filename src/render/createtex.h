// Turning a decoded picture into an OpenGL texture (the glyph image of the canvas font).
#pragma once

#include <cstdint>

#include "platform/image.h"

// Flag bits of CREATETEXTURE.
constexpr int32_t TEXTURE_COLOUR_KEY = 1;  // pure magenta becomes fully transparent; alpha format
constexpr int32_t TEXTURE_MIPMAPS = 2;     // a full mipmap chain instead of one level
constexpr int32_t TEXTURE_NEAREST = 4;     // nearest texel instead of linear filtering
constexpr int32_t TEXTURE_RGBA = 8;        // internal format with alpha

// Makes a texture of image (bottom row at t = 0) and leaves it bound. Returns its name, or 0 when
// nothing was made: a side below 64 or not a power of two, or pixel data shorter than the sides say.
uint32_t CREATETEXTURE(const Image& image, int32_t flags);
