// Reading 8-bit text as UTF-8 where it is well formed: values are any bytes, while the formats we
// write (DOT, GraphML, SVG) carry Unicode text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Length of the well-formed UTF-8 sequence at text[i], or 0 (overlong forms, surrogates and code
// points beyond U+10FFFF are not well formed). i must lie inside text.
size_t utf8_length(std::string_view text, size_t i);

// Appends the UTF-8 form of a code point (at most U+10FFFF, not a surrogate).
void append_code_point(std::string& out, uint32_t code);
