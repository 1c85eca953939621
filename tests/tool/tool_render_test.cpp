// orvane-tool render, run as a program: the picture it writes (PNG or SVG), its JSON summary and its
// errors.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/png.h"
#include "tool_runner.h"

namespace {

// One pixel's three channels as plain ints, so the tests can add and subtract them without the
// wrap of uint8_t arithmetic.
struct Rgb {
    int r, g, b;
};

// Reads column x, row y from rows of Width pixels stored three bytes each, red first, widening the
// row to size_t before multiplying; for (495, 295) in a 622-wide picture the offset is (295 × 622
// + 495) × 3 = 551955. Callers keep x in [0, Width) and y in [0, Height).
Rgb pixel(const Image& image, int x, int y) {
    const uint8_t* p = &image.Pixels[(static_cast<size_t>(y) * image.Width + x) * 3];
    return {p[0], p[1], p[2]};
}

// A square path 1 (100, 100) - 2 (300, 100) - 3 (300, 300) - 4 (100, 300) and a lone vertex 5.
const char* SQUARE_TGF = "1\r\n2\r\n3\r\n4\r\n5\r\n#\r\n1 2;\r\n2 3;\r\n3 4;\r\n";
// After the header and its first pair, the five lines place vertices 1 to 5 in order; every pixel
// position the tests below check is derived from them.
const char* SQUARE_COORD = ";/Coords\r\n0 0\r\n100 100\r\n300 100\r\n300 300\r\n100 300\r\n500 300\r\n";

// Each test starts with square.tgf and its coordinates in a fresh folder, and out.png named but
// not yet written, so checking that path afterwards shows whether a run wrote it.
class ToolRender : public ToolFolder {
protected:
    void SetUp() override {
        ToolFolder::SetUp();
        // If the base fixture could not make the folder, folder is empty and write would put the
        // files at the filesystem root, so setup stops here.
        if (HasFatalFailure()) return;
        square = write("square.tgf", SQUARE_TGF);
        // The coordinates sit next to the graph under its name plus .Coord; the pixel positions
        // below rely on them.
        write("square.tgf.Coord", SQUARE_COORD);
        png = folder + "/out.png";
    }

    // Reads back the PNG the last run wrote; EXPECT rather than ASSERT because gtest's fatal
    // assertions return from the function and so need a void one, which leaves a failed read
    // returning an empty Image.
    Image picture() {
        Image image;
        EXPECT_TRUE(read_png(png, image));
        return image;
    }

    std::string square;
    std::string png;
};

TEST_F(ToolRender, DrawsTheGraphAsTheCanvasShowsIt) {
    const ToolRun r = run({"render", square, png});
    ASSERT_EQ(r.status, 0) << r.err;
    // The default canvas is 622 × 484, and the summary counts the five vertices, the lone one
    // included, and the three arcs.
    EXPECT_EQ(r.out, "{\"png\": \"" + png + "\", \"width\": 622, \"height\": 484, \"vertices\": 5, \"arcs\": 3}\n");
    const Image image = picture();
    ASSERT_EQ(image.Width, 622);
    ASSERT_EQ(image.Height, 484);
    // Vertex 5 at (500, 300) gets a 16-pixel square from (491, 291) to (506, 306), so (495, 295)
    // is inside; its fill is checked on red and blue only, within 4.
    const Rgb vertex = pixel(image, 495, 295);  // the lone vertex's square, one pixel up and left
    EXPECT_NEAR(vertex.b, 232, 4);
    EXPECT_NEAR(vertex.r, 94, 4);
    // Arc 1-2 runs along y = 100 from x 100 to 300; a channel sum under 480, an average below 160,
    // counts as dark even though the line only partly covers this row.
    const Rgb arc = pixel(image, 200, 100);  // a black line of width 1, half on this row
    EXPECT_LT(arc.r + arc.g + arc.b, 3 * 160);
    // The middle of the square, away from every arc and label, must be exactly white: 3 × 255 =
    // 765.
    const Rgb page = pixel(image, 200, 200);
    EXPECT_EQ(page.r + page.g + page.b, 3 * 255);
    // The identifier above vertex 1, drawn with the real glyph image: some dark text there.
    int dark = 0;
    // A 13 × 13 box from (92, 74) to (104, 86), above vertex 1's square which starts at row 91;
    // more than five pixels with red below 200 show that text was drawn.
    for (int y = 74; y < 87; ++y) {
        for (int x = 92; x < 105; ++x) dark += pixel(image, x, y).r < 200;
    }
    EXPECT_GT(dark, 5);
}

// One run per overlay option; each adds its own summary key and draws its arcs in its own colour
// over the graph.
TEST_F(ToolRender, OverlaysInTheirColours) {
    struct Case {
        std::vector<std::string> options;
        std::string summary;
        int x, y;  // a pixel on the overlay's line
        Rgb colour;
    };
    // The colours are the SVG strokes as bytes: 90% of 255 is about 230, 20% about 51. The tree's
    // pixel is on arc 1-2 one row up, the closure's on the diagonal from (100, 100) to (300, 300),
    // and the path from 1 to 4, which can only go 1-2-3-4, is checked on arc 2-3 down x = 300.
    const Case cases[] = {
        {{"--tree"}, ", \"tree_arcs\": 3", 200, 99, {230, 51, 51}},
        {{"--closure"}, ", \"closure_arcs\": 5", 150, 150, {230, 51, 230}},  // the diagonal 1-3
        {{"--path", "1", "4"}, ", \"path_found\": true", 299, 200, {51, 51, 230}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"render", square, png};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun r = run(args);
        ASSERT_EQ(r.status, 0) << c.options[0] << r.err;
        // The key followed by } shows it is the last member of the object.
        EXPECT_NE(r.out.find(c.summary + "}"), std::string::npos) << r.out;
        // Every case writes the same out.png, so the picture is read again for each.
        const Rgb p = pixel(picture(), c.x, c.y);
        EXPECT_NEAR(p.r, c.colour.r, 30) << c.options[0];
        EXPECT_NEAR(p.g, c.colour.g, 30) << c.options[0];
        EXPECT_NEAR(p.b, c.colour.b, 30) << c.options[0];
    }
}

// Width and height set the canvas; vertex 5 has no arcs, so no path from 1 reaches it, and
// path_found is false while the run still succeeds.
TEST_F(ToolRender, SizeAndMissingPath) {
    const ToolRun r = run({"render", square, png, "--width", "320", "--height", "200", "--path", "1", "5"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"width\": 320, \"height\": 200"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"path_found\": false}"), std::string::npos) << r.out;
    const Image image = picture();
    EXPECT_EQ(image.Width, 320);
    EXPECT_EQ(image.Height, 200);

    // Vertex numbers outside the graph, 0 and one beyond the 32-bit range, are answered as not
    // found rather than refused.
    EXPECT_NE(run({"render", square, png, "--path", "0", "99999999999"}).out.find("\"path_found\": false"),
              std::string::npos);
}

// Each request must end with status 2 and a message: a missing output name, an unknown option, an
// option without its value, a size of 0 or 9000, a font that is missing or is a graph, a scale
// other than 1 or 2, a width of 4097 under scale 2, and a --view that is not three comma-separated
// numbers, or whose first value is 0, 10.5 or nan, or whose shift is 1e7.
TEST_F(ToolRender, ErrorsWriteNoPicture) {
    expect_errors({
        {"render", square},
        {"render", square, png, "extra"},
        {"render", square, png, "--width", "0"},
        {"render", square, png, "--height", "9000"},
        {"render", square, png, "--width", "abc"},
        {"render", square, png, "--width"},
        {"render", square, png, "--path", "1"},
        {"render", square, png, "--frobnicate"},
        {"render", square, png, "--font", folder + "/missing.bmp"},
        {"render", square, png, "--font", square},
        {"render", folder + "/missing.tgf", png},
        {"render", square, folder + "/no-such-folder/out.png"},
        {"render", square, png, "--scale", "3"},
        {"render", square, png, "--scale", "0"},
        {"render", square, png, "--scale", "1.5"},
        {"render", square, png, "--scale"},
        {"render", square, png, "--width", "4097", "--scale", "2"},
        {"render", square, png, "--view"},
        {"render", square, png, "--view", "2,10"},
        {"render", square, png, "--view", "2,10,-5,"},
        {"render", square, png, "--view", "2,,-5"},
        {"render", square, png, "--view", "0,0,0"},
        {"render", square, png, "--view", "10.5,0,0"},
        {"render", square, png, "--view", "nan,0,0"},
        {"render", square, png, "--view", "2,1e7,0"},
        {"render", square, png, "--view", "2;10;-5"},
    });
    // Every request names the same out.png, so this one check shows that no refusal wrote it.
    EXPECT_FALSE(std::filesystem::exists(png));
}

TEST_F(ToolRender, ScaleAndViewPlaceTheSquares) {
    // Each case gives the options, the expected picture size and one vertex square's first column,
    // first row and side.
    struct Case {
        std::vector<std::string> options;
        int width, height;
        int left, top, side;  // a vertex square: its first column and row, in the picture
    };
    // The lone vertex 5 at (500, 300) and vertex 1 at (100, 100): squares of side 16 one pixel up
    // and left, so from (491, 291) and (91, 91); under the view 2,10,-5 vertex 1 is at (210, 195).
    const Case cases[] = {
        {{"--scale", "2"}, 1244, 968, 982, 582, 32},
        {{"--view", "2,10,-5"}, 622, 484, 201, 186, 16},
        {{"--view", "2,10,-5", "--scale", "2"}, 1244, 968, 402, 372, 32},
    };
    // A vertex square's fill: red and blue within 4 of the values measured in
    // DrawsTheGraphAsTheCanvasShowsIt; green is not checked.
    const auto is_vertex = [](const Rgb& p) { return std::abs(p.r - 94) <= 4 && std::abs(p.b - 232) <= 4; };
    // The view multiplies by its first value and adds the other two: vertex 1's (100, 100) becomes
    // (2 × 100 + 10, 2 × 100 − 5) = (210, 195), its square starting at (201, 186). Scale 2 doubles
    // everything: vertex 5's square starts at 2 × 491 = 982 with side 32, and with the view vertex
    // 1's at 2 × 201 = 402.
    for (const Case& c : cases) {
        std::vector<std::string> args = {"render", square, png};
        args.insert(args.end(), c.options.begin(), c.options.end());
        std::string shown;
        for (const auto& o : c.options) shown += o + " ";
        // Each failure then names the options of its case.
        SCOPED_TRACE(shown);
        const ToolRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("\"width\": " + std::to_string(c.width) + ", \"height\": " + std::to_string(c.height)),
                  std::string::npos)
            << r.out;
        const Image image = picture();
        ASSERT_EQ(image.Width, c.width);
        ASSERT_EQ(image.Height, c.height);
        // Along a row above the arcs: the square's side exactly, white on either side.
        const int row = c.top + c.side / 4;
        // The column just outside each side must not be vertex-coloured and every column between
        // must be, which fixes both the left edge and the side.
        EXPECT_FALSE(is_vertex(pixel(image, c.left - 1, row)));
        for (int x = c.left; x < c.left + c.side; ++x) EXPECT_TRUE(is_vertex(pixel(image, x, row))) << x;
        EXPECT_FALSE(is_vertex(pixel(image, c.left + c.side, row)));
        // The top row is inside the square and the row above it is not.
        EXPECT_TRUE(is_vertex(pixel(image, c.left + c.side / 4, c.top)));
        EXPECT_FALSE(is_vertex(pixel(image, c.left + c.side / 4, c.top - 1)));
    }

    // The SVG picture: the view moves the square, the scale doubles the document's size.
    const std::string svg = folder + "/out.svg";
    ASSERT_EQ(run({"render", square, svg, "--view", "2,10,-5", "--scale", "2"}).status, 0);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(svg.c_str()));
    const pugi::xml_node root = document.child("svg");
    // Scale doubles only the document's width and height; the viewBox stays 622 × 484, so the
    // shapes keep unscaled coordinates and the first rectangle, vertex 1's, sits at (201, 186) as
    // in the first view case.
    EXPECT_STREQ(root.attribute("width").value(), "1244");
    EXPECT_STREQ(root.attribute("height").value(), "968");
    EXPECT_STREQ(root.attribute("viewBox").value(), "0 0 622 484");
    const pugi::xml_node first = root.find_child_by_attribute("g", "class", "graph").child("rect");
    EXPECT_STREQ(first.attribute("x").value(), "201");
    EXPECT_STREQ(first.attribute("y").value(), "186");
}

// An upper-case .SVG extension is still taken as SVG, and the summary names the output under svg
// instead of png.
TEST_F(ToolRender, AnSvgNameWritesTheSameShapesAsSvg) {
    const std::string svg = folder + "/out.SVG";
    const ToolRun r = run({"render", square, svg, "--tree", "--path", "1", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\"svg\": \"" + svg +
                         "\", \"width\": 622, \"height\": 484, \"vertices\": 5, \"arcs\": 3, \"tree_arcs\": 3, "
                         "\"path_found\": true}\n");
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(svg.c_str()));
    const pugi::xml_node picture = document.child("svg");
    EXPECT_STREQ(picture.attribute("width").value(), "622");

    struct Layer {
        const char* name;
        size_t rects, lines, texts;
        const char* stroke;
    };
    // The covering tree is weighted: its three arcs carry their weights.
    for (const Layer& l : {Layer{"graph", 5, 3, 5, "rgb(0%,0%,0%)"}, Layer{"tree", 5, 3, 8, "rgb(90%,20%,20%)"},
                           Layer{"path", 0, 3, 0, "rgb(20%,20%,90%)"}}) {
        SCOPED_TRACE(l.name);
        const pugi::xml_node group = picture.find_child_by_attribute("g", "class", l.name);
        ASSERT_TRUE(group);
        // Counts the children with one element name; pugixml gives a range, not a size.
        const auto count = [&](const char* element) {
            const auto range = group.children(element);
            return static_cast<size_t>(std::distance(range.begin(), range.end()));
        };
        EXPECT_EQ(count("rect"), l.rects);
        EXPECT_EQ(count("line"), l.lines);
        EXPECT_EQ(count("text"), l.texts);
        EXPECT_STREQ(group.child("line").attribute("stroke").value(), l.stroke);
    }
    // The lone vertex 5 at (500, 300) and its identifier.
    const pugi::xml_node graph = picture.find_child_by_attribute("g", "class", "graph");
    // Vertex 5's square at x = 500 − 9 = 491.
    EXPECT_TRUE(graph.find_child_by_attribute("rect", "x", "491"));
    // The graph layer's last child is vertex 5's identifier text.
    EXPECT_STREQ(graph.last_child().child_value(), "5");

    // An SVG name in a missing folder is refused like a PNG one.
    expect_errors({{"render", square, folder + "/no-such-folder/out.svg"}});
}

}  // namespace

namespace {

// True when every pixel in columns [x0, x1) and rows [y0, y1) has all three channels at 250 or
// more, so near-white counts as white.
bool white_band(const Image& image, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pixel(image, x, y).r < 250 || pixel(image, x, y).g < 250 || pixel(image, x, y).b < 250) return false;
    return true;
}

}  // namespace

// The square's drawing spans x 91..507 (vertex 1's square to vertex 5's) and y 74..307 (the
// identifiers above the top row to the squares of the bottom one): cropped, that and a margin of 12.
TEST_F(ToolRender, CropCutsThePictureToTheDrawingWithAMargin) {
    for (const char* scale : {"1", "2"}) {
        SCOPED_TRACE(scale);
        // The scale factor, taken from the single digit of its option.
        const int k = scale[0] - '0';
        const ToolRun r = run({"render", square, png, "--crop", "--scale", scale});
        ASSERT_EQ(r.status, 0) << r.err;
        // At scale 1 the width is (507 − 91) + 2 × 12 = 440 and the height (307 − 74) + 2 × 12 =
        // 257; scale 2 doubles both.
        EXPECT_EQ(r.out, "{\"png\": \"" + png + "\", \"width\": " + std::to_string(440 * k) + ", \"height\": " +
                             std::to_string(257 * k) + ", \"vertices\": 5, \"arcs\": 3}\n");
        const Image image = picture();
        ASSERT_EQ(image.Width, 440 * k);
        ASSERT_EQ(image.Height, 257 * k);
        // The lone vertex moved with the rest by (12 - 91, 12 - 74); white margins all round.
        EXPECT_NEAR(pixel(image, 416 * k, 233 * k).b, 232, 4);
        // Bands 10k wide, inside the 12k margin, must be white along all four sides.
        EXPECT_TRUE(white_band(image, 0, 0, image.Width, 10 * k));
        EXPECT_TRUE(white_band(image, 0, 0, 10 * k, image.Height));
        EXPECT_TRUE(white_band(image, image.Width - 10 * k, 0, image.Width, image.Height));
        EXPECT_TRUE(white_band(image, 0, image.Height - 10 * k, image.Width, image.Height));
    }
    const std::string svg = folder + "/out.svg";
    const ToolRun r = run({"render", square, svg, "--crop"});
    ASSERT_EQ(r.status, 0) << r.err;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(svg.c_str()));
    // The SVG is cut to the same 440 × 257 as the PNG at scale 1.
    EXPECT_STREQ(document.child("svg").attribute("width").value(), "440");
    EXPECT_STREQ(document.child("svg").attribute("height").value(), "257");
    const pugi::xml_node graph = document.child("svg").find_child_by_attribute("g", "class", "graph");
    EXPECT_TRUE(graph.find_child_by_attribute("rect", "x", "412"));  // vertex 5's square, 491 - 79
}

// The text after each identifier in the TGF is the vertex's value; it must appear in the SVG only
// with --values.
TEST_F(ToolRender, ValuesAreDrawnOnlyWhenAsked) {
    const std::string named = write("named.tgf", "1 Gare\r\n2 Port\r\n#\r\n1 2;\r\n");
    // One position for each of the two vertices.
    write("named.tgf.Coord", ";/Coords\r\n0 0\r\n100 100\r\n300 100\r\n");
    const std::string svg = folder + "/named.svg";
    for (const bool values : {false, true}) {
        SCOPED_TRACE(values);
        std::vector<std::string> args = {"render", named, svg};
        if (values) args.push_back("--values");
        const ToolRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string document = read_file(svg);
        // Each value must be an element's whole text, between > and <.
        EXPECT_EQ(document.find(">Gare<") != std::string::npos, values);
        EXPECT_EQ(document.find(">Port<") != std::string::npos, values);
    }
}
