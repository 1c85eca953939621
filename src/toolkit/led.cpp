/*
 * Parses a text image of the form `name = IMAGE [palette] (width, height, indices...)` into RGBA
 * pixels. A Cursor walks the text, and every token reader first skips blanks and # remarks. The
 * palette maps indices 0 to 255 to colours, given either as quoted "r g b" or as BGCOLOR, which is
 * transparent. Each pixel looks up a defined entry and appends four bytes. Any malformed token,
 * undefined index, over-limit number or leftover text fails the whole parse and leaves the
 * caller's image as it was.
 */
#include "toolkit/led.h"

#include <array>
#include <cctype>
#include <fstream>
#include <optional>

namespace {

// Files are tiny; a larger one is no image of ours.
constexpr size_t LED_MAX_FILE_BYTES = 16u << 20;

struct Colour {
    bool Defined = false;
    bool Transparent = false;
    uint8_t R = 0, G = 0, B = 0;
};

struct Cursor {
    std::string_view Text;
    size_t Pos = 0;
};

void skip_blanks_and_remarks(Cursor& in) {
    while (in.Pos < in.Text.size()) {
        char c = in.Text[in.Pos];
        if (c == '#') {
            while (in.Pos < in.Text.size() && in.Text[in.Pos] != '\n') ++in.Pos;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++in.Pos;
        } else {
            return;
        }
    }
}

bool take(Cursor& in, char expected) {
    skip_blanks_and_remarks(in);
    if (in.Pos < in.Text.size() && in.Text[in.Pos] == expected) {
        ++in.Pos;
        return true;
    }
    return false;
}

std::string take_name(Cursor& in) {
    skip_blanks_and_remarks(in);
    size_t start = in.Pos;
    while (in.Pos < in.Text.size() &&
           (std::isalnum(static_cast<unsigned char>(in.Text[in.Pos])) || in.Text[in.Pos] == '_'))
        ++in.Pos;
    return std::string(in.Text.substr(start, in.Pos - start));
}

// A plain decimal number of at most `limit`; nothing else is a number here.
std::optional<int32_t> take_number(Cursor& in, int32_t limit) {
    skip_blanks_and_remarks(in);
    int64_t value = 0;
    size_t start = in.Pos;
    while (in.Pos < in.Text.size() && std::isdigit(static_cast<unsigned char>(in.Text[in.Pos]))) {
        value = value * 10 + (in.Text[in.Pos] - '0');
        // The check runs after each digit, so the int64 can never overflow. With limit 255, "256"
        // fails on its third digit, and leading zeros as in "0255" still give 255.
        if (value > limit) return std::nullopt;
        ++in.Pos;
    }
    // No digit at all, a minus sign included, is not a number.
    if (in.Pos == start) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<std::string> take_quoted(Cursor& in) {
    if (!take(in, '"')) return std::nullopt;
    // Quoted text has no escapes and ends at the next double quote.
    size_t close = in.Text.find('"', in.Pos);
    if (close == std::string_view::npos) return std::nullopt;
    std::string value(in.Text.substr(in.Pos, close - in.Pos));
    in.Pos = close + 1;
    return value;
}

// "r g b" with three components 0..255, or BGCOLOR.
std::optional<Colour> read_colour(const std::string& text) {
    Colour colour;
    colour.Defined = true;
    Cursor in{text, 0};
    skip_blanks_and_remarks(in);
    // Text containing BGCOLOR anywhere must be that word alone, apart from blanks and remarks, so
    // "BGCOLOR 1" fails.
    if (text.find("BGCOLOR") != std::string::npos) {
        if (take_name(in) != "BGCOLOR") return std::nullopt;
        skip_blanks_and_remarks(in);
        if (in.Pos != text.size()) return std::nullopt;
        colour.Transparent = true;
        return colour;
    }
    std::array<uint8_t*, 3> parts{&colour.R, &colour.G, &colour.B};
    for (uint8_t* part : parts) {
        auto value = take_number(in, 255);
        if (!value) return std::nullopt;
        *part = static_cast<uint8_t>(*value);
    }
    skip_blanks_and_remarks(in);
    // Text left after the three components fails, as in "255 0 0 9".
    if (in.Pos != text.size()) return std::nullopt;
    return colour;
}

bool read_palette(Cursor& in, std::array<Colour, 256>& palette) {
    if (!take(in, '[')) return false;
    // An empty palette is accepted, but every image has at least one pixel, and that pixel then
    // finds no defined entry.
    if (take(in, ']')) return true;
    do {
        auto index = take_number(in, 255);
        if (!index || !take(in, '=')) return false;
        auto text = take_quoted(in);
        if (!text) return false;
        auto colour = read_colour(*text);
        if (!colour) return false;
        // A repeated index overwrites the earlier colour.
        palette[static_cast<size_t>(*index)] = *colour;
    } while (take(in, ','));
    return take(in, ']');
}

bool read_pixels(Cursor& in, const std::array<Colour, 256>& palette, LedImage& image) {
    if (!take(in, '(')) return false;
    auto width = take_number(in, LED_MAX_SIDE);
    if (!width || *width < 1 || !take(in, ',')) return false;
    auto height = take_number(in, LED_MAX_SIDE);
    if (!height || *height < 1) return false;
    // Both sides are at most LED_MAX_SIDE and at least 1; the product is taken in size_t.
    const size_t count = static_cast<size_t>(*width) * static_cast<size_t>(*height);
    image.Width = *width;
    image.Height = *height;
    image.Rgba.clear();
    image.Rgba.reserve(count * 4);
    for (size_t i = 0; i < count; ++i) {
        if (!take(in, ',')) return false;
        auto index = take_number(in, 255);
        if (!index) return false;
        const Colour& colour = palette[static_cast<size_t>(*index)];
        // A pixel may only use an index that the palette defined.
        if (!colour.Defined) return false;
        image.Rgba.insert(image.Rgba.end(),
                          {colour.R, colour.G, colour.B, colour.Transparent ? uint8_t{0} : uint8_t{255}});
    }
    return take(in, ')');
}

}  // namespace

bool parse_led(std::string_view text, LedImage& image) {
    Cursor in{text, 0};
    LedImage result;
    result.Name = take_name(in);
    // take_name reads only letters, digits and underscores, and the name must not start with a
    // digit.
    if (result.Name.empty() || std::isdigit(static_cast<unsigned char>(result.Name[0]))) return false;
    if (!take(in, '=') || take_name(in) != "IMAGE") return false;
    // Value-initialised, so no entry is Defined until the palette sets it.
    std::array<Colour, 256> palette{};
    if (!read_palette(in, palette)) return false;
    if (!read_pixels(in, palette, result)) return false;
    skip_blanks_and_remarks(in);
    if (in.Pos != text.size()) return false;
    // The output is replaced only after the whole text has parsed.
    image = std::move(result);
    return true;
}

bool read_led_file(const std::string& path, LedImage& image) {
    // Binary mode passes the bytes through unchanged, with no line-ending translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::string text;
    char buffer[4096];
    // A full read or a final short read with a nonzero gcount both append; reading stops with
    // false once the text passes the size limit, before any parsing.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(file.gcount()));
        if (text.size() > LED_MAX_FILE_BYTES) return false;
    }
    return parse_led(text, image);
}
