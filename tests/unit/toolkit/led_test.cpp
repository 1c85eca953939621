/*
 * Checks parse_led and read_led_file on LED image text: a name, IMAGE, a palette mapping indices
 * to quoted "R G B" triples or to BGCOLOR, then width, height and one index per pixel. A valid
 * text must give the name, the size and four bytes per pixel. Each broken text, and every prefix
 * of the valid one, must be refused, and a refusal leaves the name set beforehand in place. The
 * shipped images are read from ORVANE_RUNTIME, and the test is skipped when that folder is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "toolkit/led.h"

namespace {

// Remarks run from # to the end of a line, even between palette entries, and spaces around
// numbers, commas and inside the quoted triple are allowed.
const char* const VALID = R"(# a remark, with "quotes" and = signs
Dot = IMAGE [ 0 = "BGCOLOR" , 1 = " 10 20 30 ",   # remark between entries
              2="255 0 255"]
( 2 , 2 ,
  0, 1,
  2 ,0 )
)";

TEST(LedImage, ReadsPaletteTransparencyAndRows) {
    LedImage image;
    ASSERT_TRUE(parse_led(VALID, image));
    EXPECT_EQ(image.Name, "Dot");
    EXPECT_EQ(image.Width, 2);
    EXPECT_EQ(image.Height, 2);
    // Rows 0 1 / 2 0 expand pixel by pixel: index 0 (BGCOLOR) gives 0,0,0,0, index 1 gives
    // 10,20,30,255 and index 2 gives 255,0,255,255, so index 0 is fully transparent and the others
    // are opaque.
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 10, 20, 30, 255, 255, 0, 255, 255, 0, 0, 0, 0};
    EXPECT_EQ(image.Rgba, expected);
}

TEST(LedImage, RefusesEveryBrokenRuleAndKeepsTheOldImage) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"unknown pixel index", R"(A = IMAGE[1 = "0 0 0"](1, 1, 2))"},
        {"too few pixels", R"(A = IMAGE[1 = "0 0 0"](2, 1, 1))"},
        {"too many pixels", R"(A = IMAGE[1 = "0 0 0"](1, 1, 1, 1))"},
        {"trailing comma", R"(A = IMAGE[1 = "0 0 0"](1, 1, 1,))"},
        {"index above 255", R"(A = IMAGE[256 = "0 0 0"](1, 1, 256))"},
        {"component above 255", R"(A = IMAGE[1 = "0 256 0"](1, 1, 1))"},
        {"two components", R"(A = IMAGE[1 = "0 0"](1, 1, 1))"},
        {"four components", R"(A = IMAGE[1 = "0 0 0 0"](1, 1, 1))"},
        {"negative number", R"(A = IMAGE[1 = "0 0 0"](1, 1, -1))"},
        {"not a number", R"(A = IMAGE[1 = "0 0 0"](1, x, 1))"},
        {"zero width", R"(A = IMAGE[1 = "0 0 0"](0, 1))"},
        {"oversized", R"(A = IMAGE[1 = "0 0 0"](99999999999, 1, 1))"},
        {"missing bracket", R"(A = IMAGE 1 = "0 0 0"](1, 1, 1))"},
        {"unclosed bracket", R"(A = IMAGE[1 = "0 0 0"(1, 1, 1))"},
        {"missing parenthesis", R"(A = IMAGE[1 = "0 0 0"](1, 1, 1)"},
        {"unclosed quote", R"(A = IMAGE[1 = "0 0 0](1, 1, 1))"},
        {"no name", R"(= IMAGE[1 = "0 0 0"](1, 1, 1))"},
        {"not an image", R"(A = DIALOG[1 = "0 0 0"](1, 1, 1))"},
        {"text after the image", R"(A = IMAGE[1 = "0 0 0"](1, 1, 1) B)"},
        {"empty file", ""},
        {"only remarks", "# nothing here\n"},
    };
    for (const Case& c : cases) {
        LedImage image;
        // A sentinel that a refused parse must leave untouched.
        image.Name = "before";
        EXPECT_FALSE(parse_led(c.text, image)) << c.name;
        EXPECT_EQ(image.Name, "before") << c.name;
    }
}

TEST(LedImage, EveryTruncationOfAValidFileIsRefused) {
    const std::string text = VALID;
    // Stops just before the image's closing parenthesis, so every tested prefix lacks at least
    // that ')' and must fail; the full text, with its trailing newline, would be valid.
    const size_t end = text.find_last_of(')') + 1;
    for (size_t length = 0; length < end; ++length) {
        LedImage image;
        EXPECT_FALSE(parse_led(text.substr(0, length), image)) << length;
    }
}

TEST(LedImage, MissingFileGivesNoImage) {
    LedImage image;
    EXPECT_FALSE(read_led_file("/nonexistent/folder/X.led", image));
}

TEST(LedImage, TheNineShippedImagesAreNamedLikeTheirFiles) {
    const char* names[] = {"LArrow", "NOriented", "Oriented", "Weighted", "NWeighted",
                           "NewFile", "OpenFile", "SaveFile", "SaveAsFile"};
    for (const char* name : names) {
        const std::string path = std::string(ORVANE_RUNTIME) + "/Data/" + name + ".led";
        // Skips rather than fails on machines without the runtime folder.
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "no " << path;
        LedImage image;
        ASSERT_TRUE(read_led_file(path, image)) << path;
        EXPECT_EQ(image.Name, name);
        EXPECT_EQ(image.Rgba.size(), static_cast<size_t>(image.Width) * image.Height * 4);
    }
}

}  // namespace
