// The BMP reader: the layouts it must accept, and files it must refuse without harm.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/bmp.h"
#include "support/temp_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;
// encode fills its whole buffer with this byte before it writes headers and pixels, so every byte
// it never writes, such as row padding, still holds it when the reader sees the file.
constexpr uint8_t PADDING_BYTE = 0xEE;  // never a zero, so skipped padding is really skipped

// Stores the value low byte first, as BMP header fields are laid out: 0x0102 at offset 26 becomes
// bytes 0x02, 0x01.
void put_u16(Bytes& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

// Byte i takes bits 8i to 8i+7, so 54 is written as 54, 0, 0, 0.
void put_u32(Bytes& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A picture whose every pixel has its own colour, so a misplaced row or column shows.
Image pattern(int32_t width, int32_t height) {
    Image image;
    image.Width = width;
    image.Height = height;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            // Red depends only on x and green only on y, so every (x, y) gets a distinct colour: a
            // 5 by 3 picture has 15 colours, which still fits the 16 entries of a 4-bit palette.
            image.Pixels.push_back(static_cast<uint8_t>(10 + 40 * x));
            image.Pixels.push_back(static_cast<uint8_t>(20 + 70 * y));
            image.Pixels.push_back(static_cast<uint8_t>(200 - 30 * x - 5 * y));
        }
    return image;
}

// A checkerboard of two colours, for one bit per pixel.
Image two_colours(int32_t width, int32_t height) {
    Image image;
    image.Width = width;
    image.Height = height;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            // Exactly two colours occur, so the palette has two entries and each index fits one
            // bit; pixel (0, 0) is dark, so dark is index 0, and the last column is always dark.
            const bool dark = (x + y) % 2 == 0 || x == width - 1;
            image.Pixels.insert(image.Pixels.end(), {uint8_t(dark ? 20 : 250), 90, uint8_t(dark ? 30 : 5)});
        }
    return image;
}

// Encodes image the way other programs do: 24 or 32 bits, or 1, 4 or 8 bits with a palette of just
// the colours used (its size given in the header); rows bottom-up or top-down, padded with
// PADDING_BYTE.
Bytes encode(const Image& image, int bits, bool top_down) {
    // Colours in first-seen order; index_of maps each colour to its position in palette.
    std::vector<std::tuple<uint8_t, uint8_t, uint8_t>> palette;
    std::map<std::tuple<uint8_t, uint8_t, uint8_t>, uint8_t> index_of;
    if (bits <= 8)
        for (size_t i = 0; i < image.Pixels.size(); i += 3) {
            auto colour = std::make_tuple(image.Pixels[i], image.Pixels[i + 1], image.Pixels[i + 2]);
            // emplace succeeds only for a colour not seen before, so a colour's index is the
            // palette size at its first appearance.
            if (index_of.emplace(colour, static_cast<uint8_t>(palette.size())).second)
                palette.push_back(colour);
        }
    // Rows are rounded up to whole 32-bit words: width 5 at 24 bits is 120 bits, so (120 + 31) /
    // 32 * 4 = 16 bytes with one byte of padding; width 4 gives 96 bits, 12 bytes, none; width 9
    // at 1 bit gives 4 bytes.
    const size_t row_size = (static_cast<size_t>(image.Width) * bits + 31) / 32 * 4;
    // Pixels follow the 14-byte file header, the 40-byte info header and 4 bytes per palette
    // entry: 15 colours put them at 54 + 60 = 114.
    const size_t pixels_at = 54 + palette.size() * 4;
    Bytes bytes(pixels_at + row_size * image.Height, PADDING_BYTE);
    bytes[0] = 'B';
    bytes[1] = 'M';
    put_u32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    put_u32(bytes, 6, 0);
    put_u32(bytes, 10, static_cast<uint32_t>(pixels_at));
    put_u32(bytes, 14, 40);
    put_u32(bytes, 18, static_cast<uint32_t>(image.Width));
    // A negative height marks rows stored top-down; its two's-complement bits go in, so height 3
    // becomes 0xFFFFFFFD.
    put_u32(bytes, 22, static_cast<uint32_t>(top_down ? -image.Height : image.Height));
    put_u16(bytes, 26, 1);
    put_u16(bytes, 28, static_cast<uint16_t>(bits));
    // Zeroes bytes 30 to 53 (compression, image size, resolutions and colour counts), so the
    // palette count at 46 must be written after this loop.
    for (size_t at = 30; at < 54; at += 4) put_u32(bytes, at, 0);
    put_u32(bytes, 46, static_cast<uint32_t>(palette.size()));
    for (size_t i = 0; i < palette.size(); ++i) {
        auto [r, g, b] = palette[i];
        // Palette entries are stored blue, green, red, then a zero byte.
        bytes[54 + i * 4] = b;
        bytes[54 + i * 4 + 1] = g;
        bytes[54 + i * 4 + 2] = r;
        bytes[54 + i * 4 + 3] = 0;
    }
    for (int32_t y = 0; y < image.Height; ++y) {
        // Bottom-up files store picture row 0 last: with height 3 it lands in stored row 2.
        const size_t stored = top_down ? y : image.Height - 1 - y;
        uint8_t* row = bytes.data() + pixels_at + stored * row_size;
        for (int32_t x = 0; x < image.Width; ++x) {
            const uint8_t* rgb = image.Pixels.data() + (static_cast<size_t>(y) * image.Width + x) * 3;
            if (bits <= 8) {
                // Indices are packed from the high bits down: at 4 bits, x = 0 shifts by 4 into
                // the high nibble and x = 1 by 0; at 1 bit, x = 8 lands in byte 1 with a shift of
                // 7.
                const size_t bit = static_cast<size_t>(x) * bits;
                uint8_t& byte = row[bit / 8];
                if (bit % 8 == 0) byte = 0;  // the padding byte's bits must not leak into indices
                byte |= index_of[std::make_tuple(rgb[0], rgb[1], rgb[2])] << (8 - bits - bit % 8);
            } else {
                // Each pixel is written blue, green, red; at 32 bits a fourth zero byte follows.
                uint8_t* bgr = row + static_cast<size_t>(x) * (bits / 8);
                bgr[0] = rgb[2];
                bgr[1] = rgb[1];
                bgr[2] = rgb[0];
                if (bits == 32) bgr[3] = 0;
            }
        }
    }
    return bytes;
}

// The file goes to the system temporary folder under a name made from the case name; the path is
// returned even when opening failed, so that the read which follows fails too.
std::string write_temp(const std::string& name, const Bytes& bytes) {
    const auto path = std::filesystem::temp_directory_path() / ("orvane_bmp_test_" + name + ".bmp");
    FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (file) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path.string();
}

// A 1 by 1 image with known pixels; a refused file must leave it exactly as it was.
Image sentinel() {
    Image image;
    image.Width = 1;
    image.Height = 1;
    image.Pixels = {1, 2, 3};
    return image;
}

TEST(ReadBmp, ReadsEveryAcceptedLayoutPixelForPixel) {
    struct Case {
        const char* name;
        int bits;
        bool top_down;
        int32_t width;  // 5 pads every row; 4 needs no padding at 24 bits
    };
    const Case cases[] = {
        {"rgb_bottom_up_padded", 24, false, 5},  {"rgb_top_down_padded", 24, true, 5},
        {"rgb_bottom_up_unpadded", 24, false, 4}, {"palette_bottom_up", 8, false, 5},
        {"palette_top_down", 8, true, 5},         {"palette_one_column", 8, false, 1},
        {"rgbx_bottom_up", 32, false, 5},         {"sixteen_colours", 4, false, 5},
        {"two_colours_across_bytes", 1, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One bit can index only two palette entries, so that case uses the checkerboard.
        const Image expected = c.bits == 1 ? two_colours(c.width, 3) : pattern(c.width, 3);
        const std::string path = write_temp(c.name, encode(expected, c.bits, c.top_down));
        Image image;
        std::string error;
        // ASSERT ends the whole test at the first case that is refused.
        ASSERT_TRUE(read_bmp(path, image, &error)) << error;
        EXPECT_EQ(image.Width, expected.Width);
        EXPECT_EQ(image.Height, expected.Height);
        EXPECT_EQ(image.Pixels, expected.Pixels);
        std::filesystem::remove(path);
    }
}

TEST(ReadBmp, ReadsAFullPaletteWithoutAColourCount) {
    // Many writers leave the count at 0, meaning all 256 entries are present.
    Bytes bytes = encode(pattern(2, 2), 8, false);
    // A colour count of 0 tells the reader to expect 256 palette entries.
    put_u32(bytes, 46, 0);
    // Keeps only the 54 header bytes, dropping encode's palette and pixels.
    Bytes full(bytes.begin(), bytes.begin() + 54);
    // Each entry is written b = i, g = i, r = 255 - i in the file's blue-green-red order.
    for (int i = 0; i < 256; ++i) full.insert(full.end(), {uint8_t(i), uint8_t(i), uint8_t(255 - i), 0});
    const size_t pixels_at = full.size();
    // Two rows of two 8-bit indices, each padded to 4 bytes; the bottom row (3, 200) comes first.
    full.insert(full.end(), {3, 200, PADDING_BYTE, PADDING_BYTE, 0, 1, PADDING_BYTE, PADDING_BYTE});
    // The pixel offset must point past the 256 entries: 54 + 1024.
    put_u32(full, 10, static_cast<uint32_t>(pixels_at));
    Image image;
    std::string error;
    ASSERT_TRUE(decode_bmp(full.data(), full.size(), image, &error)) << error;
    // Top row is stored last: indices 0 and 1; bottom row 3 and 200. Entry i is r=255-i, g=i, b=i.
    const std::vector<uint8_t> expected = {255, 0, 0, 254, 1, 1, 252, 3, 3, 55, 200, 200};
    EXPECT_EQ(image.Pixels, expected);
}

TEST(ReadBmp, RefusesMalformedFilesWithAReasonAndLeavesTheImageAlone) {
    struct Case {
        const char* name;
        int bits;
        std::function<void(Bytes&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"empty file", 24, [](Bytes& b) { b.clear(); }, "not a BMP file"},
        {"wrong signature", 24, [](Bytes& b) { b[1] = 'X'; }, "not a BMP file"},
        {"cut inside the header", 24, [](Bytes& b) { b.resize(30); }, "truncated header"},
        {"old 12-byte header", 24, [](Bytes& b) { put_u32(b, 14, 12); }, "unsupported header"},
        {"header size absurd", 24, [](Bytes& b) { put_u32(b, 14, 0xFFFFFFF0u); }, "unsupported header"},
        {"header longer than the file", 24, [](Bytes& b) { put_u32(b, 14, 124); b.resize(100); },
         "truncated header"},
        {"no planes", 24, [](Bytes& b) { put_u16(b, 26, 0); }, "bad plane count"},
        {"16 bits per pixel", 24, [](Bytes& b) { put_u16(b, 28, 16); }, "unsupported depth"},
        {"0 bits per pixel", 24, [](Bytes& b) { put_u16(b, 28, 0); }, "unsupported depth"},
        {"run-length coded", 8, [](Bytes& b) { put_u32(b, 30, 1); }, "compressed BMP"},
        {"bit fields", 24, [](Bytes& b) { put_u32(b, 30, 3); }, "compressed BMP"},
        {"zero width", 24, [](Bytes& b) { put_u32(b, 18, 0); }, "bad size"},
        {"negative width", 24, [](Bytes& b) { put_u32(b, 18, static_cast<uint32_t>(-5)); }, "bad size"},
        {"zero height", 24, [](Bytes& b) { put_u32(b, 22, 0); }, "bad size"},
        {"most negative height", 24, [](Bytes& b) { put_u32(b, 22, 0x80000000u); }, "picture too large"},
        {"width beyond any screen", 24, [](Bytes& b) { put_u32(b, 18, 100000); }, "picture too large"},
        {"too many pixels", 24, [](Bytes& b) { put_u32(b, 18, 16384); put_u32(b, 22, 16384); },
         "picture too large"},
        {"pixels far past the end", 24, [](Bytes& b) { put_u32(b, 10, 0x7FFFFFFF); }, "bad pixel offset"},
        {"pixels inside the header", 24, [](Bytes& b) { put_u32(b, 10, 20); }, "bad pixel offset"},
        {"last byte missing", 24, [](Bytes& b) { b.pop_back(); }, "truncated pixel data"},
        {"height larger than the data", 24, [](Bytes& b) { put_u32(b, 22, 1000); }, "truncated pixel data"},
        {"more colours than 8 bits hold", 8, [](Bytes& b) { put_u32(b, 46, 300); }, "bad palette"},
        {"palette overlapping the pixels", 8, [](Bytes& b) { put_u32(b, 46, 255); }, "bad palette"},
        {"palette squeezed out", 8, [](Bytes& b) { put_u32(b, 46, 0); put_u32(b, 10, 54); },
         "bad palette"},
        {"index past the palette", 8, [](Bytes& b) { b[b.size() - 8] = 250; }, "pixel outside the palette"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At 24 bits this file is 54 + 3 rows of 16 bytes = 102 bytes; at 8 bits it is 114 + 3
        // rows of 8 = 138 bytes. So "last byte missing" removes only a padding byte, and b[size -
        // 8] is the first index of the last stored row, picture row 0 at x = 0, set to 250 while
        // there are only 15 entries.
        Bytes bytes = encode(pattern(5, 3), c.bits, false);
        c.spoil(bytes);
        Image image = sentinel();
        std::string error;
        EXPECT_FALSE(decode_bmp(bytes.data(), bytes.size(), image, &error));
        // The reason must match word for word, so each case also pins down which check refuses it
        // first.
        EXPECT_EQ(error, c.reason);
        // The image is compared with a fresh sentinel, so even a partial write before the refusal
        // would fail this check.
        EXPECT_EQ(image.Pixels, sentinel().Pixels);
    }
}

TEST(ReadBmp, ReportsFilesThatCannotBeRead) {
    TempFolder folder;
    // A directory with a BMP name, which an open for reading does not reject by itself.
    std::filesystem::create_directory(folder.file("folder.bmp"));
    // Opening a FIFO for reading blocks until a writer appears, so a reader that opened it without
    // checking would hang.
    ASSERT_EQ(mkfifo(folder.file("pipe.bmp").c_str(), 0666), 0);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {"/nonexistent/orvane/Font.bmp", "No such file or directory"},
        {folder.file("folder.bmp"), "Is a directory"},
        {folder.file("pipe.bmp"), "Not a regular file"},  // refused, not waited on
    };
    alarm(10);  // a hang ends the test program instead of the run
    for (const auto& c : cases) {
        Image image = sentinel();
        std::string error;
        EXPECT_FALSE(read_bmp(c.path, image, &error)) << c.path;
        EXPECT_EQ(error, c.reason) << c.path;
        EXPECT_EQ(image.Pixels, sentinel().Pixels);
    }
    // Cancels the pending alarm so it cannot fire during later tests.
    alarm(0);
}

TEST(ReadBmp, SurvivesRandomlyDamagedFiles) {
    // Whatever the bytes, the reader answers; when it accepts, the picture is consistent.
    std::mt19937 random(20240607);
    const Bytes originals[] = {encode(pattern(7, 5), 24, false), encode(pattern(7, 5), 8, true)};
    for (int round = 0; round < 4000; ++round) {
        Bytes bytes = originals[round % 2];
        // One to six bytes per round get random values.
        const int changes = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < changes; ++i) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
        // Every fifth round also cuts the file to a random shorter length, possibly to nothing.
        if (round % 5 == 0) bytes.resize(random() % bytes.size());
        Image image;
        // No error string is passed, so this also runs the reader without one.
        if (decode_bmp(bytes.data(), bytes.size(), image)) {
            ASSERT_GT(image.Width, 0);
            ASSERT_GT(image.Height, 0);
            // An accepted picture must hold exactly 3 bytes per pixel.
            ASSERT_EQ(image.Pixels.size(), static_cast<size_t>(image.Width) * image.Height * 3);
        }
    }
}

}  // namespace
