// Writing a graph in an exchange format and reading it back gives the same graph: vertices,
// values, positions, arcs, weights and both flags.
#include <pugixml.hpp>

#include <filesystem>

#include "formats_fixture.h"

using formats_test::build;
using formats_test::FormatFiles;
using formats_test::GraphPlan;
using tgf_test::expect_same_graph;
using tgf_test::read_bytes;

namespace {

// .dot and .gv are both written and read as DOT, so each round trip runs the DOT path twice under
// different extensions.
const std::vector<std::string> EXCHANGE_FORMATS = {".dot", ".gv", ".graphml"};

struct RoundTripCase {
    const char* name;
    GraphPlan graph;
};

// The full graph fills the vertex and arc tables to MAX_VERTEX and MAX_ARC. Each arc's weight is
// its own slot number, so arcs that swap places would be noticed.
std::vector<RoundTripCase> round_trip_cases() {
    GraphPlan full;
    for (int32_t i = 1; i <= MAX_VERTEX; ++i) full.vertices.push_back({"v" + std::to_string(i), i * 3, 600 - i * 2});
    for (int32_t i = 1; i <= MAX_ARC; ++i) full.arcs.push_back({1 + (i - 1) % MAX_VERTEX, 1 + (i * 7 + i / 150) % MAX_VERTEX, i});
    // The cases check flags and weights apart: Weighted 5 must come back as 5, and weights other
    // than 1 must come back even when Weighted is 0.
    return {
        {"empty graph", {}},
        {"loops", {0, 0, {{"a", 100, 100}, {"b", 200, 100}, {"c", 300, 300}}, {{1, 1, 1}, {1, 2, 1}, {3, 3, 1}}}},
        {"oriented, weighted", {1, 1, {{"s", 10, 20}, {"t", 30, 40}, {"u", 50, 60}}, {{1, 2, 5}, {3, 2, -4}, {3, 1, 0}}}},
        {"ends in reverse order", {0, 1, {{"", 10, 20}, {"", 30, 40}}, {{2, 1, 9}}}},
        {"weighted, all weights 1", {0, 1, {{"a", 1, 2}, {"b", 3, 4}}, {{1, 2, 1}}}},
        {"weighted, no arcs", {0, 1, {{"a", 1, 2}}, {}}},
        {"not weighted, other weights", {1, 0, {{"a", 1, 2}, {"b", 3, 4}, {"c", 5, 6}}, {{1, 2, 7}, {2, 3, 1}}}},
        {"flags beyond 1", {1, 5, {{"a", 1, 2}}, {}}},
        {"extreme numbers",
         {0, 1, {{"a", INT32_MIN, INT32_MAX}, {"b", INT32_MAX, INT32_MIN}, {"c", -7, -9}},
          {{1, 2, INT32_MIN}, {2, 3, INT32_MAX}}}},
        {"values",
         {0, 0,
          {{"", 1, 1}, {" ", 2, 2}, {"\"q\" \"", 3, 3}, {"a&b&amp;", 4, 4}, {"<x>y</x>", 5, 5}, {"a\\b\\", 6, 6},
           {"\\N\\G\\n\\", 7, 7}, {"caf\xc3\xa9 \xe2\x82\xac", 8, 8}, {"tab\there", 9, 9}, {"two\nlines", 10, 10},
           {"]]>--><!--", 11, 11}, {"  edges  ", 12, 12}, {"#;{}[]=,", 13, 13}}, {}}},
        {"values that are not text",
         {0, 0,
          {{"caf\xe9", 1, 1}, {std::string("a\0b", 3), 2, 2}, {"cr\rlf", 3, 3}, {"\x01\x7f\xff", 4, 4}, {"\xc3", 5, 5},
           {"\xed\xa0\x80", 6, 6}, {"\xc0\xaf", 7, 7}, {"\xf4\x90\x80\x80", 8, 8}, {"\\\"\xff", 9, 9}}, {}}},
        {"full graph", full},
    };
}

// Every case is checked in every exchange format. Each vertex has a position, so anything but
// IMPORT_LOADED, a refused arc or a random placement is a failure.
TEST_F(FormatFiles, EdgeCasesComeBackUnchanged) {
    for (const RoundTripCase& c : round_trip_cases()) {
        const auto graph = build(c.graph);
        for (const std::string& extension : EXCHANGE_FORMATS) {
            SCOPED_TRACE(std::string(c.name) + " " + extension);
            const std::string file = path("g" + extension);
            std::string error;
            // SAVEGRAPHFILE reports why it failed through the error string, which is shown with
            // the assertion.
            ASSERT_TRUE(SAVEGRAPHFILE(*graph, file, &error)) << error;
            auto back = make_graph();
            ImportReport report;
            ASSERT_EQ(LOADGRAPHFILE(*back, file, report), IMPORT_LOADED) << report.Message;
            EXPECT_EQ(report.Refused_Arcs, 0);
            EXPECT_FALSE(report.Random_Positions);
            expect_same_graph(*graph, *back);
        }
    }
}

// TGF -> exchange format -> TGF gives the very files the examples came in, coordinates included.
TEST_F(FormatFiles, ExampleGraphsComeBackAsTheSameFiles) {
    // Counts the example files so that an empty or wrong folder cannot pass without checking
    // anything.
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ORVANE_SAVED)) {
        if (entry.path().extension() != ".tgf") continue;
        ++examples;
        const std::string original = entry.path().string();
        auto graph = make_graph();
        ImportReport report;
        ASSERT_EQ(LOADGRAPHFILE(*graph, original, report), IMPORT_LOADED) << original;
        for (const std::string& extension : EXCHANGE_FORMATS) {
            SCOPED_TRACE(original + " " + extension);
            ASSERT_TRUE(SAVEGRAPHFILE(*graph, path("g" + extension)));
            auto back = make_graph();
            ASSERT_EQ(LOADGRAPHFILE(*back, path("g" + extension), report), IMPORT_LOADED) << report.Message;
            ASSERT_TRUE(SAVEGRAPHFILE(*back, path("back.tgf")));
            // Both the TGF file and its .Coord companion must match the example byte for byte,
            // which also covers the coordinates.
            EXPECT_EQ(read_bytes(path("back.tgf")), read_bytes(original));
            EXPECT_EQ(read_bytes(path("back.tgf.Coord")), read_bytes(original + ".Coord"));
        }
    }
    // At least three examples must have gone through the round trip.
    EXPECT_GE(examples, 3);
}

}  // namespace

namespace {

// yEd reads only its own graphics: with our data taken out, what remains still gives every
// position, value and weight (values as readable text).
TEST_F(FormatFiles, YedGraphicsAloneGiveTheSameGraph) {
    for (const RoundTripCase& c : round_trip_cases()) {
        // These two cases are left out of the graphics-only check.
        if (std::string(c.name) == "values that are not text" || std::string(c.name) == "extreme numbers") continue;
        SCOPED_TRACE(c.name);
        const auto graph = build(c.graph);
        ASSERT_TRUE(SAVEGRAPHFILE(*graph, path("g.graphml")));
        pugi::xml_document document;
        // parse_ws_pcdata keeps text that is only whitespace, so values such as a single space
        // survive this load and save.
        ASSERT_TRUE(document.load_file(path("g.graphml").c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
        std::vector<pugi::xml_node> ours;
        // Matching by local-name() finds data elements whatever namespace prefix the writer gave
        // them.
        for (const pugi::xpath_node data : document.select_nodes("//*[local-name()='data']")) {
            const std::string key = data.node().attribute("key").as_string();
            // label, x, y and weight are the keys of the writer's own data. Once they are removed,
            // only the y: graphics remain to rebuild the graph.
            if (key == "label" || key == "x" || key == "y" || key == "weight") ours.push_back(data.node());
        }
        for (pugi::xml_node data : ours) data.parent().remove_child(data);
        ASSERT_TRUE(document.save_file(path("yed.graphml").c_str()));
        auto back = make_graph();
        ImportReport report;
        ASSERT_EQ(LOADGRAPHFILE(*back, path("yed.graphml"), report), IMPORT_LOADED) << report.Message;
        expect_same_graph(*graph, *back);
    }
}

}  // namespace
