#include "files/view_text.h"

#include <cstdint>

#include "core/utf8_text.h"

namespace {

// In the first supplementary private-use plane, which fonts hardly ever draw: the view then shows
// the character as a box holding its number, whose last two digits are the byte's.
constexpr uint32_t STAND_IN_BASE = 0xF0000;
constexpr size_t STAND_IN_LENGTH = 4;  // bytes of its UTF-8 form

// The code point of a valid four-byte sequence.
uint32_t four_byte_code(std::string_view text) {
    return (static_cast<uint32_t>(text[0] & 0x07) << 18) | (static_cast<uint32_t>(text[1] & 0x3F) << 12) |
           (static_cast<uint32_t>(text[2] & 0x3F) << 6) | static_cast<uint32_t>(text[3] & 0x3F);
}

bool is_stand_in(std::string_view sequence) {
    if (sequence.size() != STAND_IN_LENGTH) return false;
    const uint32_t code = four_byte_code(sequence);
    return code >= STAND_IN_BASE && code <= STAND_IN_BASE + 0xFF;
}

void append_stand_in(std::string& text, unsigned char byte) { append_code_point(text, STAND_IN_BASE + byte); }

// ASCII the view shows as it is: printable characters, the tab, and the line feed between lines.
bool shown_as_is(unsigned char c) { return (c >= 0x20 && c != 0x7F) || c == '\t' || c == '\n'; }

}  // namespace

std::string VIEW_TEXT_OF_BYTES(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            if (shown_as_is(c))
                text += static_cast<char>(c);
            else
                append_stand_in(text, c);
            ++i;
            continue;
        }
        const size_t length = utf8_length(bytes, i);
        if (length == 0 || is_stand_in(bytes.substr(i, length))) {
            append_stand_in(text, c);
            ++i;
            continue;
        }
        text.append(bytes.substr(i, length));
        i += length;
    }
    return text;
}

std::string BYTES_OF_VIEW_TEXT(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (utf8_length(text, i) == STAND_IN_LENGTH && is_stand_in(rest.substr(0, STAND_IN_LENGTH))) {
            bytes += static_cast<char>(four_byte_code(rest) - STAND_IN_BASE);
            i += STAND_IN_LENGTH;
        } else {
            bytes += text[i];
            ++i;
        }
    }
    return bytes;
}
