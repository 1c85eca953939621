// Inputs no editor would write: huge lines, NUL bytes, binary noise, endless coordinate lines.
// Each must load or be refused in bounded time and memory.
#include "tgf_fixture.h"

#include <chrono>
#include <vector>

using tgf_test::TgfFiles;

namespace {

constexpr size_t BIG = 4u << 20;  // 4 MB, far beyond anything the reader keeps of a line

struct HostileCase {
    const char* name;
    std::string tgf;
    int32_t code;
};

TEST_F(TgfFiles, HugeLinesAreReadWithoutKeepingThem) {
    const std::string big(BIG, 'x');
    const std::string digits(BIG, '7');
    const std::vector<HostileCase> cases = {
        {"huge value", "1 " + big + "\r\n#\r\n", TGF_NO_COORDINATES},
        {"huge identifier", big + "\r\n#\r\n", TGF_NO_COORDINATES},
        {"huge comment", "1\r\n2\r\n#\r\n1 2;" + big + "\r\n", TGF_NO_COORDINATES},
        {"huge line without blank", "#\r\n" + big + "\r\n", TGF_NO_COORDINATES},
        {"huge weight", "1\r\n2\r\n#\r\n1 2 " + digits + ";\r\n", TGF_NO_COORDINATES},
        {"huge arc end", "1\r\n2\r\n#\r\n" + digits + " 2;\r\n", TGF_INVALID},
        {"huge run of leading zeros", "1\r\n2\r\n#\r\n1 2 -" + std::string(BIG, '0') + "7;\r\n", TGF_NO_COORDINATES},
        {"huge unfinished weight", "1\r\n2\r\n#\r\n1 2 " + big, TGF_INVALID},
        {"huge vertex line at end of file", big, TGF_INVALID},
    };
    for (const HostileCase& c : cases) {
        auto graph = make_graph();
        EXPECT_EQ(load_text(*graph, c.tgf), c.code) << c.name;
    }
    auto graph = make_graph();
    ASSERT_EQ(load_text(*graph, cases[0].tgf), TGF_NO_COORDINATES);
    EXPECT_EQ(graph->Vertices[1].Value, "xxxxxxxxxx");
    ASSERT_EQ(load_text(*graph, cases[4].tgf), TGF_NO_COORDINATES);
    EXPECT_EQ(graph->Arcs[1].Weight, INT32_MAX);  // saturated, never undefined
    ASSERT_EQ(load_text(*graph, cases[6].tgf), TGF_NO_COORDINATES);
    EXPECT_EQ(graph->Arcs[1].Weight, -7);
}

TEST_F(TgfFiles, NulBytesAreOrdinaryCharacters) {
    auto graph = make_graph();
    static const char bytes[] = "1 a\0b\r\n\0\0\r\n#\r\n1 2;\0\r\n";
    const std::string text(bytes, sizeof bytes - 1);
    ASSERT_EQ(load_text(*graph, text), TGF_NO_COORDINATES);
    EXPECT_EQ(graph->Nb_Vertices, 2);
    EXPECT_EQ(graph->Vertices[1].Value, std::string("a\0b", 3));
    EXPECT_EQ(graph->Nb_Arcs, 1);
}

TEST_F(TgfFiles, CoordinatesFileHugeOrEndless) {
    std::string many = ";/Coords\r\n0 0\r\n";
    for (int i = 0; i < 200000; ++i) many += "1 1\r\n";
    const std::string long_flags = "c\r\n1 " + std::string(BIG, ' ') + "1\r\n" + std::string(BIG, '5') + " 6\r\n";
    auto graph = make_graph();
    EXPECT_EQ(load_text(*graph, "1\r\n#\r\n", many.c_str()), TGF_INVALID);
    ASSERT_EQ(load_text(*graph, "1\r\n#\r\n", long_flags.c_str()), TGF_LOADED);
    EXPECT_EQ(graph->Oriented, 1);
    EXPECT_EQ(graph->Weighted, 1);  // leading blanks are not what a bounded prefix keeps
    EXPECT_EQ(graph->Vertices[1].X, INT32_MAX);
    EXPECT_EQ(graph->Vertices[1].Y, 6);
}

// Millions of arc lines that can add nothing cost a check each, not a matrix rebuild each.
TEST_F(TgfFiles, ManyRepeatedArcLinesLoadQuickly) {
    std::string text;
    for (int i = 1; i <= MAX_VERTEX; ++i) text += "v\n";
    text += "#\n";
    for (int i = 1; i < MAX_VERTEX; ++i) text += std::to_string(i) + " " + std::to_string(i + 1) + ";\n";
    for (int i = 3; i <= 60; ++i) text += "1 " + std::to_string(i) + ";\n";  // fills the arc table
    for (int i = 0; i < 1000000; ++i) text += i % 2 ? "1 2;\n" : "150 3 9;\n";
    auto graph = make_graph();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(load_text(*graph, text), TGF_NO_COORDINATES);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(graph->Nb_Arcs, MAX_ARC);
    EXPECT_LT(seconds, 20.0);  // a rebuild per line takes minutes under the sanitizers
}

TEST_F(TgfFiles, BinaryNoiseNeverCrashes) {
    uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int round = 0; round < 40; ++round) {
        std::string noise(1 + (round * 7919) % 200000, '\0');
        for (char& c : noise) {
            state ^= state << 13; state ^= state >> 7; state ^= state << 17;
            c = static_cast<char>(state);
        }
        // Half the rounds start with a separator, so the arc reader sees the noise too.
        if (round % 2) noise = "1\n2\n3\n#\n" + noise;
        auto graph = make_graph();
        const int32_t code = load_text(*graph, noise, noise.c_str() + noise.size() / 2);
        EXPECT_TRUE(code == TGF_INVALID || code == TGF_LOADED) << round;
        EXPECT_LE(graph->Nb_Vertices, MAX_VERTEX);
        EXPECT_LE(graph->Nb_Arcs, MAX_ARC);
    }
}

}  // namespace
