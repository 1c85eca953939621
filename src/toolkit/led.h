// The tool-bar images: our reader of the LED image files in Data/ (one image per file).
//
//   # remarks start with a number sign
//   LArrow = IMAGE[1 = "0 0 0", 2 = "40 90 200", 0 = "BGCOLOR"](16, 16,
//     0,0,0,1,1,0, ... )
//
// A palette of index = "r g b" (index and components 0..255; "BGCOLOR" is transparent), then width,
// height and exactly width * height palette indices, row by row from the top. Blanks and line breaks
// are allowed around every token. Anything else defines no image.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct LedImage {
    std::string Name;
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Rgba;  // Width * Height * 4 bytes, row 0 at the top; alpha 0 = transparent
};

// Largest width or height accepted.
constexpr int32_t LED_MAX_SIDE = 1024;

// Parses one image. On any fault the result is false and image is left as it was.
bool parse_led(std::string_view text, LedImage& image);

// Reads and parses the file at path; false when it cannot be read or is malformed.
bool read_led_file(const std::string& path, LedImage& image);
