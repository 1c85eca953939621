/*
 * Splits a comma-separated list of name=value entries into Attribute pairs, keeping their order
 * and any repeated names. One pass moves a position through the text. It finds where each name
 * ends, drops entries that have no equals sign, then reads either a quoted value up to its closing
 * quote or an unquoted value trimmed up to the next comma. Names are trimmed and upper-cased.
 */
#include "toolkit/attributes.h"

#include <cctype>

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string upper(std::string_view text) {
    std::string result(text);
    // The cast to unsigned char keeps bytes above 127 from reaching toupper as negative values.
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

std::vector<Attribute> parse_attributes(std::string_view text) {
    std::vector<Attribute> result;
    size_t pos = 0;
    while (pos < text.size()) {
        // The name runs to the equals sign or to the comma that ends a bare entry.
        size_t name_end = text.find_first_of("=,", pos);
        if (name_end == std::string_view::npos) name_end = text.size();
        std::string_view name = trim(text.substr(pos, name_end - pos));
        // A bare entry is skipped, so "A, B=1" yields only B with the value 1.
        if (name_end >= text.size() || text[name_end] == ',') {
            pos = name_end + 1;  // an entry with no value sets nothing
            continue;
        }
        pos = name_end + 1;
        while (pos < text.size() && is_blank(text[pos])) ++pos;
        std::string value;
        // Anything between the closing quote and the next comma is dropped: `X="a,b" junk, Y=2`
        // gives X = "a,b" and Y = 2.
        if (pos < text.size() && text[pos] == '"') {
            size_t close = text.find('"', pos + 1);
            if (close == std::string_view::npos) close = text.size();
            value = std::string(text.substr(pos + 1, close - pos - 1));
            pos = close + 1;
            size_t comma = text.find(',', pos);
            pos = comma == std::string_view::npos ? text.size() : comma + 1;
        } else {
            size_t comma = text.find(',', pos);
            if (comma == std::string_view::npos) comma = text.size();
            value = std::string(trim(text.substr(pos, comma - pos)));
            pos = comma + 1;
        }
        // An entry such as "=5" has an empty name and adds nothing.
        if (!name.empty()) result.push_back({upper(name), value});
    }
    return result;
}
