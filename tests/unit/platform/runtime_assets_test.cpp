// The files the editor finds in its working directory, as committed under runtime/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphlib/closure.h"
#include "graphlib/graph.h"
#include "graphlib/tgf_file.h"
#include "platform/bmp.h"
#include "toolkit/led.h"

namespace {

// The committed runtime folder, found two levels above the test data folder; it ends in a slash so
// file names can be appended directly.
const std::string RUNTIME = std::string(ORVANE_TEST_DATA) + "/../../runtime/";

// Reads the whole file in binary mode, so CR LF pairs stay as they are; a file that cannot be
// opened gives an empty string.
std::string file_bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The font's glyph image, read once; empty when it cannot be read.
const Image& font() {
    // A static local is read only once; a failed read is recorded in whichever test first calls
    // font(), and the image is then left empty.
    static const Image image = [] {
        Image read;
        std::string error;
        EXPECT_TRUE(read_bmp(RUNTIME + "Data/Font.bmp", read, &error)) << error;
        return read;
    }();
    return image;
}

// Each font test asserts this first, so grey never indexes the pixels of an empty image.
bool font_loaded() { return font().Width == 256 && font().Height == 256; }

// Glyphs start at code 32, and the second set starts 128 cells later: 'A' (65) in set 1 is cell 33
// + 128 = 161.
int cell_of(int code, int set) { return code - 32 + 128 * set; }

uint8_t grey(int cell, int x, int y) {
    // The image is a 16 by 16 grid of 16-pixel cells: cell 161 starts at column (161 % 16) * 16 =
    // 16 and row (161 / 16) * 16 = 160.
    const int column = (cell % 16) * 16 + x;
    const int row = (cell / 16) * 16 + y;
    // Only the red byte is read; the first test checks that all three channels are equal.
    return font().Pixels[(static_cast<size_t>(row) * 256 + column) * 3];
}

// Sum of darkness over the cell; 0 for a blank cell.
int ink(int cell) {
    int total = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) total += 255 - grey(cell, x, y);
    return total;
}

TEST(FontImage, IsA256PixelSquareOfGreyPixels) {
    ASSERT_TRUE(font_loaded());
    const std::vector<uint8_t>& pixels = font().Pixels;
    for (size_t i = 0; i < pixels.size(); i += 3) {
        ASSERT_EQ(pixels[i], pixels[i + 1]);
        ASSERT_EQ(pixels[i], pixels[i + 2]);
    }
}

TEST(FontImage, EveryPrintableCodeHasADarkGlyphInBothSetsAndTheRestIsBlank) {
    ASSERT_TRUE(font_loaded());
    for (int set = 0; set <= 1; ++set) {
        for (int code = 33; code <= 126; ++code)
            EXPECT_GT(ink(cell_of(code, set)), 255 * 3) << "code " << code << " set " << set;
        EXPECT_EQ(ink(cell_of(' ', set)), 0) << "set " << set;
        // Codes 127 to 159 are cells 95 to 127, the rest of each set's 128 cells.
        for (int code = 127; code <= 159; ++code)
            EXPECT_EQ(ink(cell_of(code, set)), 0) << "code " << code << " set " << set;
    }
    int darkest = 255;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) darkest = std::min<int>(darkest, grey(cell_of('A', 0), x, y));
    EXPECT_LT(darkest, 64) << "'A' should hold near-black pixels";
}

TEST(FontImage, TheSecondSetIsBolder) {
    ASSERT_TRUE(font_loaded());
    for (const char code : {'A', 'm', '7'})
        EXPECT_GT(ink(cell_of(code, 1)), ink(cell_of(code, 0)) * 11 / 10) << code;
}

TEST(FontImage, InkKeepsOffTheEdgesThatNeighbouringGlyphsCoverOrBlurInto) {
    // The next glyph is drawn one column early over column 15, and the texture filter reads
    // row 0 and column 0 along with the neighbouring cell: all three stay white.
    ASSERT_TRUE(font_loaded());
    for (int cell = 0; cell < 256; ++cell)
        for (int i = 0; i < 16; ++i) {
            ASSERT_EQ(grey(cell, i, 0), 255) << "cell " << cell;
            ASSERT_EQ(grey(cell, 0, i), 255) << "cell " << cell;
            ASSERT_EQ(grey(cell, 15, i), 255) << "cell " << cell;
        }
}

TEST(ToolBarPictures, EachFileDefinesItsNamed16PixelPicture) {
    for (const char* name : {"LArrow", "NOriented", "Oriented", "Weighted", "NWeighted", "NewFile",
                             "OpenFile", "SaveFile", "SaveAsFile"}) {
        SCOPED_TRACE(name);
        LedImage image;
        ASSERT_TRUE(read_led_file(RUNTIME + "Data/" + name + ".led", image));
        EXPECT_EQ(image.Name, name);
        EXPECT_EQ(image.Width, 16);
        EXPECT_EQ(image.Height, 16);
        // A picture on the button's own background: some pixels see-through, some drawn.
        int clear = 0;
        // Alpha is every fourth byte, starting at byte 3; a value of 0 counts as see-through.
        for (size_t i = 3; i < image.Rgba.size(); i += 4) clear += image.Rgba[i] == 0;
        EXPECT_GT(clear, 0);
        // At most 223 clear pixels, so at least 33 of the 256 are drawn.
        EXPECT_LT(clear, 16 * 16 - 32);
    }
}

TEST(SettingsFile, HoldsTheDefaultsInTheFormTheEditorWrites) {
    // Compared byte for byte, so the CR LF line endings and the order of keys are part of what is
    // tested.
    EXPECT_EQ(file_bytes(RUNTIME + "Data/GraphConf.txt"),
              "# Orvane Configuration File\r\n"
              "#\r\n"
              "#     Use \"#\" for remarks\r\n"
              "\r\n"
              "Mouse_Nb_Buttons 3\r\n"
              "Show_Vertex_ID 1\r\n"
              "Edit_Auto_Refresh 1\r\n"
              "Vertex_Radius 8\r\n"
              "Degree_Relative_Radius 0\r\n"
              "Show_Vertices_Value 0\r\n");
}

TEST(ExampleGraphs, LoadCompletelyAndSaveBackToTheSameBytes) {
    struct Case {
        const char* file;
        int32_t vertices, arcs, oriented, weighted, eulerian;
    };
    const Case cases[] = {
        {"Roads.tgf", 8, 13, 0, 1, 1},
        {"Build.tgf", 9, 11, 1, 0, 0},
        {"House.tgf", 5, 8, 0, 0, 1},
    };
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "orvane_examples_test";
    std::filesystem::create_directories(out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string original = RUNTIME + "Saved/" + c.file;
        auto graph = make_graph();
        ASSERT_EQ(LOADTGFFILE(*graph, original, 1), TGF_LOADED);
        EXPECT_EQ(graph->Nb_Vertices, c.vertices);
        EXPECT_EQ(graph->Nb_Arcs, c.arcs);  // no arc was refused
        EXPECT_EQ(graph->Oriented, c.oriented);
        EXPECT_EQ(graph->Weighted, c.weighted);
        EXPECT_EQ(ISEULERIAN(*graph), c.eulerian);
        // Vertices use slots 1 to Nb_Vertices.
        for (int32_t i = 1; i <= graph->Nb_Vertices; ++i) {
            // Inside the canvas as it opens, with room for the vertex and its label.
            EXPECT_GE(graph->Vertices[i].X, 40);
            EXPECT_LE(graph->Vertices[i].X, 622 - 40);
            EXPECT_GE(graph->Vertices[i].Y, 40);
            EXPECT_LE(graph->Vertices[i].Y, 484 - 40);
        }
        const std::string copy = (out / c.file).string();
        ASSERT_TRUE(SAVETGFFILE(*graph, copy));
        // Saving must reproduce both the graph file and its .Coord companion exactly.
        EXPECT_EQ(file_bytes(copy), file_bytes(original));
        EXPECT_EQ(file_bytes(copy + ".Coord"), file_bytes(original + ".Coord"));
    }
    // Removes the temporary folder and both saved copies it holds.
    std::filesystem::remove_all(out);
}

}  // namespace
