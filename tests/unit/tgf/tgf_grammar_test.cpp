// The TGF reader's grammar: vertex lines, arc lines and the result of each kind of line.
#include "tgf_fixture.h"

#include <vector>

using tgf_test::TgfFiles;

namespace {

// One vertex line and the value it should leave in its slot.
struct VertexCase {
    const char* name;
    std::string line;
    const char* value;
};

TEST_F(TgfFiles, VertexLinesTakeSlotsInOrderWithTheirValues) {
    const std::vector<VertexCase> cases = {
        {"identifier and value", "7 Paris", "Paris"},
        {"identifier only", "9", ""},
        {"everything after the first blank", "x y z", "y z"},
        {"a leading blank is the identifier", " abc", ""},
        {"leading blank, then a value", " abc def", "def"},
        {"hash and semicolon inside a value", "5 a#b;c", "a#b;c"},
        {"value of exactly ten", "1 0123456789", "0123456789"},
        {"value cut to ten", "1 abcdefghijkl", "abcdefghij"},
        {"blank then nothing", "3 ", ""},
        {"lone CR inside a value stays", "1 a\rb", "a\rb"},
        {"CR before CR LF: one CR stays", "1 ab\r", "ab\r"},
    };
    // All the lines go into one file, so case i lands in slot i and gets ID i whatever its own
    // identifier is ("7 Paris" becomes ID 1). Only the final CR LF of a line is removed, so "1
    // ab\r" keeps one CR.
    std::string text;
    for (const VertexCase& c : cases) text += c.line + "\r\n";
    text += "#\r\n";
    auto graph = make_graph();
    // The coordinates text is given only so that the load returns TGF_LOADED.
    ASSERT_EQ(load_text(*graph, text, ";/Coords\r\n0 0\r\n"), TGF_LOADED);
    ASSERT_EQ(graph->Nb_Vertices, static_cast<int32_t>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        const Vertex& v = graph->Vertices[i + 1];
        EXPECT_EQ(v.ID, static_cast<int32_t>(i + 1)) << cases[i].name;
        EXPECT_EQ(v.Value, cases[i].value) << cases[i].name;
    }
}

// An arc section read after four vertex lines, with the result code, the arcs and the Weighted
// flag it should leave.
struct ArcCase {
    const char* name;
    std::string lines;  // the arc section after "#\r\n", four vertices loaded
    int32_t code;
    std::vector<Arc> arcs;
    int32_t weighted;  // as the arc lines leave it (no coordinates file)
};

TEST_F(TgfFiles, ArcLines) {
    // An end of 0, 151 or a non-number makes the whole file invalid, while an end from 5 to 150
    // drops only that arc. Weights round half to even: 2.5 gives 2 and 3.5x gives 4. "&H1 2.6"
    // reads as 1 to 3. Text after a weight's ";" is skipped unless it holds a blank, in which case
    // it is read as a new arc.
    const std::vector<ArcCase> cases = {
        {"unweighted", "1 2;\r\n", TGF_NO_COORDINATES, {{1, 2, 1}}, 0},
        {"weighted", "1 2 7;\r\n", TGF_NO_COORDINATES, {{1, 2, 7}}, 1},
        {"weight 1 still marks weighted", "1 2 1;\r\n", TGF_NO_COORDINATES, {{1, 2, 1}}, 1},
        {"comment after semicolon", "1 2; any comment\r\n", TGF_NO_COORDINATES, {{1, 2, 1}}, 0},
        {"two arcs on one line", "1 2 7;3 4;\r\n", TGF_NO_COORDINATES, {{1, 2, 7}, {3, 4, 1}}, 1},
        {"no semicolon", "1 2\r\n", TGF_INVALID, {}, 0},
        {"no semicolon after weight", "1 2 7\r\n", TGF_INVALID, {}, 0},
        {"two blanks", "1  2;\r\n", TGF_INVALID, {}, 0},
        {"end zero", "0 2;\r\n", TGF_INVALID, {}, 0},
        {"end 151", "151 2;\r\n", TGF_INVALID, {}, 0},
        {"end not a number", "a 2;\r\n", TGF_INVALID, {}, 0},
        {"second end 151", "1 151;\r\n", TGF_INVALID, {}, 0},
        {"end beyond the vertices is dropped", "1 9;\r\n", TGF_NO_COORDINATES, {}, 0},
        {"reverse duplicate is dropped", "1 2;\r\n2 1;\r\n", TGF_NO_COORDINATES, {{1, 2, 1}}, 0},
        {"loop kept once", "3 3;\r\n3 3 5;\r\n", TGF_NO_COORDINATES, {{3, 3, 1}}, 1},
        {"line without blank ignored", "12\r\n1 2;\r\n", TGF_NO_COORDINATES, {{1, 2, 1}}, 0},
        {"empty lines ignored", "\r\n\n1 2;\r\n\r\n", TGF_NO_COORDINATES, {{1, 2, 1}}, 0},
        {"hash means nothing here", "#\r\n1 2;\r\n", TGF_NO_COORDINATES, {{1, 2, 1}}, 0},
        {"last arc without line end", "1 2;\r\n3 4;", TGF_NO_COORDINATES, {{1, 2, 1}, {3, 4, 1}}, 0},
        {"weighted arc at end of file", "1 2 7;", TGF_NO_COORDINATES, {{1, 2, 7}}, 1},
        {"end of file in first field", "1 2;\r\n12", TGF_INVALID, {}, 0},
        {"end of file in second field", "1 2", TGF_INVALID, {}, 0},
        {"end of file in weight", "1 2 7", TGF_INVALID, {}, 0},
        {"weight read leniently, halves to even", "1 2 2.5;\r\n3 4 3.5x;\r\n", TGF_NO_COORDINATES,
         {{1, 2, 2}, {3, 4, 4}}, 1},
        {"weight 0 kept", "1 2 0;\r\n", TGF_NO_COORDINATES, {{1, 2, 0}}, 1},
        {"empty weight reads 0", "1 2 ;\r\n", TGF_NO_COORDINATES, {{1, 2, 0}}, 1},
        {"ends read leniently", "&H1 2.6;\r\n", TGF_NO_COORDINATES, {{1, 3, 1}}, 0},
        {"text after weight without blank", "1 2 7;junk\r\n", TGF_NO_COORDINATES, {{1, 2, 7}}, 1},
        {"text after weight with blank starts an arc", "1 2 7;3 x\r\n", TGF_INVALID, {}, 0},
        {"fault after good arcs", "1 2;\r\n2 3;\r\n3 1 4\r\n", TGF_INVALID, {}, 0},
    };
    for (const ArcCase& c : cases) {
        auto graph = make_graph();
        const int32_t code = load_text(*graph, "1\r\n2\r\n3\r\n4\r\n#\r\n" + c.lines);
        EXPECT_EQ(code, c.code) << c.name;
        // On TGF_INVALID the fresh graph still has no vertices, so none of the four vertex lines
        // was kept.
        if (c.code == TGF_INVALID) {
            EXPECT_EQ(graph->Nb_Vertices, 0) << c.name;
            continue;
        }
        EXPECT_EQ(graph->Weighted, c.weighted) << c.name;
        ASSERT_EQ(graph->Nb_Arcs, static_cast<int32_t>(c.arcs.size())) << c.name;
        for (size_t i = 0; i < c.arcs.size(); ++i) {
            const Arc& arc = graph->Arcs[i + 1];
            EXPECT_EQ(arc.From, c.arcs[i].From) << c.name;
            EXPECT_EQ(arc.To, c.arcs[i].To) << c.name;
            EXPECT_EQ(arc.Weight, c.arcs[i].Weight) << c.name;
        }
    }
}

// Text after "#" on the separator line is read as the first arc line.
TEST_F(TgfFiles, SeparatorLineIsReadAsTheFirstArcLine) {
    auto graph = make_graph();
    ASSERT_EQ(load_text(*graph, "1\r\n2\r\n#1 2;\r\n"), TGF_NO_COORDINATES);
    ASSERT_EQ(graph->Nb_Arcs, 1);
    EXPECT_EQ(graph->Arcs[1].From, 1);
    EXPECT_EQ(graph->Arcs[1].To, 2);
}

// 150 vertex lines load, and an arc to vertex 150 is valid; a 151st vertex line refuses the whole
// file.
TEST_F(TgfFiles, VertexCountLimits) {
    std::string lines;
    for (int i = 1; i <= MAX_VERTEX; ++i) lines += std::to_string(i) + "\r\n";
    auto graph = make_graph();
    EXPECT_EQ(load_text(*graph, lines + "#\r\n1 150;\r\n"), TGF_NO_COORDINATES);
    EXPECT_EQ(graph->Nb_Vertices, 150);
    EXPECT_EQ(graph->Nb_Arcs, 1);
    auto other = make_graph();
    EXPECT_EQ(load_text(*other, lines + "151\r\n#\r\n"), TGF_INVALID);
    EXPECT_EQ(other->Nb_Vertices, 0);
}

TEST_F(TgfFiles, ArcsBeyondCapacityAreDroppedSilently) {
    std::string text;
    for (int i = 1; i <= 30; ++i) text += std::to_string(i) + "\n";
    text += "#\n";
    int written = 0;
    for (int i = 1; i <= 30; ++i)
        for (int j = i + 1; j <= 30; ++j, ++written) text += std::to_string(i) + " " + std::to_string(j) + ";\n";
    ASSERT_GT(written, MAX_ARC);
    auto graph = make_graph();
    EXPECT_EQ(load_text(*graph, text), TGF_NO_COORDINATES);
    EXPECT_EQ(graph->Nb_Arcs, MAX_ARC);
}

TEST_F(TgfFiles, VertexLineAtEndOfFileIsAFault) {
    // The same graph is reloaded in each step. A separator alone gives an empty graph, while
    // vertex lines without a separator, and an empty file, are refused.
    auto graph = make_graph();
    EXPECT_EQ(load_text(*graph, "#\r\n"), TGF_NO_COORDINATES);  // only the separator: empty graph
    EXPECT_EQ(load_text(*graph, "1 a\r\n2 b"), TGF_INVALID);
    EXPECT_EQ(load_text(*graph, "1\r\n2\r\n"), TGF_INVALID);  // good vertex lines, no separator
    EXPECT_EQ(load_text(*graph, ""), TGF_INVALID);
}

// The loaded graph is exactly what ADDARCTOGRAPH makes of the arc lines in file order, derived
// Adjacent matrix included, however many lines repeat or overflow.
TEST_F(TgfFiles, LoadEqualsAddingTheArcsInFileOrder) {
    // A fixed seed gives the same 20 graphs on every run. The shift drops the low bits, which
    // repeat quickly in this kind of generator.
    uint32_t state = 12345;
    auto next = [&state](uint32_t range) {
        state = state * 1103515245u + 12345u;
        return static_cast<int32_t>((state >> 8) % range);
    };
    for (int round = 0; round < 20; ++round) {
        const int32_t vertices = 1 + next(40);
        auto expected = make_graph();
        expected->Nb_Vertices = vertices;
        std::string text;
        for (int32_t i = 1; i <= vertices; ++i) {
            expected->Vertices[i].ID = i;
            text += std::to_string(i) + "\n";
        }
        text += "#\n";
        const int32_t lines = next(600);
        for (int32_t l = 0; l < lines; ++l) {
            // Ends reach up to three past the vertex count, and up to 599 lines can repeat arcs or
            // make loops, so the expected graph goes through the same dropping and capacity rules.
            const int32_t from = 1 + next(vertices + 3);
            const int32_t to = 1 + next(vertices + 3);
            const int32_t weight = next(4);
            text += std::to_string(from) + " " + std::to_string(to) + " " + std::to_string(weight) + ";\n";
            ADDARCTOGRAPH(*expected, from, to, weight);
        }
        auto graph = make_graph();
        ASSERT_EQ(load_text(*graph, text, ";/Coords\n0 1\n", 1), TGF_LOADED);
        expected->Weighted = 1;  // from the coordinates file
        tgf_test::expect_same_graph(*graph, *expected);
        // expect_same_graph does not compare Adjacent, so the matrix is checked here cell by cell.
        for (int32_t i = 1; i <= vertices; ++i)
            for (int32_t j = 1; j <= vertices; ++j)
                ASSERT_EQ(graph->Adjacent[i][j], expected->Adjacent[i][j]) << "round " << round;
    }
}

}  // namespace

// A text that cannot be read tells its first faulty line, counted as the text view shows lines (LF
// and CR LF both end one), or that no line starts with "#".
TEST_F(TgfFiles, TheFirstFaultyLineIsNamed) {
    std::string many;
    // 151 vertex lines, one more than the limit.
    for (int i = 1; i <= MAX_VERTEX + 1; ++i) many += std::to_string(i) + "\n";
    const struct {
        const char* name;
        std::string text;
        int32_t line;
        bool no_separator;
    } cases[] = {
        {"an arc to no vertex", "1\n2\n#\n1 2;\n1 x;\n", 5, false},
        {"CR LF lines", "1\r\n2\r\n#\r\n1 2;\r\n2 0;\r\n", 5, false},
        {"a weight without its ';'", "1\n2\n#\n\n1 2 3\n", 5, false},
        {"the rest of a line after a weight's ';'", "1\n2\n#\n1 2 1;2 x;\n", 4, false},
        {"the separator line's own arc", "1\n2\n#1 0;\n", 3, false},
        {"a vertex line at the end of the text", "1 a\n2 b", 2, false},
        {"the 151st vertex line", many + "#\n", MAX_VERTEX + 1, false},
        {"no separator", "1\n2\n", 3, true},
        {"nothing at all", "", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tgf_test::write_bytes(path("fault.tgf"), c.text);
        auto graph = make_graph();
        // The optional fourth argument receives the faulty line and whether the separator was
        // missing.
        TgfFault fault;
        EXPECT_EQ(LOADTGFFILE(*graph, path("fault.tgf"), 1, &fault), TGF_INVALID);
        EXPECT_EQ(fault.Line, c.line);
        EXPECT_EQ(fault.No_Separator, c.no_separator);
    }
}
