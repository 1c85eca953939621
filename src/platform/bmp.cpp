/*
 * Decodes uncompressed BMP bytes into an RGB Image. read_layout first checks every header field
 * against the byte count and records depth, offsets and row size in a Layout. decode_bmp then
 * fills the output top row first, mapping bottom-up storage, and pixel_colour reads each pixel
 * either directly or through the palette. read_bmp loads the file under a size cap and hands its
 * bytes to decode_bmp.
 */
#include "platform/bmp.h"

#include "platform/regular_file.h"

namespace {

constexpr size_t FILE_HEADER_SIZE = 14;
constexpr uint32_t INFO_HEADER_SIZE = 40;   // BITMAPINFOHEADER
constexpr uint32_t LARGEST_HEADER = 124;    // BITMAPV5HEADER
constexpr uint32_t BI_RGB = 0;
// The picture may hold at most this many pixels (a 4096 x 4096 picture), so that a forged header
// cannot make us allocate without bound.
constexpr int64_t MAX_PIXELS = int64_t{4096} * 4096;
// No sound picture within the limits above is larger than this.
constexpr int64_t MAX_FILE_SIZE = MAX_PIXELS * 4 + 64 * 1024 * 1024;

// Returns false so that callers can write return fail(...) in one step.
bool fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

// Little-endian reads; the caller must already have checked that the bytes lie inside the data.
uint16_t u16_at(const uint8_t* data, size_t at) {
    return static_cast<uint16_t>(data[at] | data[at + 1] << 8);
}

uint32_t u32_at(const uint8_t* data, size_t at) {
    return static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
           static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 3]) << 24;
}

int32_t i32_at(const uint8_t* data, size_t at) { return static_cast<int32_t>(u32_at(data, at)); }

// All offsets are into the whole file's bytes, and read_layout has checked each of them against
// its size.
struct Layout {
    int64_t width = 0;
    int64_t height = 0;      // always positive here
    bool top_down = false;
    int bits = 0;
    size_t palette_at = 0;
    size_t palette_count = 0;
    size_t pixels_at = 0;
    size_t row_size = 0;     // bytes per stored row, padding included
};

// Checks every header field against the file's size, so that decoding needs no further checks.
bool read_layout(const uint8_t* data, size_t size, Layout& layout, std::string* error) {
    // Each size check comes before the bytes it guards are read.
    if (size < 2 || data[0] != 'B' || data[1] != 'M') return fail(error, "not a BMP file");
    if (size < FILE_HEADER_SIZE + 4) return fail(error, "truncated header");
    const uint32_t header_size = u32_at(data, FILE_HEADER_SIZE);
    if (header_size < INFO_HEADER_SIZE || header_size > LARGEST_HEADER)
        return fail(error, "unsupported header");
    if (size < FILE_HEADER_SIZE + header_size) return fail(error, "truncated header");

    // These fixed offsets fall inside the 40-byte info header, which the check above guarantees is
    // present: colours_used ends at byte 50, within 14 + 40.
    const int32_t width = i32_at(data, 18);
    const int32_t height = i32_at(data, 22);
    const uint16_t planes = u16_at(data, 26);
    const uint16_t bits = u16_at(data, 28);
    const uint32_t compression = u32_at(data, 30);
    const uint32_t colours_used = u32_at(data, 46);

    if (planes != 1) return fail(error, "bad plane count");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return fail(error, "unsupported depth");
    if (compression != BI_RGB) return fail(error, "compressed BMP");
    if (width <= 0 || height == 0) return fail(error, "bad size");
    layout.width = width;
    layout.top_down = height < 0;
    // The negation is done in 64 bits so that a height of INT32_MIN cannot overflow.
    layout.height = layout.top_down ? -int64_t{height} : int64_t{height};
    if (layout.width > BMP_MAX_SIDE || layout.height > BMP_MAX_SIDE ||
        layout.width * layout.height > MAX_PIXELS)
        return fail(error, "picture too large");
    layout.bits = bits;
    // Rows are padded to whole 32-bit words: for width 5 at 24 bits, (120 + 31) / 32 * 4 gives 16
    // bytes, which is 15 of pixels and 1 of padding.
    layout.row_size = static_cast<size_t>((layout.width * bits + 31) / 32 * 4);

    const uint32_t pixels_at = u32_at(data, 10);
    layout.palette_at = FILE_HEADER_SIZE + header_size;
    if (pixels_at < layout.palette_at || pixels_at > size) return fail(error, "bad pixel offset");
    layout.pixels_at = pixels_at;
    if (bits <= 8) {
        // The palette sits between the headers and the pixels; with no count given it is full.
        const size_t room = (layout.pixels_at - layout.palette_at) / 4;
        const size_t full = size_t{1} << bits;
        if (colours_used > full) return fail(error, "bad palette");
        const size_t wanted = colours_used != 0 ? colours_used : full;
        if (colours_used != 0 && wanted > room) return fail(error, "bad palette");
        // A stated count must fit in the room; an unstated count is cut down to the room, so a
        // short palette is accepted and out-of-range indices are caught per pixel.
        layout.palette_count = wanted < room ? wanted : room;
        if (layout.palette_count == 0) return fail(error, "bad palette");
    }
    // This cannot underflow, since pixels_at <= size was checked; the product fits easily in 64
    // bits.
    if (static_cast<uint64_t>(layout.row_size) * static_cast<uint64_t>(layout.height) >
        size - layout.pixels_at)
        return fail(error, "truncated pixel data");
    return true;
}

// Colour of pixel x of a stored row; false when a palette index points past the palette.
bool pixel_colour(const uint8_t* data, const Layout& layout, const uint8_t* row, int64_t x,
                  uint8_t* rgb) {
    // In 32-bit pixels the fourth byte is skipped.
    if (layout.bits >= 24) {
        const uint8_t* bgr = row + x * (layout.bits / 8);
        rgb[0] = bgr[2];
        rgb[1] = bgr[1];
        rgb[2] = bgr[0];
        return true;
    }
    // Sub-byte pixels are packed from the high bit: at 4 bits, x = 3 gives bit 12, byte 1 and
    // shift 0, which is the low nibble.
    const int64_t bit = x * layout.bits;
    const int shift = 8 - layout.bits - static_cast<int>(bit % 8);
    const size_t index = (row[bit / 8] >> shift) & ((1u << layout.bits) - 1);
    if (index >= layout.palette_count) return false;
    const uint8_t* bgrx = data + layout.palette_at + index * 4;
    rgb[0] = bgrx[2];
    rgb[1] = bgrx[1];
    rgb[2] = bgrx[0];
    return true;
}

}  // namespace

bool decode_bmp(const uint8_t* data, size_t size, Image& image, std::string* error) {
    // Null data counts as empty, so read_layout refuses it as not a BMP.
    if (data == nullptr) size = 0;
    Layout layout;
    if (!read_layout(data, size, layout, error)) return false;
    Image result;
    result.Width = static_cast<int32_t>(layout.width);
    result.Height = static_cast<int32_t>(layout.height);
    result.Pixels.resize(static_cast<size_t>(layout.width * layout.height * 3));
    for (int64_t y = 0; y < layout.height; ++y) {
        const int64_t stored = layout.top_down ? y : layout.height - 1 - y;
        const uint8_t* row = data + layout.pixels_at + static_cast<size_t>(stored) * layout.row_size;
        uint8_t* out = result.Pixels.data() + static_cast<size_t>(y * layout.width * 3);
        for (int64_t x = 0; x < layout.width; ++x)
            if (!pixel_colour(data, layout, row, x, out + x * 3))
                return fail(error, "pixel outside the palette");
    }
    // image is replaced only after every pixel has decoded, so a failure leaves it untouched.
    image = std::move(result);
    return true;
}

bool read_bmp(const std::string& path, Image& image, std::string* error) {
    std::string bytes;
    // The cap stops the read before an oversized file is loaded into memory.
    if (!read_regular_file(path, bytes, static_cast<size_t>(MAX_FILE_SIZE), error)) return false;
    return decode_bmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, error);
}
