// Result codes, what a failed load leaves alone, and the two ways of placing the vertices.
#include "tgf_fixture.h"

#include <sys/stat.h>

#include <vector>

#include "core/number.h"
#include "core/random.h"
#include "graphlib/editor_state.h"

using tgf_test::TgfFiles;

namespace {

// Each path must fail with its code under both values of the third argument, and the graph must
// still equal a fresh marker graph afterwards, so no failure may leave a half-loaded graph. The
// folder, the FIFO and /dev/zero must be refused before any read; bad.tgf's arc line has no
// closing ';'.
TEST_F(TgfFiles, FailedLoadsLeaveTheGraphAlone) {
    std::filesystem::create_directory(path("folder.tgf"));
    // Owner-only FIFO; mkfifo returns 0 on success.
    ASSERT_EQ(mkfifo(path("pipe.tgf").c_str(), 0600), 0);
    tgf_test::write_bytes(path("bad.tgf"), "1\r\n2\r\n#\r\n1 2\r\n");
    struct Case {
        std::string file;
        int32_t code;
    };
    const std::vector<Case> cases = {
        {path("missing.tgf"), TGF_CANNOT_OPEN},
        {path("folder.tgf"), TGF_CANNOT_OPEN},
        {path("pipe.tgf"), TGF_CANNOT_OPEN},  // would block for ever if opened and read
        {"/dev/zero", TGF_CANNOT_OPEN},       // would never end
        {path("bad.tgf"), TGF_INVALID},
    };
    // A separate marker graph is the reference, so each case is compared against untouched
    // contents, not against an earlier case's result.
    const auto before = tgf_test::marker_graph();
    for (const Case& c : cases) {
        auto graph = tgf_test::marker_graph();
        EXPECT_EQ(LOADTGFFILE(*graph, c.file, 1), c.code) << c.file;
        EXPECT_EQ(LOADTGFFILE(*graph, c.file, 0), c.code) << c.file;
        tgf_test::expect_same_graph(*graph, *before);
    }
}

TEST_F(TgfFiles, LoadReplacesTheWholeGraph) {
    auto graph = tgf_test::marker_graph();
    ASSERT_EQ(load_text(*graph, "1 a\r\n#\r\n", ";/Coords\r\n0 0\r\n5 6\r\n"), TGF_LOADED);
    EXPECT_EQ(graph->Nb_Vertices, 1);
    EXPECT_EQ(graph->Nb_Arcs, 0);
    EXPECT_EQ(graph->Oriented, 0);
    EXPECT_EQ(graph->Vertices[1].Value, "a");
    EXPECT_EQ(graph->Vertices[2].Value, "");  // unused slots come from the fresh graph too
    EXPECT_EQ(graph->Arcs[1].Weight, 0);
}

// With no coordinates file each slot draws x then y, at 50 + u * (size - 50). Here the spans are
// 300 - 50 = 250 and 200 - 50 = 150, so a draw of 0.5 puts x at 175. Weighted stays 0 for "1 2;"
// and becomes 1 once an arc carries a weight.
TEST_F(TgfFiles, WithoutCoordinatesFilePositionsAreRandomAndFlagsComeFromTheArcs) {
    reset_editor_state();
    Canvas_Width = 300;
    Canvas_Height = 200;
    seed_random(99);
    std::vector<double> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(random_uniform());
    // Reseeding replays the six recorded draws, so the load must use them in exactly this order.
    seed_random(99);
    auto graph = make_graph();
    ASSERT_EQ(load_text(*graph, "1\r\n2\r\n3\r\n#\r\n1 2;\r\n"), TGF_NO_COORDINATES);
    EXPECT_EQ(graph->Oriented, 0);
    EXPECT_EQ(graph->Weighted, 0);
    for (int32_t i = 1; i <= 3; ++i) {
        // x before y, slot after slot; the margin is taken once
        EXPECT_EQ(graph->Vertices[i].X, round_nearest(50 + draws[2 * i - 2] * 250));
        EXPECT_EQ(graph->Vertices[i].Y, round_nearest(50 + draws[2 * i - 1] * 150));
    }
    ASSERT_EQ(load_text(*graph, "1\r\n2\r\n#\r\n1 2 1;\r\n"), TGF_NO_COORDINATES);
    EXPECT_EQ(graph->Weighted, 1);
    // A folder where the coordinates file should be counts as no file.
    std::filesystem::create_directory(path("h.tgf.Coord"));
    tgf_test::write_bytes(path("h.tgf"), "1\r\n#\r\n");
    EXPECT_EQ(LOADTGFFILE(*graph, path("h.tgf"), 1), TGF_NO_COORDINATES);
    // Restores the canvas size so the 300 x 200 set here does not reach other tests.
    reset_editor_state();
}

// After reset the spans are 572 and 434, as the update test below also uses, so a draw near 1 may
// round up to 622 or 484, the upper bounds.
TEST_F(TgfFiles, RandomPositionsStayWithinTheCanvas) {
    reset_editor_state();
    seed_random(7);
    std::string text;
    for (int i = 1; i <= MAX_VERTEX; ++i) text += "v\n";
    auto graph = make_graph();
    ASSERT_EQ(load_text(*graph, text + "#\n"), TGF_NO_COORDINATES);
    for (int32_t i = 1; i <= MAX_VERTEX; ++i) {
        EXPECT_GE(graph->Vertices[i].X, 50);
        EXPECT_LE(graph->Vertices[i].X, 622);
        EXPECT_GE(graph->Vertices[i].Y, 50);
        EXPECT_LE(graph->Vertices[i].Y, 484);
    }
}

struct CoordinatesCase {
    const char* name;
    const char* coordinates;
    int32_t oriented, weighted;
    std::vector<std::pair<int32_t, int32_t>> positions;  // slots 1..3
};

TEST_F(TgfFiles, CoordinatesFile) {
    const std::vector<CoordinatesCase> cases = {
        {"as written", ";/Coords\r\n1 1\r\n10 20\r\n30 40\r\n50 60\r\n", 1, 1, {{10, 20}, {30, 40}, {50, 60}}},
        {"line 2 overrides the arcs' weights", "x\r\n0 0\r\n1 2\r\n3 4\r\n5 6\r\n", 0, 0, {{1, 2}, {3, 4}, {5, 6}}},
        {"halves to even", "\r\n0 1\r\n12.5 13.5\r\n-2.5 -3.5\r\n", 0, 1, {{12, 14}, {-2, -4}, {0, 0}}},
        {"empty file", "", 0, 0, {{0, 0}, {0, 0}, {0, 0}}},
        {"only line 1", ";/Coords", 0, 0, {{0, 0}, {0, 0}, {0, 0}}},
        {"line 2 without blank", "c\r\n11\r\n5 6\r\n", 0, 0, {{5, 6}, {0, 0}, {0, 0}}},
        {"line without blank repeats the last", "c\r\n1 0\r\n5 6\r\n\r\n7\r\n", 1, 0, {{5, 6}, {5, 6}, {5, 6}}},
        {"blank-less line after line 2 repeats the flags", "c\r\n1 7\r\nnone\r\n", 1, 7, {{1, 7}, {0, 0}, {0, 0}}},
        {"lone CR ends lines", "c\r1 1\r10 11\r\r30 31", 1, 1, {{10, 11}, {10, 11}, {30, 31}}},
        {"LF alone ends lines", "c\n0 1\n10 11\n20 21\n", 0, 1, {{10, 11}, {20, 21}, {0, 0}}},
        {"several blanks", "c\r\n1  1\r\n 4 5\r\n6 7 8\r\n", 1, 1, {{0, 4}, {6, 7}, {0, 0}}},
        {"lenient numbers", "c\r\n&B1 1e0\r\n&HFF 2x\r\n", 1, 1, {{255, 2}, {0, 0}, {0, 0}}},
    };
    for (const CoordinatesCase& c : cases) {
        auto graph = make_graph();
        ASSERT_EQ(load_text(*graph, "1\r\n2\r\n3\r\n#\r\n1 2 5;\r\n", c.coordinates), TGF_LOADED) << c.name;
        EXPECT_EQ(graph->Oriented, c.oriented) << c.name;
        EXPECT_EQ(graph->Weighted, c.weighted) << c.name;
        for (int32_t i = 1; i <= 3; ++i) {
            EXPECT_EQ(graph->Vertices[i].X, c.positions[i - 1].first) << c.name << " slot " << i;
            EXPECT_EQ(graph->Vertices[i].Y, c.positions[i - 1].second) << c.name << " slot " << i;
        }
    }
}

// After the flags line up to MAX_VERTEX coordinate lines are accepted, whatever the vertex count,
// and line i sets slot i.
TEST_F(TgfFiles, CoordinateLinesCountUpTo150) {
    std::string coordinates = ";/Coords\r\n0 0\r\n";
    for (int i = 1; i <= MAX_VERTEX; ++i) coordinates += std::to_string(i) + " " + std::to_string(i + 1) + "\r\n";
    auto graph = make_graph();
    // Lines beyond the vertices still set the unused slots.
    ASSERT_EQ(load_text(*graph, "1\r\n#\r\n", coordinates.c_str()), TGF_LOADED);
    EXPECT_EQ(graph->Nb_Vertices, 1);
    EXPECT_EQ(graph->Vertices[150].X, 150);
    EXPECT_EQ(graph->Vertices[150].Y, 151);

    coordinates += "x\r\n";  // a 151st line, even a blank-less one, is a fault
    auto other = tgf_test::marker_graph();
    EXPECT_EQ(load_text(*other, "1\r\n#\r\n", coordinates.c_str()), TGF_INVALID);
    tgf_test::expect_same_graph(*other, *tgf_test::marker_graph());
}

TEST_F(TgfFiles, TextUpdateKeepsPositionsAndFlagsOfThePreviousGraph) {
    reset_editor_state();
    auto graph = make_graph();
    graph->Nb_Vertices = 4;
    graph->Oriented = 1;
    graph->Weighted = 0;
    graph->Vertices[1].X = 100; graph->Vertices[1].Y = 110;
    graph->Vertices[2].X = 0;   graph->Vertices[2].Y = 120;  // one zero: drawn again
    graph->Vertices[3].X = 130; graph->Vertices[3].Y = 0;
    graph->Vertices[4].X = -5;  graph->Vertices[4].Y = 140;  // negative counts as nonzero
    for (int32_t mode : {0, 2, -1}) {
        auto updated = make_graph();
        *updated = *graph;
        seed_random(5);
        ASSERT_EQ(load_text(*updated, "1\r\n2\r\n3\r\n4\r\n5\r\n#\r\n1 2 9;\r\n", ";/Coords\r\n0 1\r\n1 1\r\n", mode),
                  TGF_LOADED);
        EXPECT_EQ(updated->Oriented, 1) << mode;
        EXPECT_EQ(updated->Weighted, 0) << mode;  // even though the text adds a weight
        EXPECT_EQ(updated->Nb_Vertices, 5);
        EXPECT_EQ(updated->Vertices[1].X, 100);
        EXPECT_EQ(updated->Vertices[1].Y, 110);
        EXPECT_EQ(updated->Vertices[4].X, -5);
        // Replays the draws: only slots 2, 3 and 5 use any, in slot order, x before y.
        seed_random(5);
        for (int32_t slot : {2, 3, 5}) {
            EXPECT_EQ(updated->Vertices[slot].X, round_nearest(50 + random_uniform() * 572)) << slot;
            EXPECT_EQ(updated->Vertices[slot].Y, round_nearest(50 + random_uniform() * 434)) << slot;
        }
    }
}

}  // namespace
