#include "formats/exchange_rules.h"

#include "graphlib/graph.h"

namespace {

bool is_allowed_control(unsigned char byte) { return byte == '\t' || byte == '\n'; }

// Length of the well-formed UTF-8 sequence at text[i], or 0 (overlong forms, surrogates and code
// points beyond U+10FFFF are not well formed).
size_t utf8_length(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xbf) return 0;
    return length;
}

void append_code_point(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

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
        out += static_cast<char>(high * 16 + low);
    }
    bytes = std::move(out);
    return true;
}

bool is_written_arc(const Graph& graph, const Arc& arc) {
    const int32_t vertices = used_vertices(graph);
    return arc.From >= 1 && arc.From <= vertices && arc.To >= 1 && arc.To <= vertices;
}

int32_t weighted_by_arcs(const Graph& graph) {
    for (int32_t i = 1; i <= used_arcs(graph); ++i)
        if (is_written_arc(graph, graph.Arcs[i]) && graph.Arcs[i].Weight != 1) return 1;
    return 0;
}
