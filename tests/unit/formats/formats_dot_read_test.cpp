// What the DOT reader makes of files other programs and people write.
#include "formats_fixture.h"
#include "graphlib/editor_state.h"

using formats_test::FormatFiles;

namespace {

// Each case gives DOT text and the expected graph. That graph is the oriented and weighted flags,
// the vertices as value, X and Y in slot order, and the arcs as from-slot, to-slot and weight. The
// refused-arc count and the report message follow when a case has them.
TEST_F(FormatFiles, DotFilesAsGraphvizMeansThem) {
    // With bb 0,0,200,100, b at 10,20 lands at Y 100 - 20 = 80, a's 30.5 becomes X 30 and its
    // trailing ! is ignored, and c's third coordinate is dropped. Without bb the positions span Y
    // 10 to 30, so each Y becomes 40 minus itself. In the weights case, 2.5 becomes 2 and "1e1"
    // becomes 10. The labels "3.5 km", "SS(B)" and <5> are not numbers, so those edges fall back
    // to a numeric weight or else 1.
    const std::vector<formats_test::ReadCase> cases = {
        {"nodes by name in order of appearance, y mirrored within bb",
         "digraph G { bb=\"0,0,200,100\"; b [pos=\"10,20\"]; a [pos=\"30.5,40!\"]; a -> b; c [pos=\"1,2,3\"]; b -> c }",
         {1, 0, {{"b", 10, 80}, {"a", 30, 60}, {"c", 1, 98}}, {{2, 1, 1}, {1, 3, 1}}}},
        {"without bb, the positions' own box",
         "graph { a [pos=\"0,10\"]; b [pos=\"5,30\"]; c [pos=\"-5,20\"]; }",
         {0, 0, {{"a", 0, 30}, {"b", 5, 10}, {"c", -5, 20}}, {}}},
        {"labels as Graphviz draws them, the name where there is none",
         "graph G { node [label=\"\\N\"]; a; b [label=\"x\\\\y\\\"z\"]; c [label=\"\\N-\\G\\l\"]; d [label=<<b>d</b>>];"
         " e [label=\"\"]; f [label=\"\\E\\\\\"]; g [label=\"up\\rdown\\nx\"]; }",
         {0, 0, {{"a", 0, 0}, {"x\\y\"z", 0, 0}, {"c-G\n", 0, 0}, {"<b>d</b>", 0, 0}, {"e", 0, 0}, {"E\\", 0, 0},
                 {"up\ndown\nx", 0, 0}}, {}}},
        {"names alone", "graph { Paris -- Lyon -- Nice }",
         {0, 0, {{"Paris", 0, 0}, {"Lyon", 0, 0}, {"Nice", 0, 0}}, {{1, 2, 1}, {2, 3, 1}}}},
        {"nodes named 1..n keep their numbers, and a name that is its number is no value",
         "graph { 3 [label=\"c\"]; 2 -- 1; 3 -- 1 }",
         {0, 0, {{"", 0, 0}, {"", 0, 0}, {"c", 0, 0}}, {{2, 1, 1}, {3, 1, 1}}}},
        {"other numbers are names, in order of appearance",
         "graph { 0 -- 1; 7 }",
         {0, 0, {{"0", 0, 0}, {"1", 0, 0}, {"7", 0, 0}}, {{1, 2, 1}}}},
        {"values cut to 10 bytes on a character boundary, value_hex preferred",
         "graph { a [label=\"0123456789abc\"]; b [label=\"x\", value_hex=\"61006263\"]; c [label=\"y\", value_hex=\"6g\"];"
         " d [label=\"abcdefghi\xe2\x82\xac\"]; e [value_hex=\"0102030405060708090a0b\"] }",
         {0, 0, {{"0123456789", 0, 0}, {std::string("a\0bc", 4), 0, 0}, {"y", 0, 0}, {"abcdefghi", 0, 0},
                 {"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a", 0, 0}}, {}},
         0, "3 values cut to 10 bytes (whole characters)."},
        {"weights from a numeric label, else a numeric weight, else 1",
         "graph { a -- b [weight=\"2.5\"]; b -- c [label=\"3.5 km\"]; c -- d; d -- a [weight=\"x\", label=9];"
         " a -- c [label=\"SS(B)\", weight=4]; b -- d [label=\" -7 \"]; e -- a [label=<5>]; e -- b [label=\"1e1\"] }",
         {0, 1, {{"a", 0, 0}, {"b", 0, 0}, {"c", 0, 0}, {"d", 0, 0}, {"e", 0, 0}},
          {{1, 2, 2}, {2, 3, 1}, {3, 4, 1}, {4, 1, 9}, {1, 3, 4}, {2, 4, -7}, {5, 1, 1}, {5, 2, 10}}},
         0, "1 weight rounded to a whole number. 3 edge labels are not numbers: not taken as weights."},
        {"the graph's weighted attribute decides",
         "graph { weighted=0; a -- b [weight=7] }",
         {0, 0, {{"a", 0, 0}, {"b", 0, 0}}, {{1, 2, 7}}}},
        {"edge defaults and subgraphs",
         "graph { edge [weight=4]; subgraph s { a -- b } subgraph t { c } a -- c [weight=\"\"] }",
         {0, 1, {{"a", 0, 0}, {"b", 0, 0}, {"c", 0, 0}}, {{1, 2, 4}, {1, 3, 1}}}},
        {"arcs refused as the editor refuses them, each kind counted",
         "digraph { a -> b; a -> b; b -> a; a -> a; a -> a; strict_not -> a }",
         {1, 0, {{"a", 0, 0}, {"b", 0, 0}, {"strict_not", 0, 0}}, {{1, 2, 1}, {1, 1, 1}, {3, 1, 1}}},
         3, "3 arcs refused: 2 repeated, 1 reverse of an arc already there."},
        {"not oriented: the other direction is the same pair",
         "graph { a -- b; b -- a }",
         {0, 0, {{"a", 0, 0}, {"b", 0, 0}}, {{1, 2, 1}}},
         1, "1 arc refused: 1 repeated."},
        {"strict graph merges before we see it",
         "strict graph { a -- b; a -- b }",
         {0, 0, {{"a", 0, 0}, {"b", 0, 0}}, {{1, 2, 1}}}},
    };
    for (const auto& c : cases) expect_read_as(c, "g.dot");
}

// A pos that is no pair of finite numbers counts as missing: that vertex alone goes at random.
TEST_F(FormatFiles, DotPositionsThatAreNotNumbersArePlacedAtRandom) {
    auto graph = make_graph();
    ImportReport report;
    // a's 1e999 is infinite, b's "nan" and d's empty pos are no pair, and e's 1e308 is finite but
    // far beyond int32.
    const std::string text = "graph { bb=\"0,0,100,100\"; a [pos=\"1e999,5\"]; b [pos=\"nan\"]; c [pos=\"20,30\"];"
                             " d [pos=\"\"]; e [pos=\"1e308,1e308\"] }";
    // One vertex without a usable pos is enough for the load to report random positions, while the
    // others keep theirs.
    ASSERT_EQ(load_bytes(*graph, "g.gv", text, report), IMPORT_RANDOM_POSITIONS) << report.Message;
    EXPECT_TRUE(report.Random_Positions);
    EXPECT_EQ(graph->Vertices[3].X, 20);
    // c's Y of 30, mirrored within bb 0 to 100, gives 70.
    EXPECT_EQ(graph->Vertices[3].Y, 70);
    EXPECT_EQ(graph->Vertices[5].X, INT32_MAX);  // finite: clamped as every real coordinate is
    // Slots 1, 2 and 4 hold a, b and d, the three without a usable pos; their random places must
    // stay between 50 and the canvas size.
    for (const int32_t slot : {1, 2, 4}) {
        EXPECT_GE(graph->Vertices[slot].X, 50);
        EXPECT_LE(graph->Vertices[slot].X, Canvas_Width);
        EXPECT_GE(graph->Vertices[slot].Y, 50);
        EXPECT_LE(graph->Vertices[slot].Y, Canvas_Height);
    }
}

}  // namespace
