// orvane-tool layout, run as a program: the files it writes read back with the graph library.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphlib/graph.h"
#include "graphlib/tgf_file.h"
#include "tool_runner.h"

namespace {

// Folder of the TGF test files; the trailing slash lets a relative name such as
// "valid/triangle.tgf" be appended directly.
const std::string DATA = std::string(ORVANE_TEST_DATA) + "/tgf/";

using ToolLayout = ToolFolder;

// Bounds are inclusive on each side: with width 622 and margin 28, every X must lie in [28, 594].
void expect_inside(const Graph& graph, int32_t width, int32_t height, int32_t margin) {
    for (int32_t i = 1; i <= graph.Nb_Vertices; ++i) {
        EXPECT_GE(graph.Vertices[i].X, margin) << "slot " << i;
        EXPECT_LE(graph.Vertices[i].X, width - margin) << "slot " << i;
        EXPECT_GE(graph.Vertices[i].Y, margin) << "slot " << i;
        EXPECT_LE(graph.Vertices[i].Y, height - margin) << "slot " << i;
    }
}

// The largest graph: 150 vertices (every tenth with a value) and 200 weighted arcs, a path and chords.
std::string largest_graph_text() {
    // Lines end in CRLF. Arcs are 149 path arcs i→i+1 with weights 1 + i % 9 (so 1 to 9; i = 9
    // gives 1), then 51 chords i→i+37 weighted 5 (the last is 51→88). That makes 149 + 51 = 200
    // arcs.
    std::string text;
    for (int32_t i = 1; i <= 150; ++i) text += std::to_string(i) + (i % 10 == 0 ? " v" + std::to_string(i) : "") + "\r\n";
    text += "#\r\n";
    for (int32_t i = 1; i < 150; ++i) text += std::to_string(i) + " " + std::to_string(i + 1) + " " + std::to_string(1 + i % 9) + ";\r\n";
    for (int32_t i = 1; i <= 51; ++i) text += std::to_string(i) + " " + std::to_string(i + 37) + " 5;\r\n";
    return text;
}

TEST_F(ToolLayout, WritesTheGraphAndItsCoordinatesThatLoadBack) {
    const std::string in = write("largest.tgf", largest_graph_text());
    const std::string out = folder + "/laid.tgf";
    const ToolRun r = run({"layout", in, out, "--engine", "neato"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // rfind with position 0 only matches at the start, so this checks the report's opening.
    // Without size options the canvas is 622×484 with margin 28.
    EXPECT_EQ(r.out.rfind(R"({"engine": "neato", "width": 622, "height": 484, "margin": 28, "graph": {)", 0), 0u)
        << r.out.substr(0, 100);

    auto original = make_graph();
    auto laid = make_graph();
    // The input has no .Coord file beside it, so it loads without coordinates. The tool's output
    // has one, so it loads fully.
    ASSERT_EQ(LOADTGFFILE(*original, in, 1), TGF_NO_COORDINATES);
    ASSERT_EQ(LOADTGFFILE(*laid, out, 1), TGF_LOADED);
    ASSERT_EQ(original->Nb_Vertices, 150);
    ASSERT_EQ(original->Nb_Arcs, 200);
    ASSERT_EQ(laid->Nb_Vertices, original->Nb_Vertices);
    ASSERT_EQ(laid->Nb_Arcs, original->Nb_Arcs);
    EXPECT_EQ(laid->Oriented, original->Oriented);
    EXPECT_EQ(laid->Weighted, original->Weighted);
    // Arcs are compared index by index, so the tool must keep the arcs in their input order, not
    // just the same set.
    for (int32_t i = 1; i <= laid->Nb_Arcs; ++i) {
        EXPECT_EQ(laid->Arcs[i].From, original->Arcs[i].From) << "arc " << i;
        EXPECT_EQ(laid->Arcs[i].To, original->Arcs[i].To) << "arc " << i;
        EXPECT_EQ(laid->Arcs[i].Weight, original->Arcs[i].Weight) << "arc " << i;
    }
    for (int32_t i = 1; i <= laid->Nb_Vertices; ++i) EXPECT_EQ(laid->Vertices[i].Value, original->Vertices[i].Value);
    // The layout must fit the default canvas inside its margin.
    expect_inside(*laid, 622, 484, 28);
}

// Another process (another heap, other addresses, another clock for the random start positions of a
// file without coordinates), the same answer, whichever engine.
TEST_F(ToolLayout, EveryEngineGivesTheSameAnswerInAnotherProcess) {
    const std::string in = write("largest.tgf", largest_graph_text());
    // Both runs of an engine lay out the same input in separate processes; only the .Coord files
    // are compared, since the arcs and values are checked above.
    for (const char* engine : {"neato", "dot", "circo", "fdp", "twopi"}) {
        const std::string first = folder + "/" + engine + "-first.tgf";
        const std::string second = folder + "/" + engine + "-second.tgf";
        ASSERT_EQ(run({"layout", in, first, "--engine", engine}).status, 0) << engine;
        ASSERT_EQ(run({"layout", in, second, "--engine", engine}).status, 0) << engine;
        EXPECT_EQ(read_file(second + ".Coord"), read_file(first + ".Coord")) << engine;
    }
}

TEST_F(ToolLayout, EngineByTitleOnACanvasOfGivenSize) {
    // The oriented path 1 -> 2 -> 3, layered down a tall canvas.
    const std::string out = folder + "/path.tgf";
    // "Layered" is given by title; the report at 648 shows it resolved to the dot engine with the
    // requested size.
    const ToolRun r = run({"layout", DATA + "valid/unix_line_ends.tgf", out, "--engine", "Layered", "--width", "300",
                           "--height", "700"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(R"("engine": "dot", "width": 300, "height": 700)"), std::string::npos) << r.out;
    auto laid = make_graph();
    ASSERT_EQ(LOADTGFFILE(*laid, out, 1), TGF_LOADED);
    expect_inside(*laid, 300, 700, 28);
    // Y grows downward, so a path laid out in layers has increasing Y from 1 to 3.
    EXPECT_LT(laid->Vertices[1].Y, laid->Vertices[2].Y);
    EXPECT_LT(laid->Vertices[2].Y, laid->Vertices[3].Y);
}

TEST_F(ToolLayout, BadRequestsAreErrorsWithStatus2) {
    const std::string triangle = DATA + "valid/triangle.tgf";
    const std::string out = folder + "/out.tgf";
    // Each list is one bad request: unknown engines, a missing engine or operand, an extra
    // operand, unusable sizes or margin, a missing or empty input, and an output in a folder that
    // does not exist. With margin 28 on each side, width 56 leaves zero room inside.
    expect_errors({
        {"layout", triangle, out, "--engine", "spring"},
        {"layout", triangle, out, "--engine", "sfdp"},
        {"layout", triangle, out},
        {"layout", triangle, out, "--engine"},
        {"layout", triangle, "--engine", "neato"},
        {"layout", triangle, out, "extra", "--engine", "neato"},
        {"layout", triangle, out, "--engine", "neato", "--width", "0"},
        {"layout", triangle, out, "--engine", "neato", "--height", "tall"},
        {"layout", triangle, out, "--engine", "neato", "--height"},
        {"layout", triangle, out, "--engine", "neato", "--margin", "3"},
        {"layout", triangle, out, "--engine", "neato", "--width", "56"},  // no room inside the margin
        {"layout", folder + "/missing.tgf", out, "--engine", "neato"},
        {"layout", DATA + "invalid/empty.tgf", out, "--engine", "neato"},
        {"layout", triangle, folder + "/no-such-folder/out.tgf", "--engine", "neato"},
    });
    // None of the refused requests may leave the output file behind.
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
