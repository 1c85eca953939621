// Whether a text is valid UTF-8 without NUL, as the toolkit's text view requires: asked of the C
// library's converter rather than of our own reader.
#pragma once

#include <iconv.h>

#include <string>

inline bool is_valid_utf8(const std::string& text) {
    iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    std::string input = text;
    std::string output(text.size() * 4 + 4, '\0');
    char* in = input.data();
    char* out = output.data();
    size_t in_left = input.size();
    size_t out_left = output.size();
    const bool valid = iconv(converter, &in, &in_left, &out, &out_left) != static_cast<size_t>(-1) && in_left == 0;
    iconv_close(converter);
    return valid && text.find('\0') == std::string::npos;
}
