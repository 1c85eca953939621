// SVG pictures of captured frames: well-formed whatever the labels hold, one element per square,
// segment and label, in the canvas's colours.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "core/utf8_text.h"
#include "graphlib/editor_state.h"
#include "graphlib/floyd.h"
#include "render/capture.h"
#include "render/edit_marks.h"
#include "render/frame.h"
#include "render/path_overlay.h"
#include "render/render_graph.h"
#include "render/svg_document.h"
#include "support/graph_builder.h"

namespace {

// Walks the text one sequence at a time, jumping by whatever utf8_length reports from each start.
// A length of zero means no sequence could be read there, so the walk stops with false instead of
// looping on the same byte. An empty string passes.
bool is_utf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = utf8_length(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Parses the document, which must be UTF-8 throughout and well-formed XML.
void parse(const std::string& svg, pugi::xml_document& document) {
    // Failed ASSERTs here leave only this helper, so each caller checks HasFatalFailure before it
    // reads the document.
    ASSERT_TRUE(is_utf8(svg));
    const pugi::xml_parse_result result = document.load_string(svg.c_str());
    // A failed parse makes the result false; its description and byte offset show where the XML
    // broke.
    ASSERT_TRUE(result) << result.description() << " at " << result.offset;
}

// Direct children with the tag name, in document order, so tests can count them and index them by
// position.
std::vector<pugi::xml_node> children(pugi::xml_node group, const char* name) {
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node child : group.children(name)) found.push_back(child);
    return found;
}

// The first g element under the root svg whose class is the given name. If there is none, pugixml
// returns a null node, and lookups on it come back empty.
pugi::xml_node layer(const pugi::xml_document& document, const char* name) {
    return document.child("svg").find_child_by_attribute("g", "class", name);
}

std::vector<std::string> texts(pugi::xml_node group) {
    std::vector<std::string> found;
    for (pugi::xml_node text : group.children("text")) found.push_back(text.child_value());
    return found;
}

// Three vertices, oriented and weighted, with a loop on vertex 3 and labels that XML must escape.
std::unique_ptr<Graph> labelled_graph() {
    // Oriented and weighted. The arc {3, 3, 1} is the loop on vertex 3.
    auto graph = build_graph(3, {{1, 2, 5}, {2, 3, 7}, {3, 3, 1}}, 1, 1);
    const int32_t positions[4][2] = {{0, 0}, {100, 100}, {300, 100}, {200, 250}};
    for (int32_t i = 1; i <= 3; ++i) {
        graph->Vertices[i].X = positions[i][0];
        graph->Vertices[i].Y = positions[i][1];
    }
    graph->Vertices[1].Value = "say \"hi\"";
    graph->Vertices[2].Value = "a&b<c>]]>";
    // A lone byte that is not valid UTF-8, so the writer must turn it into valid text before it
    // reaches the SVG.
    graph->Vertices[3].Value = "caf\xe9";
    return graph;
}

class SvgDocument : public ::testing::Test {
protected:
    // Editor globals such as Show_Vertices_Value are reset before and after each test, so a
    // setting made in one test never reaches another.
    void SetUp() override { reset_editor_state(); }
    void TearDown() override { reset_editor_state(); }
};

}  // namespace

TEST_F(SvgDocument, OneElementForEverythingTheCanvasDraws) {
    auto graph = labelled_graph();
    CALC_FLOYD(*graph);
    // Turns on drawing of vertex values, so the values appear among the text labels checked below.
    Show_Vertices_Value = 1.0f;
    // Shapes drawn between begin_capture and end_capture are collected into the list passed to
    // end_capture.
    begin_capture();
    BEGIN_FRAME_GL(400, 300);
    RENDER_GL(*graph, 1, 0, ARC_STYLE_GRAPH);
    RENDER_GL(*graph, 1, 0, ARC_STYLE_TREE);
    RENDER_GL(*graph, 1, 0, ARC_STYLE_CLOSURE);
    // A return of 1 means a Floyd path from vertex 1 to vertex 3 was found and drawn; the path
    // layer checked below depends on it.
    ASSERT_EQ(SHORTESTPATH_FLOYD_GL(*graph, graph->Vertices[1], graph->Vertices[3], 0), 1);
    DRAW_RUBBER_BAND_GL(10, 20, 50, 60);
    ShapeList shapes;
    end_capture(shapes);
    pugi::xml_document document;
    parse(SVG_DOCUMENT(shapes, 400, 300), document);
    if (HasFatalFailure()) return;

    const pugi::xml_node svg = document.child("svg");
    EXPECT_STREQ(svg.attribute("width").value(), "400");
    EXPECT_STREQ(svg.attribute("height").value(), "300");
    const pugi::xml_node page = svg.child("rect");  // the white page, first and outside the layers
    EXPECT_STREQ(page.attribute("width").value(), "400");
    EXPECT_STREQ(page.attribute("fill").value(), "rgb(100%,100%,100%)");

    const pugi::xml_node graph_layer = layer(document, "graph");
    const auto squares = children(graph_layer, "rect");
    // One square for each of the three vertices.
    ASSERT_EQ(squares.size(), 3u);
    // Half side 8, one pixel up and left of (100, 100).
    EXPECT_STREQ(squares[0].attribute("x").value(), "91");
    EXPECT_STREQ(squares[0].attribute("y").value(), "91");
    EXPECT_STREQ(squares[0].attribute("width").value(), "16");
    EXPECT_STREQ(squares[0].attribute("fill").value(), "rgb(30%,30%,90%)");
    EXPECT_STREQ(squares[0].attribute("fill-opacity").value(), "0.9");
    // Each arc is a line, after its two barbs; the loop is a closed path of 15 points.
    EXPECT_EQ(children(graph_layer, "line").size(), 9u);
    const auto loops = children(graph_layer, "path");
    ASSERT_EQ(loops.size(), 1u);
    const std::string d = loops[0].attribute("d").value();
    // The 15 points are one move followed by 14 line segments, and the path is closed with Z.
    EXPECT_EQ(std::count(d.begin(), d.end(), 'L'), 14);
    EXPECT_EQ(d.back(), 'Z');
    EXPECT_STREQ(loops[0].attribute("fill").value(), "none");

    // Weights, identifiers and values, as text in a monospace family.
    const std::vector<std::string> labels = {"5", "7", "1", "1", "say \"hi\"", "2", "a&b<c>]]>", "3", "caf\xc3\xa9"};
    // Labels come in drawing order: the three arc weights first, then each vertex's identifier
    // followed by its value. Markup characters come back unescaped because pugixml decodes them.
    EXPECT_EQ(texts(graph_layer), labels);
    EXPECT_STREQ(graph_layer.child("text").attribute("font-family").value(), "monospace");
    EXPECT_STREQ(graph_layer.child("text").attribute("fill-opacity").value(), "0.8");

    // The overlays in their own colours and widths.
    struct Overlay {
        const char* name;
        const char* stroke;
        size_t lines;
    };
    // The tree and closure layers have the same 9 lines as the graph layer. The path layer has 2,
    // one for each arc of the found path.
    for (const Overlay& o : {Overlay{"tree", "rgb(90%,20%,20%)", 9}, Overlay{"closure", "rgb(90%,20%,90%)", 9},
                             Overlay{"path", "rgb(20%,20%,90%)", 2}}) {
        SCOPED_TRACE(o.name);
        const auto lines = children(layer(document, o.name), "line");
        ASSERT_EQ(lines.size(), o.lines);
        for (const pugi::xml_node& line : lines) {
            EXPECT_STREQ(line.attribute("stroke").value(), o.stroke);
            EXPECT_STREQ(line.attribute("stroke-opacity").value(), "1");
            EXPECT_STREQ(line.attribute("stroke-width").value(), "2");
        }
    }
    // The path from vertex 3 back to vertex 1: (200, 250) to (300, 100) to (100, 100).
    const auto path = children(layer(document, "path"), "line");
    // The first segment starts at vertex 3 (x 200), and the second ends at vertex 1 (x 100).
    EXPECT_STREQ(path[0].attribute("x1").value(), "200");
    EXPECT_STREQ(path[1].attribute("x2").value(), "100");

    const pugi::xml_node band = layer(document, "band");
    // The rubber band is a translucent filled rectangle plus four border lines.
    EXPECT_STREQ(band.child("rect").attribute("fill-opacity").value(), "0.3");
    EXPECT_EQ(children(band, "line").size(), 4u);
}

TEST_F(SvgDocument, LabelsOfAnyBytesStayWellFormed) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;  // the text element's characters; empty: no element
    };
    const Case cases[] = {
        {"markup", "<a href=\"x\">&amp;</a>", "<a href=\"x\">&amp;</a>"},
        {"UTF-8 as it is", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac"},
        {"other bytes read as Latin-1", "\xe9\xff\x80", "\xc3\xa9\xc3\xbf\xc2\x80"},
        {"a cut sequence", "ab\xe2\x82", "ab\xc3\xa2\xc2\x82"},
        {"control bytes have no glyph", "a\x01\x1f\tb", "ab"},
        {"only control bytes", "\x01\x02", ""},
        {"UTF-8 that XML refuses", "\xef\xbf\xbf\xef\xbf\xbe", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"blanks kept", "  two  blanks ", "  two  blanks "},
        {"cut at 256 bytes", std::string(300, 'x'), std::string(256, 'x')},
    };
    // Each case writes a single text shape and parses a fresh document. A parse failure ends the
    // whole test, and SCOPED_TRACE names the case that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeList shapes;
        add_text(shapes, ShapeLayer::GRAPH, ShapeStyle{Rgba{1.0f, 1.0f, 1.0f, 0.5f}}, 10, 20, 0, c.bytes);
        pugi::xml_document document;
        parse(SVG_DOCUMENT(shapes, 100, 100), document);
        if (HasFatalFailure()) return;
        const pugi::xml_node text = layer(document, "graph").child("text");
        // An empty expected text means no text element at all. The next check still holds then,
        // because pugixml gives an empty value for a null node.
        EXPECT_EQ(static_cast<bool>(text), !c.text.empty());
        EXPECT_EQ(text.child_value(), c.text);
    }
}
