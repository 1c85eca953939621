// A decoded picture: 8-bit red, green and blue per pixel, rows from the top of the picture down.
#pragma once

#include <cstdint>
#include <vector>

struct Image {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Pixels;  // Width * Height * 3 bytes: R, G, B; row 0 is the top row
};
