// orvane-fontgen: draws the canvas font's glyph image, Data/Font.bmp.
//
// The image is 256 x 256 pixels: 16 x 16 cells of 16 x 16 pixels, cell i in column i mod 16 and
// row i div 16 from the top. Cell c - 32 holds character code c in the regular face (the upper
// half, glyph set 0) and cell c + 96 the same code in the bold face (the lower half, set 1), for
// the printable codes 32..126; every other cell is blank. Glyphs are black on white, since the
// canvas multiplies them by the text colour over a white background.
//
// The canvas draws a cell 12.8 pixels square with a 12-pixel advance (set 0) and overlaps
// neighbouring cells by one column, so ink stays inside columns 1..14 and rows 1..15: column 15 is
// hidden under the next glyph, and the blank column 0 and row 0 keep the texture's linear filter
// from pulling in a neighbouring cell. The faces are drawn a little wider than they are tall, to
// fill the wide advance with readable letters.
//
// Usage: orvane-fontgen OUTPUT.bmp [REGULAR.ttf BOLD.ttf]
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int IMAGE_SIDE = 256;
constexpr int CELL = 16;
constexpr int FIRST_CODE = 32;
constexpr int LAST_CODE = 126;
constexpr int BOLD_CELL_OFFSET = 128;
// Ink must stay inside this box of the cell (see above).
constexpr int INK_LEFT = 1;
constexpr int INK_RIGHT = 14;
constexpr int INK_TOP = 1;
constexpr int INK_BOTTOM = 15;
// Horizontal size over vertical size of the drawn faces.
constexpr double STRETCH = 1.5;

const char* const DEFAULT_REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const char* const DEFAULT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";

struct Picture {
    std::vector<uint8_t> grey = std::vector<uint8_t>(IMAGE_SIDE * IMAGE_SIDE, 255);
};

// How the glyphs of one size sit relative to their baseline.
struct Extent {
    int ascent = 0;   // rows above the baseline
    int descent = 0;  // rows below it
    int widest = 0;   // ink columns of the widest glyph
};

bool set_size(FT_Face face, int height_64ths) {
    const auto width = static_cast<FT_F26Dot6>(height_64ths * STRETCH);
    return FT_Set_Char_Size(face, width, height_64ths, 72, 72) == 0;
}

bool render(FT_Face face, int code) {
    return FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0;
}

void measure(FT_Face face, Extent& extent) {
    for (int code = FIRST_CODE; code <= LAST_CODE; ++code) {
        if (!render(face, code)) continue;
        const FT_GlyphSlot slot = face->glyph;
        if (slot->bitmap.rows == 0) continue;
        const int rows = static_cast<int>(slot->bitmap.rows);
        if (slot->bitmap_top > extent.ascent) extent.ascent = slot->bitmap_top;
        if (rows - slot->bitmap_top > extent.descent) extent.descent = rows - slot->bitmap_top;
        if (static_cast<int>(slot->bitmap.width) > extent.widest)
            extent.widest = static_cast<int>(slot->bitmap.width);
    }
}

bool fits(const Extent& extent) {
    return extent.ascent + extent.descent <= INK_BOTTOM - INK_TOP + 1 &&
           extent.widest <= INK_RIGHT - INK_LEFT + 1;
}

// The largest size, in 64ths of a pixel, at which every glyph of both faces fits its cell.
// Leaves both faces at that size and extent describing it; false when not even 4 pixels fit.
bool choose_size(FT_Face regular, FT_Face bold, Extent& extent) {
    for (int height = 24 * 64; height >= 4 * 64; height -= 16) {
        Extent trial;
        if (!set_size(regular, height) || !set_size(bold, height)) return false;
        measure(regular, trial);
        measure(bold, trial);
        if (fits(trial)) {
            extent = trial;
            std::printf("glyph size %.2f x %.2f pixels, ascent %d, descent %d, widest %d\n",
                        height * STRETCH / 64.0, height / 64.0, trial.ascent, trial.descent,
                        trial.widest);
            return true;
        }
    }
    return false;
}

int clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// Draws the current glyph of face into cell, its baseline on row baseline of the cell.
void draw_glyph(FT_Face face, int cell, int baseline, Picture& picture) {
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    if (width == 0 || rows == 0) return;
    // Centre the pen's advance in the ink box, as a monospaced face is designed to sit.
    const int advance = static_cast<int>((slot->advance.x + 32) >> 6);
    const int pen = INK_LEFT + (INK_RIGHT - INK_LEFT + 1 - advance) / 2;
    const int left = clamp(pen + slot->bitmap_left, INK_LEFT, INK_RIGHT + 1 - width);
    const int top = clamp(baseline - slot->bitmap_top, INK_TOP, INK_BOTTOM + 1 - rows);
    const int cell_x = (cell % 16) * CELL;
    const int cell_y = (cell / 16) * CELL;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t coverage = bitmap.buffer[y * bitmap.pitch + x];
            uint8_t& pixel = picture.grey[(cell_y + top + y) * IMAGE_SIDE + cell_x + left + x];
            pixel = static_cast<uint8_t>(255 - coverage);
        }
}

void draw_face(FT_Face face, int cell_offset, int baseline, Picture& picture) {
    for (int code = FIRST_CODE; code <= LAST_CODE; ++code)
        if (render(face, code)) draw_glyph(face, code - FIRST_CODE + cell_offset, baseline, picture);
}

void put_u16(std::vector<uint8_t>& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void put_u32(std::vector<uint8_t>& bytes, uint32_t value) {
    put_u16(bytes, static_cast<uint16_t>(value));
    put_u16(bytes, static_cast<uint16_t>(value >> 16));
}

// An uncompressed 24-bit BMP, rows bottom-up (256 * 3 bytes per row need no padding).
bool write_bmp(const std::string& path, const Picture& picture) {
    const uint32_t pixel_bytes = IMAGE_SIDE * IMAGE_SIDE * 3;
    std::vector<uint8_t> bytes = {'B', 'M'};
    put_u32(bytes, 54 + pixel_bytes);
    put_u32(bytes, 0);
    put_u32(bytes, 54);
    put_u32(bytes, 40);
    put_u32(bytes, IMAGE_SIDE);
    put_u32(bytes, IMAGE_SIDE);
    put_u16(bytes, 1);
    put_u16(bytes, 24);
    put_u32(bytes, 0);
    put_u32(bytes, pixel_bytes);
    put_u32(bytes, 2835);  // 72 dots per inch
    put_u32(bytes, 2835);
    put_u32(bytes, 0);
    put_u32(bytes, 0);
    for (int y = IMAGE_SIDE - 1; y >= 0; --y)
        for (int x = 0; x < IMAGE_SIDE; ++x)
            for (int channel = 0; channel < 3; ++channel) bytes.push_back(picture.grey[y * IMAGE_SIDE + x]);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: orvane-fontgen OUTPUT.bmp [REGULAR.ttf BOLD.ttf]\n");
        return 2;
    }
    const std::string output = argv[1];
    const char* regular_path = argc == 4 ? argv[2] : DEFAULT_REGULAR;
    const char* bold_path = argc == 4 ? argv[3] : DEFAULT_BOLD;

    FT_Library library = nullptr;
    FT_Face regular = nullptr;
    FT_Face bold = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "orvane-fontgen: cannot start FreeType\n");
        return 1;
    }
    if (FT_New_Face(library, regular_path, 0, &regular) != 0 ||
        FT_New_Face(library, bold_path, 0, &bold) != 0) {
        std::fprintf(stderr, "orvane-fontgen: cannot open %s or %s\n", regular_path, bold_path);
        FT_Done_FreeType(library);
        return 1;
    }
    Extent extent;
    int status = 0;
    if (!choose_size(regular, bold, extent)) {
        std::fprintf(stderr, "orvane-fontgen: the faces do not fit a %d-pixel cell\n", CELL);
        status = 1;
    } else {
        // Centre the tallest ink span vertically in the ink box.
        const int spare = INK_BOTTOM - INK_TOP + 1 - extent.ascent - extent.descent;
        const int baseline = INK_TOP + spare / 2 + extent.ascent;
        Picture picture;
        draw_face(regular, 0, baseline, picture);
        draw_face(bold, BOLD_CELL_OFFSET, baseline, picture);
        if (!write_bmp(output, picture)) {
            std::fprintf(stderr, "orvane-fontgen: cannot write %s\n", output.c_str());
            status = 1;
        }
    }
    FT_Done_Face(bold);
    FT_Done_Face(regular);
    FT_Done_FreeType(library);
    return status;
}
