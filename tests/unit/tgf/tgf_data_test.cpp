// Every file under tests/data/tgf: the valid ones load (and survive a save and a reload), the
// invalid ones are refused without touching the graph. Adding a case is adding a file.
#include "tgf_fixture.h"

#include <vector>

using tgf_test::TgfFiles;

namespace {

// Collects the .tgf files in tests/data/tgf/<kind>, sorted because directory_iterator gives no
// fixed order.
std::vector<std::filesystem::path> tgf_files(const std::string& kind) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ORVANE_TEST_DATA) + "/tgf/" + kind))
        if (entry.path().extension() == ".tgf") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(TgfFiles, ValidFilesLoadAndSurviveASave) {
    const auto files = tgf_files("valid");
    // Requiring at least ten files keeps an empty or misplaced data folder from passing with no
    // checks run.
    ASSERT_GE(files.size(), 10u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        // A file with ".Coord" added to the name decides the expected result: TGF_LOADED when it
        // exists, TGF_NO_COORDINATES when it does not.
        const bool has_coordinates = std::filesystem::exists(file.string() + ".Coord");
        auto graph = tgf_test::marker_graph();
        ASSERT_EQ(LOADTGFFILE(*graph, file.string(), 1), has_coordinates ? TGF_LOADED : TGF_NO_COORDINATES);
        // Whatever identifiers the file used, slot i holds ID i, and no value is longer than ten
        // characters.
        for (int32_t i = 1; i <= graph->Nb_Vertices; ++i) {
            EXPECT_EQ(graph->Vertices[i].ID, i);
            EXPECT_LE(graph->Vertices[i].Value.size(), 10u);
        }

        // The copy is expected to reload as TGF_LOADED whatever the source had, and to match the
        // first load field by field.
        ASSERT_TRUE(SAVETGFFILE(*graph, path("copy.tgf")));
        auto again = make_graph();
        ASSERT_EQ(LOADTGFFILE(*again, path("copy.tgf"), 1), TGF_LOADED);
        tgf_test::expect_same_graph(*again, *graph);
    }
}

TEST_F(TgfFiles, InvalidFilesAreRefused) {
    const auto files = tgf_files("invalid");
    ASSERT_GE(files.size(), 10u);
    // A refused load must leave marker_graph's two vertices and one arc exactly as a fresh copy
    // has them.
    const auto before = tgf_test::marker_graph();
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        auto graph = tgf_test::marker_graph();
        EXPECT_EQ(LOADTGFFILE(*graph, file.string(), 1), TGF_INVALID);
        tgf_test::expect_same_graph(*graph, *before);
    }
}

// The example the editor's run script starts with.
TEST_F(TgfFiles, TriangleExample) {
    auto graph = make_graph();
    ASSERT_EQ(LOADTGFFILE(*graph, std::string(ORVANE_TEST_DATA) + "/tgf/valid/triangle.tgf", 1), TGF_LOADED);
    EXPECT_EQ(graph->Nb_Vertices, 3);
    EXPECT_EQ(graph->Nb_Arcs, 3);
    EXPECT_EQ(graph->Oriented, 0);
    EXPECT_EQ(graph->Weighted, 1);
    EXPECT_EQ(graph->Vertices[2].Value, "Lyon");
    EXPECT_EQ(graph->Vertices[3].X, 300);
    EXPECT_EQ(graph->Vertices[3].Y, 380);
    EXPECT_EQ(graph->Arcs[3].From, 3);
    EXPECT_EQ(graph->Arcs[3].To, 1);
    EXPECT_EQ(graph->Arcs[3].Weight, 7);
}

}  // namespace
