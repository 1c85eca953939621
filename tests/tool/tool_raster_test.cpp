// orvane-tool's raster and rearrange commands, run as a program: the picture read back pixel by
// pixel, the rearranged graph read back from the saved files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/png.h"
#include "tool_runner.h"

namespace {

const std::string DATA = std::string(ORVANE_TEST_DATA) + "/tgf/";

using ToolRaster = ToolFolder;

// The RGB colour at (x, y) as 0xRRGGBB.
uint32_t rgb(const Image& image, int32_t x, int32_t y) {
    const size_t i = (static_cast<size_t>(y) * image.Width + x) * 3;
    return (uint32_t{image.Pixels[i]} << 16) | (uint32_t{image.Pixels[i + 1]} << 8) | image.Pixels[i + 2];
}

// True when a pixel within one of the point a quarter of the way from (x1, y1) to (x2, y2) has colour.
bool colour_along(const Image& image, double x1, double y1, double x2, double y2, uint32_t colour) {
    const int32_t cx = static_cast<int32_t>(std::lround(x1 + (x2 - x1) / 4));
    const int32_t cy = static_cast<int32_t>(std::lround(y1 + (y2 - y1) / 4));
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx)
            if (rgb(image, cx + dx, cy + dy) == colour) return true;
    return false;
}

// triangle.tgf: Paris (120, 90), Lyon (480, 140), Nice (300, 380); 1-2 (2), 2-3 (3), 3-1 (7).
TEST_F(ToolRaster, RasterDrawsTheGraphAndOnRequestItsTree) {
    const std::string png = folder + "/graph.png";
    ToolRun r = run({"raster", DATA + "valid/triangle.tgf", png});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\"png\": \"" + png + "\", \"width\": 622, \"height\": 484, \"vertices\": 3, \"arcs\": 3}\n");
    Image image;
    ASSERT_TRUE(read_png(png, image));
    ASSERT_EQ(image.Width, 622);
    ASSERT_EQ(image.Height, 484);
    EXPECT_EQ(rgb(image, 5, 5), 0xFFFFFFu);
    EXPECT_EQ(rgb(image, 126, 90), 0x4D4DE6u);  // vertex 1's disc
    EXPECT_TRUE(colour_along(image, 120, 90, 480, 140, 0x000000u));
    EXPECT_TRUE(colour_along(image, 300, 380, 120, 90, 0x000000u));

    // The tree (1-2, 2-3) over the graph in its own colours; 3-1 stays as the graph drew it.
    const std::string tree_png = folder + "/tree.png";
    r = run({"--canvas", "640x400", "raster", DATA + "valid/triangle.tgf", tree_png, "--tree"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\"png\": \"" + tree_png +
                         "\", \"width\": 640, \"height\": 400, \"vertices\": 3, \"arcs\": 3, \"tree_arcs\": 2}\n");
    ASSERT_TRUE(read_png(tree_png, image));
    EXPECT_EQ(image.Width, 640);
    EXPECT_EQ(rgb(image, 126, 90), 0x9696C8u);
    EXPECT_TRUE(colour_along(image, 120, 90, 480, 140, 0x3232FAu));
    EXPECT_TRUE(colour_along(image, 480, 140, 300, 380, 0x3232FAu));
    EXPECT_FALSE(colour_along(image, 300, 380, 120, 90, 0x3232FAu));
}

TEST_F(ToolRaster, RearrangeMovesVerticesAndSavesThem) {
    const std::string file = write("close.tgf", "1\r\n2\r\n#\r\n");
    write("close.tgf.Coord", ";/Coords\r\n0 0\r\n100 100\r\n110 130\r\n");
    const std::string out = folder + "/apart.tgf";
    ToolRun r = run({"rearrange", file, out, "--spacing", "8", "--passes", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_file(out + ".Coord"), ";/Coords\r\n0 0\r\n100 100\r\n180 180\r\n");
    EXPECT_NE(r.out.find("\"passes\": 1, \"settled\": true"), std::string::npos) << r.out;

    // Nearly in a column: one pixel closer per vertex per pass until they share it.
    write("column.tgf", "1\r\n2\r\n#\r\n");
    write("column.tgf.Coord", ";/Coords\r\n0 0\r\n100 100\r\n130 300\r\n");
    r = run({"rearrange", folder + "/column.tgf", out, "--passes", "3", "--spacing", "8"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_file(out + ".Coord"), ";/Coords\r\n0 0\r\n103 100\r\n127 300\r\n");
    EXPECT_NE(r.out.find("\"settled\": false"), std::string::npos) << r.out;
    r = run({"rearrange", folder + "/column.tgf", out, "--passes", "100"});  // spacing 8 by default
    EXPECT_EQ(read_file(out + ".Coord"), ";/Coords\r\n0 0\r\n115 100\r\n115 300\r\n");
    EXPECT_NE(r.out.find("\"settled\": true"), std::string::npos) << r.out;
}

TEST_F(ToolRaster, BadRequestsAreErrorsWithStatus2) {
    const std::string triangle = DATA + "valid/triangle.tgf";
    const std::string png = folder + "/x.png";
    expect_errors({
        {"raster", triangle},
        {"raster", triangle, png, "extra"},
        {"raster", triangle, png, "--passes", "2"},
        {"raster", folder + "/missing.tgf", png},
        {"raster", DATA + "invalid/empty.tgf", png},
        {"raster", triangle, folder + "/no-such-folder/x.png"},
        {"--canvas", "5000x100", "raster", triangle, png},
        {"rearrange", triangle},
        {"rearrange", triangle, folder + "/o.tgf", "--tree"},
        {"rearrange", triangle, folder + "/o.tgf", "--passes"},
        {"rearrange", triangle, folder + "/o.tgf", "--passes", "-1"},
        {"rearrange", triangle, folder + "/o.tgf", "--passes", "10001"},
        {"rearrange", triangle, folder + "/o.tgf", "--passes", "2.5"},
        {"rearrange", triangle, folder + "/o.tgf", "--spacing", "nan"},
        {"rearrange", triangle, folder + "/o.tgf", "--spacing", "8px"},
        {"rearrange", triangle, folder + "/no-such-folder/o.tgf"},
    });
    EXPECT_FALSE(std::filesystem::exists(png));
    EXPECT_FALSE(std::filesystem::exists(folder + "/o.tgf"));
}

}  // namespace
