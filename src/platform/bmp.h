// Reading Windows BMP pictures (the glyph image of the canvas font).
//
// Accepted: uncompressed pictures with a BITMAPINFOHEADER or one of its longer successors, 1, 4 or
// 8 bits per pixel through a palette, or 24 or 32 bits per pixel directly; rows bottom-up or
// top-down. Anything else, and any file whose numbers do not add up, is refused with a short reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/image.h"

// Largest width or height accepted; a larger claim is taken for a corrupt file.
constexpr int32_t BMP_MAX_SIDE = 16384;

// Reads the BMP file at path into image. On failure image is left as it was, the result is false
// and error (when given) holds the reason.
bool read_bmp(const std::string& path, Image& image, std::string* error = nullptr);

// The same for a BMP file already in memory.
bool decode_bmp(const uint8_t* data, size_t size, Image& image, std::string* error = nullptr);
