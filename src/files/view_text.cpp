#include "files/view_text.h"

#include <cstdint>

namespace {

// In the first supplementary private-use plane, which fonts hardly ever draw: the view then shows
// the character as a box holding its number, whose last two digits are the byte's.
constexpr uint32_t STAND_IN_BASE = 0xF0000;
constexpr size_t STAND_IN_LENGTH = 4;  // bytes of its UTF-8 form

bool in_range(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

// Length of the valid UTF-8 sequence at the start of text (shortest form, no surrogates, at most
// U+10FFFF), or 0.
size_t sequence_length(std::string_view text) {
    auto at = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (in_range(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (in_range(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (in_range(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || !in_range(at(1), low, high)) return 0;
    for (size_t i = 2; i < length; ++i)
        if (!in_range(at(i), 0x80, 0xBF)) return 0;
    return length;
}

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

void append_stand_in(std::string& text, unsigned char byte) {
    const uint32_t code = STAND_IN_BASE + byte;
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
}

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
        const size_t length = sequence_length(bytes.substr(i));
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
        if (sequence_length(rest) == STAND_IN_LENGTH && is_stand_in(rest.substr(0, STAND_IN_LENGTH))) {
            bytes += static_cast<char>(four_byte_code(rest) - STAND_IN_BASE);
            i += STAND_IN_LENGTH;
        } else {
            bytes += text[i];
            ++i;
        }
    }
    return bytes;
}
