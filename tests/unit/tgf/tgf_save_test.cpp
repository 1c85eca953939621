// The writer: exact file contents, its skips, the writer-reader round trip, and saves that fail
// without harming the files they would have replaced.
#include "tgf_fixture.h"

#include <sys/stat.h>

#include <vector>

#include "graphlib/editor_state.h"
#include "support/pair_saves.h"

using tgf_test::read_bytes;
using tgf_test::TgfFiles;
using tgf_test::write_bytes;

namespace {

std::unique_ptr<Graph> graph_with_arcs(int32_t vertices, const std::vector<Arc>& arcs) {
    auto graph = make_graph();
    graph->Nb_Vertices = vertices;
    for (int32_t i = 1; i <= vertices; ++i) graph->Vertices[i] = Vertex{10 * i, -3 * i, i, "", {}};
    graph->Nb_Arcs = static_cast<int32_t>(arcs.size());
    for (size_t i = 0; i < arcs.size(); ++i) graph->Arcs[i + 1] = arcs[i];
    return graph;
}

TEST_F(TgfFiles, WritesBothFilesExactly) {
    // Slot 5 {0,3,4} and slot 6 {3,0,1} have a zero end and are skipped. The repeat check compares
    // with the slot before even when that slot was not written.
    auto graph = graph_with_arcs(3, {{1, 2, 7}, {1, 2, 9}, {2, 3, 0}, {0, 3, 1}, {0, 3, 4}, {3, 0, 1}, {3, 3, -2}});
    graph->Vertices[1].Value = "Paris";
    graph->Vertices[3].Value = "a b;#";
    graph->Oriented = 1;
    graph->Weighted = 1;
    std::string error;
    // On failure error holds the reason, which is printed with the assertion.
    ASSERT_TRUE(SAVETGFFILE(*graph, path("g.tgf"), &error)) << error;
    EXPECT_EQ(read_bytes(path("g.tgf")),
              "1 Paris\r\n2\r\n3 a b;#\r\n#\r\n"
              "1 2 7;\r\n"   // slot 2 repeats slot 1's ends: skipped
              "2 3 0;\r\n"   // weight 0 written: a missing weight would read back as 1
              "3 3 -2;\r\n"  // zero ends skipped, and slot 5 repeats (unwritten) slot 4
              );
    EXPECT_EQ(read_bytes(path("g.tgf.Coord")), ";/Coords\r\n1 1\r\n10 -3\r\n20 -6\r\n30 -9\r\n");
}

// With no vertices the coordinates file still gets its heading and a flags line.
TEST_F(TgfFiles, EmptyGraphWritesOnlyTheSeparatorAndFlags) {
    auto graph = make_graph();
    ASSERT_TRUE(SAVETGFFILE(*graph, path("empty.tgf")));
    EXPECT_EQ(read_bytes(path("empty.tgf")), "#\r\n");
    EXPECT_EQ(read_bytes(path("empty.tgf.Coord")), ";/Coords\r\n0 0\r\n");
}

// Only names ending in the exact, case-sensitive "TempText.tgf" skip the coordinates file.
// "TempText.TGF", a ".bak" suffix and "emptext.tgf" all get one.
TEST_F(TgfFiles, TextViewScratchFileHasNoCoordinatesFile) {
    auto graph = graph_with_arcs(2, {{1, 2, 1}});
    struct Case {
        const char* name;
        bool coordinates;
    };
    const std::vector<Case> cases = {
        {"TempText.tgf", false}, {"myTempText.tgf", false}, {"TempText.TGF", true},
        {"TempText.tgf.bak", true}, {"emptext.tgf", true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SAVETGFFILE(*graph, path(c.name))) << c.name;
        EXPECT_EQ(std::filesystem::exists(path(c.name) + ".Coord"), c.coordinates) << c.name;
    }
}

// Both old files are longer than the new contents; no old bytes may remain after them.
TEST_F(TgfFiles, SavingReplacesBothExistingFiles) {
    write_bytes(path("g.tgf"), std::string(5000, 'x'));
    write_bytes(path("g.tgf.Coord"), std::string(5000, 'y'));
    auto graph = graph_with_arcs(1, {});
    ASSERT_TRUE(SAVETGFFILE(*graph, path("g.tgf")));
    EXPECT_EQ(read_bytes(path("g.tgf")), "1\r\n#\r\n");
    EXPECT_EQ(read_bytes(path("g.tgf.Coord")), ";/Coords\r\n0 0\r\n10 -3\r\n");
}

// Writer then reader gives the graph back, apart from the four things the format cannot carry.
TEST_F(TgfFiles, RoundTripKeepsAllButTheKnownExceptions) {
    // A fixed-seed linear congruential generator makes each round repeatable; the shift drops its
    // weakest low bits.
    uint32_t state = 777;
    auto next = [&state](uint32_t range) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int32_t>((state >> 8) % range);
    };
    for (int round = 0; round < 30; ++round) {
        // Vertex counts run from 0 to MAX_VERTEX inclusive.
        const int32_t vertices = next(MAX_VERTEX + 1);
        auto graph = make_graph();
        graph->Nb_Vertices = vertices;
        graph->Oriented = next(2);
        graph->Weighted = next(2);
        for (int32_t i = 1; i <= vertices; ++i) {
            Vertex& v = graph->Vertices[i];
            v.ID = i;
            v.X = next(2000) - 1000;
            v.Y = next(2000) - 1000;
            for (int32_t n = next(14); n > 0; --n) v.Value += static_cast<char>(next(2) ? 'a' + next(26) : next(256));
            // Line breaks cannot be carried.
            std::replace(v.Value.begin(), v.Value.end(), '\n', '_');
            std::replace(v.Value.begin(), v.Value.end(), '\r', '_');
        }
        // With no vertices next(vertices) would take a modulo by zero, so such rounds get no arcs.
        const int32_t arcs = vertices == 0 ? 0 : next(MAX_ARC + 1);
        for (int32_t a = 1; a <= arcs; ++a) {
            Arc& arc = graph->Arcs[a];
            // About one end in eight is zero, to exercise the writer's zero-end skip.
            arc.From = next(8) == 0 ? 0 : 1 + next(vertices);
            arc.To = next(8) == 0 ? 0 : 1 + next(vertices);
            arc.Weight = next(4) == 0 ? 0 : next(1000) - 300;
            // About one slot in six copies the one before, to exercise the repeat skip.
            if (a > 1 && next(6) == 0) arc = graph->Arcs[a - 1];
        }
        graph->Nb_Arcs = arcs;

        // What the reader should give back: values cut to 10, zero ends and
        // repeats of the slot before dropped, and whatever ADDARCTOGRAPH refuses.
        auto expected = make_graph();
        *expected = *graph;
        expected->Nb_Arcs = 0;
        // The reader keeps at most 10 characters of a value.
        for (int32_t i = 1; i <= vertices; ++i) expected->Vertices[i].Value.resize(std::min<size_t>(expected->Vertices[i].Value.size(), 10));
        for (int32_t a = 1; a <= arcs; ++a) {
            const Arc& arc = graph->Arcs[a];
            // Repeats are judged against the original slot before, even when that slot was itself
            // dropped, as the writer does.
            if (a > 1 && arc.From == graph->Arcs[a - 1].From && arc.To == graph->Arcs[a - 1].To) continue;
            if (arc.From == 0 || arc.To == 0) continue;
            const int32_t saved = expected->Oriented;
            expected->Oriented = 0;  // the reader adds arcs before the flags are read
            ADDARCTOGRAPH(*expected, arc.From, arc.To, arc.Weight);
            expected->Oriented = saved;
        }
        expected->Weighted = graph->Weighted;

        ASSERT_TRUE(SAVETGFFILE(*graph, path("r.tgf")));
        auto loaded = make_graph();
        ASSERT_EQ(LOADTGFFILE(*loaded, path("r.tgf"), 1), TGF_LOADED);
        tgf_test::expect_same_graph(*loaded, *expected);
        // Stops at the first bad round, so its number appears in the report.
        ASSERT_FALSE(HasFailure()) << "round " << round;
    }
}

// The writer turns each CR and each LF into one blank, so CR LF reads back as two. The value is
// then cut to 10 characters: "a  #  1 2;" is exactly ten.
TEST_F(TgfFiles, LineBreakInAValueIsWrittenAsABlank) {
    // Each would otherwise end the vertex line (in the file or in the text view) and add a separator
    // and an arc.
    struct Case {
        const char* name;
        const char* value;
        const char* read_back;
    };
    const Case cases[] = {
        {"line feed", "a\n#\n1 2;", "a # 1 2;"},
        {"lone CR", "a\r#\r1 2;", "a # 1 2;"},
        {"CR LF", "a\r\n#\r\n1 2;", "a  #  1 2;"},
    };
    for (const Case& c : cases) {
        auto graph = graph_with_arcs(2, {});
        graph->Vertices[1].Value = c.value;
        ASSERT_TRUE(SAVETGFFILE(*graph, path("g.tgf")));
        auto loaded = make_graph();
        ASSERT_EQ(LOADTGFFILE(*loaded, path("g.tgf"), 1), TGF_LOADED) << c.name;
        EXPECT_EQ(loaded->Nb_Vertices, 2) << c.name;
        EXPECT_EQ(loaded->Nb_Arcs, 0) << c.name;
        EXPECT_EQ(loaded->Vertices[1].Value, std::string(c.read_back).substr(0, 10)) << c.name;
    }
}

TEST_F(TgfFiles, SavesBothFilesOrNeither) {
    auto graph = graph_with_arcs(2, {{1, 2, 3}});
    graph->Vertices[1].Value = "new";
    const std::string tgf = "1 new\r\n2\r\n#\r\n1 2 3;\r\n";
    const std::string coordinates = ";/Coords\r\n0 0\r\n10 -3\r\n20 -6\r\n";
    // For each case run_cases supplies a target path and whether to save as another user. The
    // lambda returns "saved", or the file reported in failed plus the error, so results can be
    // checked both ways.
    pair_saves::run_cases(folder, tgf, coordinates, [&graph](const std::string& file, bool by_nobody) {
        auto save = [&graph, &file] {
            std::string error;
            std::string failed;
            return SAVETGFFILE(*graph, file, &error, &failed) ? std::string("saved") : failed + ": " + error;
        };
        return by_nobody ? as_nobody(save) : save();
    });
    std::string error;
    // An empty path must fail and give a reason.
    EXPECT_FALSE(SAVETGFFILE(*graph, "", &error));
    EXPECT_FALSE(error.empty());
}

// An existing file keeps its mode 0640. Saving through a symlink writes the target and keeps the
// link, and the .Coord file is made beside the link's name. A new file under umask 022 ends up
// 0644; the old umask is restored afterwards.
TEST_F(TgfFiles, SaveKeepsPermissionsAndWritesThroughLinks) {
    write_bytes(path("kept.tgf"), "#\r\n");
    ASSERT_EQ(chmod(path("kept.tgf").c_str(), 0640), 0);
    std::filesystem::create_directory(path("real"));
    write_bytes(path("real/target.tgf"), "#\r\n");
    std::filesystem::create_symlink("real/target.tgf", path("link.tgf"));

    auto graph = graph_with_arcs(1, {});
    ASSERT_TRUE(SAVETGFFILE(*graph, path("kept.tgf")));
    ASSERT_TRUE(SAVETGFFILE(*graph, path("link.tgf")));
    struct stat info {};
    ASSERT_EQ(stat(path("kept.tgf").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.tgf")));
    EXPECT_EQ(read_bytes(path("real/target.tgf")), "1\r\n#\r\n");
    EXPECT_TRUE(std::filesystem::exists(path("link.tgf.Coord")));

    const mode_t mask = umask(022);
    ASSERT_TRUE(SAVETGFFILE(*graph, path("new.tgf")));
    umask(mask);
    ASSERT_EQ(stat(path("new.tgf").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

}  // namespace
