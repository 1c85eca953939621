/*
 * Decides how a vertex value, an arbitrary byte string, goes into a text format. is_plain_value
 * accepts valid UTF-8 with no control bytes other than tab and line feed, and readable_value turns
 * any other value into such text. hex_text and bytes_from_hex carry the exact bytes both ways, and
 * weighted_by_arcs gives the weight flag that the written arcs alone imply.
 */
#include "formats/exchange_rules.h"

#include "core/utf8_text.h"
#include "graphlib/graph.h"

namespace {

bool is_allowed_control(unsigned char byte) { return byte == '\t' || byte == '\n'; }

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool is_plain_value(std::string_view value) {
    for (size_t i = 0; i < value.size();) {
        const auto byte = static_cast<unsigned char>(value[i]);
        // The control test comes first, so tab and line feed go on to the UTF-8 check, and a zero
        // length from utf8_length makes the value not plain.
        if ((byte < 0x20 && !is_allowed_control(byte)) || byte == 0x7f) return false;
        const size_t length = utf8_length(value, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string readable_value(std::string_view value) {
    std::string out;
    for (size_t i = 0; i < value.size();) {
        const auto byte = static_cast<unsigned char>(value[i]);
        const size_t length = utf8_length(value, i);
        // Each refused control byte becomes one U+FFFD, and a byte that starts no valid sequence
        // becomes the code point of the same number, so a lone 0xE9 reads as é.
        if ((byte < 0x20 && !is_allowed_control(byte)) || byte == 0x7f) {
            append_code_point(out, 0xfffd);
            i += 1;
        } else if (length == 0) {
            append_code_point(out, byte);  // Latin-1
            i += 1;
        } else {
            out.append(value.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string hex_text(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += digits[byte >> 4];
        out += digits[byte & 0xf];
    }
    return out;
}

bool bytes_from_hex(std::string_view hex, std::string& bytes) {
    if (hex.size() % 2 != 0) return false;
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = hex_digit(hex[i]);
        const int low = hex_digit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        // For example "A5" gives 10*16+5 = 165; bytes is assigned only after every pair is read,
        // so a failure leaves it as it was.
        out += static_cast<char>(high * 16 + low);
    }
    bytes = std::move(out);
    return true;
}

int32_t weighted_by_arcs(const Graph& graph) {
    for (int32_t i = 1; i <= used_arcs(graph); ++i)
        if (has_used_ends(graph, graph.Arcs[i]) && graph.Arcs[i].Weight != 1) return 1;
    return 0;
}
