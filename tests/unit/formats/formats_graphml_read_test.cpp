// What the GraphML reader makes of files other programs write: keys by attr.name whatever their ids,
// key defaults, any node ids, edges before the nodes they join.
#include <cmath>

#include "formats_fixture.h"
#include "graphlib/editor_state.h"

using formats_test::FormatFiles;

namespace {

// Opens the document and its root with the default namespace; each case appends its keys and graph
// and closes the root itself.
const std::string HEADER = "<?xml version='1.0' encoding='utf-8'?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n";

// In the first case the ids d0..d3 mean nothing, and each key is known by its attr.name. Nodes
// take slots in file order, Paris 1 and Lyon 2, so the edge read before them becomes 2 -> 1. Its
// weight 2.5 becomes 2, and the positions 112.5 and 113.5 become 112 and 114, so halves go to the
// even neighbour. Paris -> Nice is refused because no node is named Nice. The loop on Paris keeps
// weight 1, and Lyon, with no label, gets an empty value.
TEST_F(FormatFiles, GraphmlFilesAsOtherProgramsWriteThem) {
    // The second case finds keys through the g: prefix. Node 1 has no k data, so it takes the
    // key's default "none", and node 2 joins its CDATA with the decoded entity. The undeclared
    // keys x and y still place the nodes. The edge gets weight 3 from the default of the key for
    // all, which also sets Weighted. Its "77" is under a key named note, so it is ignored. The
    // third case keeps a blank label, cuts 13 bytes to 10, and refuses the reversed b-a as a
    // repeat of a-b and the sourceless edge as naming no vertex.
    const std::vector<formats_test::ReadCase> cases = {
        {"keys named d0, d1... by attr.name",
         HEADER + "<key id=\"d0\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>"
                  "<key id=\"d1\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>"
                  "<key id=\"d2\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>"
                  "<key id=\"d3\" for=\"edge\" attr.name=\"weight\" attr.type=\"double\"/>"
                  "<graph edgedefault=\"directed\">"
                  "<edge source=\"Lyon\" target=\"Paris\"><data key=\"d3\">2.5</data></edge>"
                  "<node id=\"Paris\"><data key=\"d0\">Paris</data><data key=\"d1\">112.5</data><data key=\"d2\">113.5</data></node>"
                  "<node id=\"Lyon\"><data key=\"d1\">-4</data><data key=\"d2\">7</data></node>"
                  "<edge source=\"Paris\" target=\"Nice\"/><edge source=\"Paris\" target=\"Paris\"/>"
                  "</graph></graphml>",
         {1, 1, {{"Paris", 112, 114}, {"Lyon", -4, 7}}, {{2, 1, 2}, {1, 1, 1}}},
         1, "1 arc refused: 1 with an end that names no vertex. 1 weight rounded to a whole number."},
        {"defaults, undeclared keys, keys for all, a namespace prefix",
         "<g:graphml xmlns:g=\"http://graphml.graphdrawing.org/xmlns\">"
         "<g:key id=\"k\" for=\"node\" attr.name=\"label\"><g:default>none</g:default></g:key>"
         "<g:key id=\"w\" for=\"all\" attr.name=\"weight\"><g:default>3</g:default></g:key>"
         "<g:key id=\"label\" for=\"edge\" attr.name=\"note\"/>"
         "<g:graph edgedefault=\"undirected\">"
         "<g:node id=\"1\"><g:data key=\"x\">5</g:data><g:data key=\"y\">6</g:data></g:node>"
         "<g:node id=\"2\"><g:data key=\"k\"><![CDATA[<b>]]>&amp;</g:data><g:data key=\"x\">1</g:data><g:data key=\"y\">2</g:data></g:node>"
         "<g:edge source=\"1\" target=\"2\"><g:data key=\"label\">77</g:data></g:edge>"
         "</g:graph></g:graphml>",
         {0, 1, {{"none", 5, 6}, {"<b>&", 1, 2}}, {{1, 2, 3}}}},
        {"blank values kept, Latin-1 files read as text, the graph's weighted data",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><graphml><key id=\"f\" for=\"graph\" attr.name=\"weighted\"/>"
         "<graph><data key=\"f\">1</data>"
         "<node id=\"a\"><data key=\"label\"> </data><data key=\"x\">1</data><data key=\"y\">1</data></node>"
         "<node id=\"b\"><data key=\"label\">caf\xe9</data><data key=\"x\">2</data><data key=\"y\">2</data></node>"
         "<node id=\"c\"><data key=\"label\">0123456789abc</data><data key=\"x\">3</data><data key=\"y\">3</data></node>"
         "<edge source=\"a\" target=\"b\"/><edge source=\"b\" target=\"a\"/><edge target=\"a\"/></graph></graphml>",
         {0, 1, {{" ", 1, 1}, {"caf\xc3\xa9", 2, 2}, {"0123456789", 3, 3}}, {{1, 2, 1}}},
         2, "2 arcs refused: 1 repeated, 1 with an end that names no vertex. 1 value cut to 10 bytes (whole characters)."},
        {"names from name data (igraph) or the ids, GraphML's numbered ids n1.. keeping their numbers",
         HEADER + "<key id=\"v_name\" for=\"node\" attr.name=\"name\" attr.type=\"string\"/>"
                  "<graph edgedefault=\"undirected\"><node id=\"n3\"><data key=\"v_name\">Nice</data></node>"
                  "<node id=\"n1\"/><node id=\"n2\"><data key=\"v_name\">Lyon</data></node>"
                  "<edge source=\"n1\" target=\"n3\"/></graph></graphml>",
         {0, 0, {{"", 0, 0}, {"Lyon", 0, 0}, {"Nice", 0, 0}}, {{1, 3, 1}}}},
        {"ids n0.. are numbers, not names; other ids are names",
         HEADER + "<graph><node id=\"n0\"/><node id=\"n1\"/><node id=\"Paris\"/><node id=\"7\"/></graph></graphml>",
         {0, 0, {{"", 0, 0}, {"", 0, 0}, {"Paris", 0, 0}, {"7", 0, 0}}, {}}},
        {"hyperedges and nested graphs counted as they are left out",
         HEADER + "<graph><node id=\"a\"><graph id=\"a:\"><node id=\"a::x\"/><node id=\"a::y\"/>"
                  "<edge source=\"a::x\" target=\"a::y\"/></graph></node><node id=\"b\"/>"
                  "<hyperedge><endpoint node=\"a\"/><endpoint node=\"b\"/></hyperedge>"
                  "<edge source=\"a\" target=\"b\"/><edge source=\"a::x\" target=\"b\"/></graph></graphml>",
         {0, 0, {{"a", 0, 0}, {"b", 0, 0}}, {{1, 2, 1}}},
         1, "1 arc refused: 1 with an end that names no vertex. 1 hyperedge left out: an arc joins two vertices. "
            "2 nodes and 1 edge of nested graphs left out."},
    };
    // Ids n1..n3 put their nodes in slots 1..3 whatever the file order, and n0, n1 give slots
    // without values. Positions are absent there, so expect_read_as zeroes the random ones before
    // comparing. In the last case the two nodes and one edge inside node a's nested graph are
    // dropped, and the hyperedge is dropped too. The edge from a::x is then refused. The
    // mixed-case extension must still select the GraphML reader.
    for (const auto& c : cases) expect_read_as(c, "g.GraphML");
}

// Only x and y together, both finite, place a vertex; the others go at random.
TEST_F(FormatFiles, GraphmlVerticesWithoutPositionsArePlacedAtRandom) {
    // Node a has only x, and b's x of 1e999 is out of range for a double, so both are placed at
    // random; only c has two finite coordinates.
    const std::string text = HEADER + "<graph><node id=\"a\"><data key=\"x\">1</data></node>"
                                      "<node id=\"b\"><data key=\"x\">1e999</data><data key=\"y\">1</data></node>"
                                      "<node id=\"c\"><data key=\"x\">10</data><data key=\"y\">20</data></node></graph></graphml>";
    auto graph = make_graph();
    ImportReport report;
    // Any vertex placed at random turns the result into IMPORT_RANDOM_POSITIONS instead of
    // IMPORT_LOADED.
    ASSERT_EQ(load_bytes(*graph, "g.graphml", text, report), IMPORT_RANDOM_POSITIONS) << report.Message;
    EXPECT_TRUE(report.Random_Positions);
    // Random positions stay at 50 or more; only X is checked, which is enough to tell them from
    // the file's value 1.
    EXPECT_GE(graph->Vertices[1].X, 50);
    EXPECT_GE(graph->Vertices[2].X, 50);
    // The vertex that has both coordinates keeps them unchanged next to the randomly placed ones.
    EXPECT_EQ(graph->Vertices[3].X, 10);
    EXPECT_EQ(graph->Vertices[3].Y, 20);
}

}  // namespace

namespace {

// The graphics keys are declared only by yfiles.type, with no attr.name, so the reader has to find
// names, positions and weights inside the y: elements.
const std::string YED_HEADER =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" xmlns:y=\"http://www.yworks.com/xml/graphml\">\n"
    "<key for=\"node\" id=\"d6\" yfiles.type=\"nodegraphics\"/><key for=\"edge\" id=\"d10\" yfiles.type=\"edgegraphics\"/>\n";

// The box gives the top-left corner with width and height. An empty label leaves out the NodeLabel
// element altogether.
std::string yed_node(const std::string& id, const std::string& box, const std::string& label) {
    return "<node id=\"" + id + "\"><data key=\"d6\"><y:ShapeNode><y:Geometry " + box +
           "/><y:Fill color=\"#FFCC00\" transparent=\"false\"/>" +
           (label.empty() ? "" : "<y:NodeLabel alignment=\"center\">" + label +
                                     "<y:LabelModel><y:SmartNodeLabelModel distance=\"4.0\"/></y:LabelModel></y:NodeLabel>") +
           "<y:Shape type=\"rectangle\"/></y:ShapeNode></data></node>";
}

// An empty label leaves out the EdgeLabel element, so that edge carries no weight text at all.
std::string yed_edge(const std::string& source, const std::string& target, const std::string& label) {
    return "<edge source=\"" + source + "\" target=\"" + target + "\"><data key=\"d10\"><y:PolyLineEdge>"
           "<y:Arrows source=\"none\" target=\"standard\"/>" + (label.empty() ? "" : "<y:EdgeLabel>" + label + "</y:EdgeLabel>") +
           "</y:PolyLineEdge></data></edge>";
}

// yEd keeps names, positions and weights in its graphics: the centre of y:Geometry, y:NodeLabel,
// a numeric y:EdgeLabel.
TEST_F(FormatFiles, YedFilesGiveTheirShapesCentresLabelsAndWeights) {
    // The centres are the corner plus half the size: Paris (85 + 15, 185 + 15) = (100, 200), Lyon
    // (285 + 20, 85 + 10) = (305, 95), and the third node (0 + 5, -10 + 5) = (5, -5). Label 12
    // becomes the weight. SS(B) is not a number, so it gives weight 1 and the note. The unlabelled
    // edge also gets 1.
    const formats_test::ReadCase c{
        "yEd",
        YED_HEADER + "<graph edgedefault=\"directed\" id=\"G\">" +
            yed_node("n0", "height=\"30.0\" width=\"30.0\" x=\"85.0\" y=\"185.0\"", "Paris") +
            yed_node("n1", "height=\"20.0\" width=\"40.0\" x=\"285.0\" y=\"85.0\"", "Lyon") +
            yed_node("n2", "height=\"10.0\" width=\"10.0\" x=\"0.0\" y=\"-10.0\"", "") + yed_edge("n0", "n1", "12") +
            yed_edge("n1", "n2", "SS(B)") + yed_edge("n2", "n0", "") + "</graph></graphml>",
        {1, 1, {{"Paris", 100, 200}, {"Lyon", 305, 95}, {"", 5, -5}}, {{1, 2, 12}, {2, 3, 1}, {3, 1, 1}}},
        0,
        "1 edge label is not a number: not taken as a weight."};
    expect_read_as(c, "yed.graphml");
}

// Positions in the file's own units are fitted into the canvas inside the room the labels need, with
// one scale for both axes and y pointing down: Gephi's (y up) always, and a layout's few units
// (NetworkX's [-1, 1]) instead of collapsing onto a few pixels.
TEST_F(FormatFiles, PositionsInOtherUnitsAreFittedToTheCanvas) {
    // Each case has three nodes: a is leftmost, b rightmost and m between them. y_up tells whether
    // the file's y axis points up.
    struct Case {
        const char* name;
        std::string text;
        bool y_up;
    };
    const std::string viz = "<?xml version=\"1.0\"?><graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\""
                            " xmlns:viz=\"http://www.gexf.net/1.3/viz\"><graph>";
    const std::string layout = HEADER + "<key id=\"d0\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>"
                                        "<key id=\"d1\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/><graph>";
    // In the first case x spans 1200 - (-400.5) = 1600.5 against a y span of 400. In the layout
    // case x spans 1.8 against a y span of 1. So x is the wider side each time and sets the scale.
    const Case cases[] = {
        {"Gephi",
         viz + "<node id=\"a\"><viz:position x=\"-400.5\" y=\"300.0\" z=\"0.0\"/></node>"
               "<node id=\"b\"><viz:position x=\"1200\" y=\"-100\" z=\"0.0\"/></node>"
               "<node id=\"c\"><viz:position x=\"0\" y=\"0\"/></node></graph></graphml>",
         true},
        {"NetworkX layout",
         layout + "<node id=\"a\"><data key=\"d0\">-0.8</data><data key=\"d1\">0.5</data></node>"
                  "<node id=\"b\"><data key=\"d0\">1.0</data><data key=\"d1\">-0.5</data></node>"
                  "<node id=\"c\"><data key=\"d0\">0.1</data><data key=\"d1\">0.0</data></node></graph></graphml>",
         false},
    };
    // Kept as a double so that the NEAR checks compare against the exact margin.
    const double margin = 3 * Vertex_Radius + 16;  // the slot's number above a vertex
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto graph = make_graph();
        ImportReport report;
        // Fitted positions count as given, so the load is IMPORT_LOADED and no vertex is placed at
        // random.
        ASSERT_EQ(load_bytes(*graph, "g.graphml", c.text, report), IMPORT_LOADED) << report.Message;
        EXPECT_TRUE(report.Positions_Mapped);
        EXPECT_EQ(formats_test::notes_but_random(report), "Positions in the file's own units were fitted to the canvas.");
        const Vertex& a = graph->Vertices[1];
        const Vertex& b = graph->Vertices[2];
        const Vertex& m = graph->Vertices[3];
        // a is the leftmost and b the rightmost; the wider side fills the room between the margins.
        EXPECT_NEAR(a.X, margin, 1);
        // With the wider side fitted, b ends one margin short of the right edge of the canvas.
        EXPECT_NEAR(b.X, Canvas_Width - margin, 1);
        for (const Vertex* v : {&a, &b, &m}) {
            // Every vertex lands inside the vertical margins, within one pixel for rounding.
            EXPECT_GE(v->Y, margin - 1);
            EXPECT_LE(v->Y, Canvas_Height - margin + 1);
        }
        // y turned down where the file's points up: the highest in the file is at the top.
        EXPECT_EQ(a.Y < b.Y, c.y_up);
        // One scale: the middle vertex keeps its place between the two in both directions.
        const double scale = (b.X - a.X) / (c.y_up ? 1600.5 : 1.8);
        // m lies 0 - (-400.5) = 400.5 or 0.1 - (-0.8) = 0.9 file units right of a, times the same
        // scale.
        EXPECT_NEAR(m.X - a.X, (c.y_up ? 400.5 : 0.9) * scale, 1);
        // The vertical gaps are |0 - 300| = 300 and |0 - 0.5| = 0.5. The absolute value covers the
        // flip.
        EXPECT_NEAR(std::abs(m.Y - a.Y), (c.y_up ? 300 : 0.5) * scale, 1);
    }
}

// UTF-16 with its byte-order mark is read as the Unicode text it is; without it, or broken, refused
// by name.
TEST_F(FormatFiles, Utf16FilesAreReadWithTheirByteOrderMark) {
    // Writes the byte-order mark for the chosen order, then each 16-bit unit as two bytes. A code
    // point above U+FFFF is already two units in a char16_t string, so the pair is written as it
    // stands.
    const auto utf16 = [](const std::u16string& text, bool little) {
        std::string bytes = little ? "\xff\xfe" : "\xfe\xff";
        for (const char16_t unit : text) {
            const char high = static_cast<char>(unit >> 8);
            const char low = static_cast<char>(unit & 0xff);
            bytes += little ? std::string{low, high} : std::string{high, low};
        }
        return bytes;
    };
    // The names come back as UTF-8. The single arc has weight 1 and both flags are 0.
    const formats_test::GraphPlan expected = {0, 0, {{"Z\xc3\xbcrich", 0, 0}, {"\xf0\x9d\x84\x9e", 0, 0}}, {{1, 2, 1}}};
    const std::vector<std::pair<const char*, std::string>> files = {
        {"le.dot", utf16(u"graph {\n\"Z\u00fcrich\" -- \"\U0001D11E\"\n}\n", true)},
        {"be.graphml", utf16(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<graphml><graph><node id=\"Z\u00fcrich\"/>"
                             u"<node id=\"\U0001D11E\"/><edge source=\"Z\u00fcrich\" target=\"\U0001D11E\"/></graph></graphml>",
                             false)},
    };
    // The files differ in reader and byte order: the little-endian one is read as DOT, the
    // big-endian one as GraphML, and both must give the same graph.
    for (const auto& [name, bytes] : files) expect_read_as({name, bytes, expected}, name);

    // The first file holds a lone surrogate unit on its second line. The second is UTF-16-looking
    // bytes without a mark, so its zero byte is reported as a NUL.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {utf16(u"graph {\n a -- \xd800 }", true), "UTF-16 text not well formed in line 2"},
        {std::string("<\0g\0", 4), "NUL byte in line 1 (UTF-16 text needs its byte-order mark)"},
    };
    for (const auto& [bytes, message] : refused) {
        auto graph = make_graph();
        ImportReport report;
        // Both are refused with the message compared in full.
        EXPECT_EQ(load_bytes(*graph, "bad.graphml", bytes, report), IMPORT_REFUSED);
        EXPECT_EQ(report.Message, message);
    }
}

}  // namespace
