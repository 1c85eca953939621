// What the GraphML reader makes of files other programs write: keys by attr.name whatever their ids,
// key defaults, any node ids, edges before the nodes they join.
#include "formats_fixture.h"

using formats_test::FormatFiles;

namespace {

const std::string HEADER = "<?xml version='1.0' encoding='utf-8'?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n";

TEST_F(FormatFiles, GraphmlFilesAsOtherProgramsWriteThem) {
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
    for (const auto& c : cases) expect_read_as(c, "g.GraphML");
}

// Only x and y together, both finite, place a vertex; the others go at random.
TEST_F(FormatFiles, GraphmlVerticesWithoutPositionsArePlacedAtRandom) {
    const std::string text = HEADER + "<graph><node id=\"a\"><data key=\"x\">1</data></node>"
                                      "<node id=\"b\"><data key=\"x\">1e999</data><data key=\"y\">1</data></node>"
                                      "<node id=\"c\"><data key=\"x\">10</data><data key=\"y\">20</data></node></graph></graphml>";
    auto graph = make_graph();
    ImportReport report;
    ASSERT_EQ(load_bytes(*graph, "g.graphml", text, report), IMPORT_RANDOM_POSITIONS) << report.Message;
    EXPECT_TRUE(report.Random_Positions);
    EXPECT_GE(graph->Vertices[1].X, 50);
    EXPECT_GE(graph->Vertices[2].X, 50);
    EXPECT_EQ(graph->Vertices[3].X, 10);
    EXPECT_EQ(graph->Vertices[3].Y, 20);
}

}  // namespace
