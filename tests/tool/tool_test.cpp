// orvane-tool as a script sees it: every command on a few of our graph files.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/pair_saves.h"
#include "tool_runner.h"

namespace {

// Graph files under the data folder the build passes in as ORVANE_TEST_DATA, in valid and invalid
// subfolders.
const std::string DATA = std::string(ORVANE_TEST_DATA) + "/tgf/";

// A JSON checker just strict enough to tell a valid document from an invalid one.
struct JsonChecker {
    // The text is held by reference, so a checker must not outlive it; i is the read position,
    // which each method advances past what it accepts.
    const std::string& s;
    size_t i = 0;
    // Only space and newline count as blanks; a tab or carriage return between tokens makes the
    // check fail.
    void blanks() { while (i < s.size() && (s[i] == ' ' || s[i] == '\n')) ++i; }
    // Succeeds, moving past the word, only when the text at i matches it entirely; it serves true
    // and false, and null is not accepted.
    bool literal(const char* word) {
        const std::string w = word;
        if (s.compare(i, w.size(), w) != 0) return false;
        i += w.size();
        return true;
    }
    bool string() {
        if (s[i] != '"') return false;
        for (++i; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c == '"') { ++i; return true; }
            if (c < 0x20 || c >= 0x7f) return false;  // we write pure ASCII
            if (c != '\\') continue;
            ++i;
            if (i < s.size() && std::string("\"\\/bfnrt").find(s[i]) != std::string::npos) continue;
            if (s[i] != 'u' || i + 4 >= s.size()) return false;
            for (int k = 1; k <= 4; ++k) if (!std::isxdigit(static_cast<unsigned char>(s[i + k]))) return false;
            i += 4;
        }
        // The text ended before any closing quote.
        return false;
    }
    // An optional minus and digits only, no fraction or exponent; valid when at least one
    // character was read and the last one is a digit, so -4 passes while a lone - or nothing
    // fails.
    bool number() {
        const size_t start = i;
        if (s[i] == '-') ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        return i > start && std::isdigit(static_cast<unsigned char>(s[i - 1]));
    }
    // Chooses by the first non-blank character; anything that is not an object, array, string or
    // literal is tried as a number.
    bool value() {
        blanks();
        if (i >= s.size()) return false;
        if (s[i] == '{') return sequence('}', true);
        if (s[i] == '[') return sequence(']', false);
        if (s[i] == '"') return string();
        if (s[i] == 't') return literal("true");
        if (s[i] == 'f') return literal("false");
        return number();
    }
    // Called with i on the opening bracket. An empty object or array is accepted at once;
    // otherwise each element is a value, in an object preceded by a string and a colon, and
    // elements are separated by commas. A comma just before the close fails, since the close
    // bracket is then read as a value.
    bool sequence(char close, bool object) {
        ++i;
        blanks();
        if (i < s.size() && s[i] == close) { ++i; return true; }
        for (;;) {
            blanks();
            if (object) {
                if (i >= s.size() || !string()) return false;
                blanks();
                if (i >= s.size() || s[i++] != ':') return false;
            }
            if (!value()) return false;
            blanks();
            if (i >= s.size()) return false;
            if (s[i] == close) { ++i; return true; }
            if (s[i++] != ',') return false;
        }
    }
};

// The output must be one object: { as its very first character, and the object ending exactly
// before a single final newline. For "{}\n" the checker stops at i = 2, which is size − 1; a
// second newline or any trailing text fails.
bool is_one_json_object(const std::string& text) {
    if (text.empty() || text.back() != '\n' || text[0] != '{') return false;
    JsonChecker checker{text};
    return checker.value() && checker.i == text.size() - 1;
}

// Every run in this suite also checks the output contract, without each test saying so.
class Tool : public ToolFolder {
protected:
    // Runs orvane-tool; whatever happens, standard output holds one JSON object or nothing.
    ToolRun run(const std::vector<std::string>& args) {
        // Calls the base run by name, since this one hides it.
        ToolRun result = ToolFolder::run(args);
        if (!result.out.empty()) {
            EXPECT_TRUE(is_one_json_object(result.out)) << result.out;
        }
        // Status 2 is an error, whose message goes to standard error only.
        if (result.status == 2) {
            EXPECT_TRUE(result.out.empty()) << result.out;
        }
        return result;
    }
};

// The coordinates file the tool writes for triangle.tgf, CRLF line ends included; its last three
// lines are the positions in TRIANGLE_JSON.
const std::string TRIANGLE_COORDINATES = ";/Coords\r\n0 1\r\n120 90\r\n480 140\r\n300 380\r\n";

// triangle.tgf as the tool prints it: undirected and weighted, vertices Paris, Lyon and Nice at
// the positions above, arcs of weights 2, 3 and 7.
const std::string TRIANGLE_JSON =
    R"({"oriented": 0, "weighted": 1, "vertices": [{"slot": 1, "id": 1, "x": 120, "y": 90, "value": "Paris"}, )"
    R"({"slot": 2, "id": 2, "x": 480, "y": 140, "value": "Lyon"}, {"slot": 3, "id": 3, "x": 300, "y": 380, "value": "Nice"}], )"
    R"("arcs": [{"from": 1, "to": 2, "weight": 2}, {"from": 2, "to": 3, "weight": 3}, {"from": 3, "to": 1, "weight": 7}]})";

TEST_F(Tool, LoadPrintsTheCodeAndTheGraph) {
    ToolRun r = run({"load", DATA + "valid/triangle.tgf"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "{\"code\": 1, \"graph\": " + TRIANGLE_JSON + "}\n");
    EXPECT_EQ(r.err, "");

    // A refused file gives status 1, not 2: the output still holds code 0 and an empty graph, so a
    // script gets JSON for it.
    r = run({"load", DATA + "invalid/two_blanks.tgf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, R"({"code": 0, "graph": {"oriented": 0, "weighted": 0, "vertices": [], "arcs": []}})" "\n");

    // A code other than 1, here 5, still gives status 0; only the prefix is checked.
    r = run({"load", DATA + "valid/separator_only.tgf"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, 11), "{\"code\": 5,");
}

TEST_F(Tool, ValuesAreEscapedByteByByte) {
    const ToolRun r = run({"load", DATA + "valid/eight_bit_values.tgf"});
    ASSERT_EQ(r.status, 0);
    for (const char* escaped : {R"("caf\u00e9")", R"("a\u0000b")", R"("tab\u0009here")", R"("\"q\" \\x")",
                                R"("\u0001\u007f\u00ff")"})
        EXPECT_NE(r.out.find(escaped), std::string::npos) << escaped;
}

// Global options may come before or after the command: the same seed and canvas give the same
// output either way, and another seed gives another.
TEST_F(Tool, SeedAndCanvasMakeRandomPositionsRepeatable) {
    const std::string file = DATA + "valid/hex_and_reals.tgf";
    const ToolRun first = run({"--seed", "42", "--canvas", "120x80", "load", file});
    const ToolRun second = run({"load", file, "--canvas", "120x80", "--seed", "42"});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out, run({"--seed", "43", "--canvas", "120x80", "load", file}).out);
    // Every x must lie from 50 to 120 and every y from 50 to 80, the canvas size being the upper
    // bound, and each key must occur exactly three times, once per vertex.
    for (const auto& [key, high] : {std::pair<std::string, int>{"\"x\": ", 120}, {"\"y\": ", 80}}) {
        int found = 0;
        // Finds each occurrence of the key and reads the number right after it with atoi.
        for (size_t at = first.out.find(key); at != std::string::npos; at = first.out.find(key, at + 1), ++found) {
            const int value = std::atoi(first.out.c_str() + at + key.size());
            EXPECT_GE(value, 50) << key;
            EXPECT_LE(value, high) << key;
        }
        EXPECT_EQ(found, 3) << key;
    }
}

// The text gives the vertices, values and arcs; positions and the oriented and weighted flags come
// from triangle.tgf, so vertex 1 keeps (120, 90). Vertex 3 has no value in the text and ends with
// an empty one.
TEST_F(Tool, UpdateKeepsPositionsAndFlags) {
    const std::string text = write("TempText.tgf", "1 A\r\n2 B\r\n3\r\n#\r\n1 3 9;\r\n");
    const ToolRun r = run({"--seed", "1", "update", text, DATA + "valid/triangle.tgf"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, R"({"code": 1, "graph": {"oriented": 0, "weighted": 1, "vertices": [)"
                     R"({"slot": 1, "id": 1, "x": 120, "y": 90, "value": "A"}, {"slot": 2, "id": 2, "x": 480, "y": 140, "value": "B"}, )"
                     R"({"slot": 3, "id": 3, "x": 300, "y": 380, "value": ""}], "arcs": [{"from": 1, "to": 3, "weight": 9}]}})" "\n");

    // The arc line lacks its semicolon, so the text is refused with status 1, code 0 and the old
    // graph unchanged.
    const std::string bad = write("bad.tgf", "1\r\n#\r\n1 1\r\n");
    const ToolRun refused = run({"update", bad, DATA + "valid/triangle.tgf"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "{\"code\": 0, \"graph\": " + TRIANGLE_JSON + "}\n");

    // A missing text file or an unusable old graph is an error, status 2, not a refusal.
    EXPECT_EQ(run({"update", folder + "/missing.tgf", DATA + "valid/triangle.tgf"}).status, 2);
    EXPECT_EQ(run({"update", text, DATA + "invalid/empty.tgf"}).status, 2);
}

// save loads the graph and writes it and its coordinates under the new name; for triangle.tgf the
// copy is byte for byte the same.
TEST_F(Tool, SaveWritesBothFilesOrReportsWhy) {
    const std::string out = folder + "/copy.tgf";
    ToolRun r = run({"save", DATA + "valid/triangle.tgf", out});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "{\"code\": 1}\n");
    EXPECT_EQ(read_file(out), read_file(DATA + "valid/triangle.tgf"));
    EXPECT_EQ(read_file(out + ".Coord"), TRIANGLE_COORDINATES);

    // A refused file is not saved over anything.
    r = run({"save", DATA + "invalid/no_separator.tgf", out});
    // The copy from the first save is still there, unchanged, after the refusal.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "{\"code\": 0}\n");
    EXPECT_EQ(read_file(out), read_file(DATA + "valid/triangle.tgf"));
}

// The library's saves of a graph and its coordinates file, run through the tool: both files or
// neither, the error naming the file that failed.
TEST_F(Tool, SaveWritesBothFilesOrNeither) {
    // The tool and its input copied into the test's own folder, which nobody can reach wherever the
    // checkout sits (a folder only root may enter, as /root is).
    const std::string in = folder + "/triangle.tgf";
    // The cases run this copy through the shell, each with the output path it gives.
    const std::string tool_copy = folder + "/orvane-tool";
    std::filesystem::copy_file(DATA + "valid/triangle.tgf", in);
    std::filesystem::copy_file(DATA + "valid/triangle.tgf.Coord", in + ".Coord");
    std::filesystem::copy_file(ORVANE_TOOL, tool_copy);
    // Each case gives an output path and whether to run as another user, prefixed then by
    // AS_NOBODY_COMMAND; the callback reduces the run to saved, to the rest of the refusal line
    // after its prefix, or to the status and error text for anything else.
    pair_saves::run_cases(folder, read_file(in), TRIANGLE_COORDINATES, [this, &in, &tool_copy](const std::string& out, bool by_nobody) {
        const std::string tool = shell_quoted(tool_copy) + " save " + shell_quoted(in) + " " + shell_quoted(out);
        const ToolRun r = run_command(folder, (by_nobody ? AS_NOBODY_COMMAND : "") + tool);
        const std::string refusal = "orvane-tool: cannot save ";
        if (r.status == 0) return std::string("saved");
        // A status 2 whose error starts with the refusal prefix and ends in a newline yields just
        // the file it names, without that newline.
        if (r.status == 2 && r.err.rfind(refusal, 0) == 0 && r.err.back() == '\n')
            return r.err.substr(refusal.size(), r.err.size() - refusal.size() - 1);
        return "status " + std::to_string(r.status) + ": " + r.err;
    });
}

// convert's JSON: the counts, then every change the import made, counted, and said as Import says it.
std::string convert_json(int vertices, int arcs, const std::string& changes, bool random, const std::string& notes) {
    return "{\"vertices\": " + std::to_string(vertices) + ", \"arcs\": " + std::to_string(arcs) + ", " + changes +
           ", \"positions_fitted\": false, \"random_positions\": " + (random ? "true" : "false") + ", \"notes\": \"" + notes +
           "\"}\n";
}

// All ten change counters at zero, in the order convert prints them.
const std::string NO_CHANGES =
    R"("refused_arcs": 0, "repeated_arcs": 0, "reverse_arcs": 0, "arcs_without_vertex": 0, "values_cut": 0, )"
    R"("weights_rounded": 0, "labels_ignored": 0, "hyperedges_dropped": 0, "nested_nodes_dropped": 0, "nested_edges_dropped": 0)";

// Through every format and back: the same TGF file, positions and flags included.
TEST_F(Tool, ConvertGoesThroughEveryFormatAndBack) {
    const std::string triangle = DATA + "valid/triangle.tgf";
    const std::string counts = convert_json(3, 3, NO_CHANGES, false, "");
    // TGF to DOT to GraphML to DOT to TGF, each step reading the previous one's output; the
    // mixed-case .GraphML and the .gv name choose formats too.
    const std::vector<std::pair<std::string, std::string>> steps = {
        {triangle, "a.dot"}, {"a.dot", "b.GraphML"}, {"b.GraphML", "c.gv"}, {"c.gv", "d.tgf"}};
    for (const auto& [in, out] : steps) {
        // Only the first step reads from the data folder.
        const ToolRun r = run({"convert", in == triangle ? in : folder + "/" + in, folder + "/" + out});
        EXPECT_EQ(r.status, 0) << in << " " << r.err;
        EXPECT_EQ(r.out, counts) << in;
    }
    // The round trip ends byte for byte where it began, coordinates included.
    EXPECT_EQ(read_file(folder + "/d.tgf"), read_file(triangle));
    EXPECT_EQ(read_file(folder + "/d.tgf.Coord"), read_file(triangle + ".Coord"));
}

// Nothing is dropped or changed without a count: each kind in the JSON and in its sentence.
TEST_F(Tool, ConvertCountsWhatTheGraphDoesNotHoldAsTheFileGaveIt) {
    // a -> b is kept; b -> a counts as the reverse of it and the second a -> b as a repeat, both
    // refused. SS(B) is no number, so its arc keeps weight 1, and 2.5 is rounded. The last name is
    // nine letters and one three-byte character, 12 bytes, cut to the nine letters rather than
    // half a character: 4 vertices and 4 arcs remain.
    const std::string dot = write("loose.dot", "digraph { a -> b; b -> a; a -> b [weight=2]; c -> a [label=\"SS(B)\"];"
                                               " c -> b [label=\"2.5\"]; abcdefghi\xe2\x82\xac -> c }");
    // The DOT text gives no positions, so they are random; the seed keeps the run repeatable.
    ToolRun r = run({"--seed", "3", "convert", dot, folder + "/loose.tgf"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, convert_json(4, 4,
                                  R"("refused_arcs": 2, "repeated_arcs": 1, "reverse_arcs": 1, "arcs_without_vertex": 0, )"
                                  R"("values_cut": 1, "weights_rounded": 1, "labels_ignored": 1, "hyperedges_dropped": 0, )"
                                  R"("nested_nodes_dropped": 0, "nested_edges_dropped": 0)",
                                  true,
                                  "2 arcs refused: 1 repeated, 1 reverse of an arc already there. 1 value cut to 10 bytes "
                                  "(whole characters). 1 weight rounded to a whole number. 1 edge label is not a number: not "
                                  "taken as a weight. Vertices without a position were placed at random."));
    // The label that is no weight leaves an arc of weight 1, written as such.
    EXPECT_NE(read_file(folder + "/loose.tgf").find("3 1 1;"), std::string::npos) << read_file(folder + "/loose.tgf");
    // Vertex 4 is written with its value cut.
    EXPECT_NE(read_file(folder + "/loose.tgf").find("4 abcdefghi\r\n"), std::string::npos);

    // Node a holds a nested graph whose node x is dropped; the hyperedge between a and b is
    // dropped; the edge to z names no vertex and is refused. Two vertices and no arcs remain.
    const std::string graphml = write(
        "nested.graphml", "<graphml><graph><node id=\"a\"><graph><node id=\"x\"/></graph></node><node id=\"b\"/>"
                          "<hyperedge><endpoint node=\"a\"/><endpoint node=\"b\"/></hyperedge><edge source=\"a\" target=\"z\"/>"
                          "</graph></graphml>");
    r = run({"convert", graphml, folder + "/nested.dot"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, convert_json(2, 0,
                                  R"("refused_arcs": 1, "repeated_arcs": 0, "reverse_arcs": 0, "arcs_without_vertex": 1, )"
                                  R"("values_cut": 0, "weights_rounded": 0, "labels_ignored": 0, "hyperedges_dropped": 1, )"
                                  R"("nested_nodes_dropped": 1, "nested_edges_dropped": 0)",
                                  true,
                                  "1 arc refused: 1 with an end that names no vertex. 1 hyperedge left out: an arc joins two "
                                  "vertices. 1 node of nested graphs left out. Vertices without a position were "
                                  "placed at random."));
}

// One command line and the exact JSON it must print, without the final newline.
struct AnswerCase {
    std::vector<std::string> args;
    std::string out;
};

TEST_F(Tool, AlgorithmAnswers) {
    const std::string triangle = DATA + "valid/triangle.tgf";
    const std::string path3 = DATA + "valid/unix_line_ends.tgf";  // oriented 1 -> 2 -> 3
    // From 1 to 3, going through 2 costs 2 + 3 = 5, less than the direct 7, and the same either
    // way in the undirected triangle; from 2 back to 2 the cheapest round trip is 2 → 1 → 2, 2 + 2
    // = 4. Vertices 0, −4 and 99999999999 are answered as no path, not refused.
    const std::vector<AnswerCase> cases = {
        {{"floyd", triangle, "1", "3"}, R"({"found": true, "path": [1, 2, 3], "length": 5, "arcs": 2})"},
        {{"floyd", triangle, "3", "1"}, R"({"found": true, "path": [3, 2, 1], "length": 5, "arcs": 2})"},
        {{"floyd", triangle, "2", "2"}, R"({"found": true, "path": [2, 1, 2], "length": 4, "arcs": 2})"},
        {{"floyd", path3, "3", "1"}, R"({"found": false, "message": "No path found between vertex 3 and vertex 1"})"},
        {{"floyd", path3, "0", "2"}, R"({"found": false, "message": "No path found between vertex 0 and vertex 2"})"},
        {{"floyd", path3, "1", "99999999999"},
         R"({"found": false, "message": "No path found between vertex 1 and vertex 99999999999"})"},
        {{"floyd", path3, "-4", "4"}, R"({"found": false, "message": "No path found between vertex -4 and vertex 4"})"},
        {{"tree", triangle},
         R"({"graph": {"oriented": 0, "weighted": 1, "vertices": [{"slot": 1, "id": 1, "x": 120, "y": 90, "value": "Paris"}, )"
         R"({"slot": 2, "id": 2, "x": 480, "y": 140, "value": "Lyon"}, {"slot": 3, "id": 3, "x": 300, "y": 380, "value": "Nice"}], )"
         R"("arcs": [{"from": 1, "to": 2, "weight": 2}, {"from": 2, "to": 3, "weight": 3}]}, "weight": 5, "trees": 1})"},
        {{"closure", path3},
         R"({"graph": {"oriented": 1, "weighted": 0, "vertices": [{"slot": 1, "id": 1, "x": 100, "y": 100, "value": "a"}, )"
         R"({"slot": 2, "id": 2, "x": 200, "y": 150, "value": ""}, {"slot": 3, "id": 3, "x": 300, "y": 200, "value": "c"}], )"
         R"("arcs": [{"from": 1, "to": 2, "weight": 1}, {"from": 2, "to": 3, "weight": 1}, {"from": 1, "to": 3, "weight": 1}]}})"},
        {{"euler", triangle}, R"({"eulerian": 1, "kind": "circuit"})"},
        {{"euler", path3}, R"({"eulerian": 1, "kind": "path"})"},
        {{"degree", triangle, "2"}, R"({"degree": 2})"},
        {{"degree", path3, "3"}, R"({"degree": 0})"},
        {{"degree", triangle, "151"}, R"({"degree": 0})"},
        {{"degree", triangle, "-9223372036854775808"}, R"({"degree": 0})"},
        {{"dist", path3, "1", "3"}, R"({"dist": 2})"},
        {{"dist", path3, "3", "1"}, R"({"dist": 0})"},
        {{"dist", path3, "1", "150"}, R"({"dist": 0})"},
    };
    // The tree keeps the arcs of weight 2 and 3, total 5; closure adds 1 → 3 to the oriented line.
    // Vertex 3 of that line has degree 0 though arc 2 → 3 reaches it, so in an oriented graph
    // degree counts arcs leaving the vertex. Unknown vertices give degree 0, as does dist when no
    // path exists.
    for (const AnswerCase& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, 0) << c.args[0] << " " << r.err;
        EXPECT_EQ(r.out, c.out + "\n") << c.args[0];
    }
}

// Every request here is an error with status 2; floyd on an empty file is one, whereas load of a
// refused file gives status 1.
TEST_F(Tool, ErrorsGoToStandardErrorWithStatus2) {
    const std::string triangle = DATA + "valid/triangle.tgf";
    // No arguments at all, an unknown command, too few or too many arguments, a folder or a
    // missing file as input, vertex numbers that are not whole, an empty number, bad or unknown
    // global options, and convert outputs that are missing, of no known kind or in a missing
    // folder.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate", triangle},
        {"load"},
        {"load", triangle, "extra"},
        {"load", folder},
        {"load", folder + "/missing.tgf"},
        {"floyd", triangle, "1"},
        {"floyd", triangle, "1", "x"},
        {"floyd", triangle, "1", "2.5"},
        {"floyd", DATA + "invalid/empty.tgf", "1", "2"},
        {"tree", folder + "/missing.tgf"},
        {"degree", triangle, ""},
        {"--seed", "abc", "load", triangle},
        {"--canvas", "0x10", "load", triangle},
        {"--canvas", "640", "load", triangle},
        {"--bogus", "load", triangle},
        {"load", triangle, "--seed"},
        {"convert", triangle},
        {"convert", triangle, folder + "/out.txt"},
        {"convert", folder + "/missing.dot", folder + "/out.tgf"},
        {"convert", DATA + "invalid/empty.tgf", folder + "/out.dot"},
        {"convert", triangle, folder + "/no-such-folder/out.graphml"},
    };
    for (const auto& args : cases) {
        const ToolRun r = run(args);
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        EXPECT_EQ(r.status, 2) << shown;
        // Here the prefix may appear anywhere in standard error.
        EXPECT_NE(r.err.find("orvane-tool: "), std::string::npos) << shown;
    }
}

// Every command that writes a file takes only a name of its own kind and never its own input; both
// are checked before the input is read (a missing input is not what is reported), and nothing in the
// folder changes.
TEST_F(Tool, WritingCommandsRefuseOtherKindsOfNameAndTheirOwnInput) {
    // g.tgf with its coordinates; pic.png holding the same graph text; and other.tgf, a hard link
    // to g.tgf, a second name for the same file that still counts as the command's own input.
    const std::string graph = write("g.tgf", read_file(DATA + "valid/triangle.tgf"));
    write("g.tgf.Coord", TRIANGLE_COORDINATES);
    const std::string picture_named = write("pic.png", read_file(graph));  // a graph file with a picture's name
    std::filesystem::create_hard_link(graph, folder + "/other.tgf");
    const std::string other = folder + "/other.tgf";
    const std::string missing = folder + "/missing.tgf";
    struct Case {
        std::vector<std::string> args;
        std::string named;  // the name the refusal gives
    };
    // Each case pairs a command with the name its refusal must give: the input itself as output,
    // an output name of a kind the command does not write, the output's own coordinates file as
    // input, or a wrong name with a missing input, where the name is reported instead of the
    // missing file.
    const std::vector<Case> cases = {
        {{"render", graph, graph}, graph},
        {{"render", graph, folder + "/out.txt"}, folder + "/out.txt"},
        {{"render", missing, folder + "/out.dot"}, folder + "/out.dot"},
        {{"render", picture_named, picture_named}, picture_named},
        {{"render", graph, folder + "/picture"}, folder + "/picture"},
        {{"layout", graph, folder + "/out.dot", "--engine", "dot"}, folder + "/out.dot"},
        {{"layout", graph, graph, "--engine", "dot"}, graph},
        {{"layout", graph, other, "--engine", "dot"}, other},
        {{"save", graph, graph}, graph},
        {{"save", graph, other}, other},
        {{"save", graph, folder + "/out.png"}, folder + "/out.png"},
        {{"save", missing, folder + "/out.graphml"}, folder + "/out.graphml"},
        {{"save", graph + ".Coord", graph}, graph + ".Coord"},
        {{"raster", graph, folder + "/out.svg"}, folder + "/out.svg"},
        {{"raster", picture_named, picture_named}, picture_named},
        {{"rearrange", graph, graph}, graph},
        {{"rearrange", graph, folder + "/out.txt"}, folder + "/out.txt"},
        {{"convert", graph, graph}, graph},
        {{"convert", graph, other}, other},
    };
    // Taken once; after each refusal the folder must be as it was.
    const pair_saves::Snapshot before = pair_saves::snapshot(folder);
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(r.err.rfind("orvane-tool: ", 0), 0u) << shown << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << shown << r.err;
        // No input was opened, or a missing one would have been reported with cannot open.
        EXPECT_EQ(r.err.find("cannot open"), std::string::npos) << shown << r.err;
        pair_saves::Snapshot after = pair_saves::snapshot(folder);
        // out and err are the captures run_command writes into this same folder on each run, so
        // they are left out of the comparison.
        after.erase("out");
        after.erase("err");
        pair_saves::Snapshot expected = before;
        expected.erase("out");
        expected.erase("err");
        EXPECT_EQ(after, expected) << shown;
    }
}

TEST_F(Tool, HelpListsEveryCommand) {
    // Run with std::system directly, not through run, since the help text is not JSON and the Tool
    // wrapper would fail it.
    std::string command = std::string("'") + ORVANE_TOOL + "' --help >'" + folder + "/help'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string help = read_file(folder + "/help");
    // Each name must appear after two spaces and before one, as an entry of the help's list.
    for (const char* name : {"load", "update", "save", "floyd", "tree", "closure", "euler", "degree", "dist", "convert", "--seed", "--canvas"})
        EXPECT_NE(help.find(std::string("  ") + name + " "), std::string::npos) << name;
}

}  // namespace

// Scripts call the tool thousands of times: only render may load the software OpenGL library (and
// the compiler library it brings), whose loading alone costs more than every other command's work.
TEST_F(Tool, OnlyRenderLoadsOpenGL) {
    const std::string triangle = DATA + "valid/triangle.tgf";
    // LD_DEBUG=libs makes the glibc dynamic loader report each library it loads on standard error,
    // which run_command captures.
    const auto loaded_libraries = [&](const std::string& command) {
        return run_command(folder, "LD_DEBUG=libs " + shell_quoted(ORVANE_TOOL) + " " + command).err;
    };
    // Commands that draw nothing, including run bfs with its --from option.
    for (const std::string& command : {"load " + triangle, "floyd " + triangle + " 1 3", "tree " + triangle,
                                      "euler " + triangle, "run bfs " + triangle + " --from 1"}) {
        const std::string libraries = loaded_libraries(command);
        // Neither OSMesa, libLLVM nor libGL may appear in the loader's report.
        EXPECT_EQ(libraries.find("OSMesa"), std::string::npos) << command;
        EXPECT_EQ(libraries.find("libLLVM"), std::string::npos) << command;
        EXPECT_EQ(libraries.find("libGL"), std::string::npos) << command;
    }
    // render must load OSMesa and still write its picture.
    const std::string drawn = loaded_libraries("render " + triangle + " " + shell_quoted(folder + "/t.png"));
    EXPECT_NE(drawn.find("OSMesa"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder + "/t.png"));
}
