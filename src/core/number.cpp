#include "core/number.h"

#include <cmath>
#include <limits>

namespace {

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 99;
}

// Digits of the given base after an &H, &O or &B prefix.
double read_prefixed(std::string_view text, size_t pos, int base) {
    double value = 0.0;
    while (pos < text.size() && digit_value(text[pos]) < base) {
        value = value * base + digit_value(text[pos]);
        ++pos;
    }
    return value;
}

bool is_digit(std::string_view text, size_t pos) {
    return pos < text.size() && text[pos] >= '0' && text[pos] <= '9';
}

}  // namespace

double read_number(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;

    if (pos + 1 < text.size() && text[pos] == '&') {
        switch (text[pos + 1]) {
            case 'H': case 'h': return read_prefixed(text, pos + 2, 16);
            case 'O': case 'o': return read_prefixed(text, pos + 2, 8);
            case 'B': case 'b': return read_prefixed(text, pos + 2, 2);
            default: return 0.0;
        }
    }

    // Collect the longest prefix of the form [sign] digits [. digits] [e [sign] digits] and hand
    // exactly that to strtod, so that nothing beyond it (hex floats, "inf", "nan") is ever accepted.
    std::string number;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) number += text[pos++];
    bool any_digit = false;
    while (is_digit(text, pos)) { number += text[pos++]; any_digit = true; }
    if (pos < text.size() && text[pos] == '.') {
        number += text[pos++];
        while (is_digit(text, pos)) { number += text[pos++]; any_digit = true; }
    }
    if (!any_digit) return 0.0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        size_t exp = pos + 1;
        if (exp < text.size() && (text[exp] == '+' || text[exp] == '-')) ++exp;
        if (is_digit(text, exp)) {
            number.append(text.substr(pos, exp - pos));
            pos = exp;
            // Long exponents only saturate; keep the text short, counting from the first digit that
            // is not a leading zero (1e0000002 is 100).
            while (text[pos] == '0' && is_digit(text, pos + 1)) ++pos;
            size_t kept = 0;
            while (is_digit(text, pos)) {
                if (kept++ < 6) number += text[pos];
                ++pos;
            }
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

int32_t round_nearest(double value) {
    if (std::isnan(value)) return 0;
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    if (value <= low) return std::numeric_limits<int32_t>::min();
    if (value >= high) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::nearbyint(value));  // default rounding mode: halves to even
}

int32_t read_integer(std::string_view text) { return round_nearest(read_number(text)); }

std::string decimal_text(int64_t value) { return std::to_string(value); }
