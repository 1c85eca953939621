// The text view: refreshed from the graph through the scratch file, and applied back to the graph
// by Update Graph, alone and in whole passes of the main loop.
#include <sys/stat.h>

#include <iterator>
#include <string>

#include "app/pass.h"
#include "commands_fixture.h"
#include "support/as_nobody.h"
#include "support/utf8_check.h"
#include "ui/callbacks.h"
#include "ui/text_view.h"

namespace {

// The view's text after the user typed it and pressed Update Graph, then one pass.
void update_from_text(const std::string& text) {
    tk_set_attribute(Text_View, "VALUE", text);
    headless_click("UpdateGraph_act");
    run_pass();
}

TEST_F(Commands, RefreshOfAnEmptyGraphShowsOnlyTheSeparator) {
    tk_set_attribute(Text_View, "VALUE", "old text");
    run_command(CMD_GET_FROM_GRAPH);
    EXPECT_EQ(view_text(), "#");
    EXPECT_EQ(Pending_Command, CMD_NONE);
    EXPECT_EQ(Infos_Dirty, 1);
}

TEST_F(Commands, RefreshShowsAFullGraphCompletelyInOneSetting) {
    auto graph = build_graph(MAX_VERTEX, {});
    for (int32_t i = 1; i < MAX_VERTEX; ++i) ADDARCTOGRAPH(*graph, i, i + 1, 1);
    for (int32_t i = 1; graph->Nb_Arcs < MAX_ARC; ++i) ADDARCTOGRAPH(*graph, i, i + 2, i);
    ASSERT_EQ(graph->Nb_Arcs, MAX_ARC);
    use_graph(*graph);
    run_command(CMD_GET_FROM_GRAPH);

    std::string expected;
    for (int32_t i = 1; i <= MAX_VERTEX; ++i) expected += std::to_string(i) + "\n";
    expected += "#";
    for (int32_t i = 1; i <= MAX_ARC; ++i) {
        const Arc& arc = graph->Arcs[i];
        expected += "\n" + std::to_string(arc.From) + " " + std::to_string(arc.To) + " " + std::to_string(arc.Weight) + ";";
    }
    EXPECT_EQ(view_text(), expected);
    // The whole text arrives in one verbatim setting, not line by line.
    size_t settings = 0;
    for (const HeadlessRecord& record : records("attribute"))
        if (record.Target == Text_View) ++settings;
    EXPECT_EQ(settings, 1u);
}

TEST_F(Commands, QuotesAndCommasInValuesReachTheViewUnchanged) {
    auto graph = build_graph(3, {{1, 2}});
    graph->Vertices[1].Value = "\"a\", b";
    graph->Vertices[2].Value = "x=1, y=\"";
    graph->Vertices[3].Value = "# ; ,";
    use_graph(*graph);
    run_command(CMD_GET_FROM_GRAPH);
    EXPECT_EQ(view_text(), "1 \"a\", b\n2 x=1, y=\"\n3 # ; ,\n#\n1 2 1;");
}

TEST_F(Commands, LoadTgfInTextShowsTheFileLinesAndRefusesTooManyLines) {
    struct Case {
        const char* name;
        std::string content;
        int32_t result;
        std::string view;  // after the call; "keep" leaves the earlier text
    };
    std::string too_many_vertices;
    for (int32_t i = 0; i <= MAX_VERTEX; ++i) too_many_vertices += "1\r\n";
    std::string too_many_arcs = "#\r\n";
    for (int32_t i = 0; i <= MAX_ARC; ++i) too_many_arcs += "1 2;\r\n";
    const Case cases[] = {
        {"separator with text", "1 x\r\n#junk\r\n1 2; note\r\n", 1, "1 x\n#\n1 2; note"},
        {"no separator", "1\n2\n", 1, "#"},
        {"lone CR line ends", "1\r2\r#\r1 2;", 1, "1\n2\n#\n1 2;"},
        {"151 vertex lines", too_many_vertices, 0, "keep"},
        {"201 arc lines", too_many_arcs, 0, "keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tk_set_attribute(Text_View, "VALUE", "earlier");
        Infos_Dirty = 0;
        const std::string path = write("lines.tgf", c.content);
        EXPECT_EQ(LOADTGFINTEXT(Work_Graph, path), c.result);
        EXPECT_EQ(view_text(), c.view == "keep" ? "earlier" : c.view);
        EXPECT_EQ(Infos_Dirty, 1);
    }
    EXPECT_EQ(LOADTGFINTEXT(Work_Graph, file("missing.tgf")), 0);
    EXPECT_EQ(view_text(), "earlier");
}

TEST_F(Commands, RefreshThatCannotWriteItsFileKeepsTheViewAndSaysSoOnce) {
    auto graph = build_graph(2, {{1, 2}});
    use_graph(*graph);
    std::filesystem::remove(file("TempText.tgf"));
    std::filesystem::create_directory(file("TempText.tgf"));
    tk_set_attribute(Text_View, "VALUE", "before");
    run_command(CMD_GET_FROM_GRAPH);
    run_command(CMD_GET_FROM_GRAPH);
    EXPECT_EQ(view_text(), "before");
    EXPECT_EQ(Pending_Command, CMD_NONE);
    auto messages = records("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].Value.find("TempText.tgf"), std::string::npos);

    // Once the file can be written again the view follows, and a later failure is told again.
    std::filesystem::remove(file("TempText.tgf"));
    run_command(CMD_GET_FROM_GRAPH);
    EXPECT_EQ(view_text(), "1\n2\n#\n1 2 1;");
    std::filesystem::remove(file("TempText.tgf"));
    std::filesystem::create_directory(file("TempText.tgf"));
    run_command(CMD_GET_FROM_GRAPH);
    EXPECT_EQ(records("message").size(), 2u);
}

TEST_F(Commands, UpdateAppliesTheTextKeepingPositionsAndFlags) {
    auto graph = build_graph(2, {{1, 2}});
    use_graph(*graph);
    // Typed without a last line end, with a weight the unweighted graph does not show.
    update_from_text("1 one\n2\n3 three\n#\n1 2;\n2 3 9;");
    EXPECT_EQ(Work_Graph.Nb_Vertices, 3);
    EXPECT_EQ(Work_Graph.Nb_Arcs, 2);
    EXPECT_EQ(Work_Graph.Arcs[2].Weight, 9);
    EXPECT_EQ(Work_Graph.Weighted, 0);
    EXPECT_EQ(Work_Graph.Oriented, 0);
    EXPECT_EQ(Work_Graph.Vertices[1].X, 10);
    EXPECT_EQ(Work_Graph.Vertices[2].Y, 40);
    EXPECT_GE(Work_Graph.Vertices[3].X, 50);  // a new slot is placed at random inside the margin
    EXPECT_EQ(Work_Graph.Vertices[3].Value, "three");
    EXPECT_EQ(File_Unsaved, 1);
    EXPECT_TRUE(records("message").empty());
    EXPECT_EQ(Pending_Command, CMD_GET_FROM_GRAPH);  // the automatic refresh follows
}

TEST_F(Commands, RefreshThenUpdateWithoutAnEditKeepsTheGraph) {
    // Line breaks inside values must not reach the view as line ends: the vertices would shift and
    // the arcs land on the wrong ones.
    auto graph = build_graph(3, {{1, 3, 4}, {2, 3, 5}});
    graph->Vertices[1].Value = "a\rb";
    graph->Vertices[2].Value = "c\nd";
    graph->Vertices[3].Value = "e\r\nf";
    use_graph(*graph);
    run_command(CMD_GET_FROM_GRAPH);
    update_from_text(view_text());
    EXPECT_TRUE(records("message").empty());
    ASSERT_EQ(Work_Graph.Nb_Vertices, 3);
    ASSERT_EQ(Work_Graph.Nb_Arcs, 2);
    EXPECT_EQ(Work_Graph.Arcs[1].From, 1);
    EXPECT_EQ(Work_Graph.Arcs[1].To, 3);
    EXPECT_EQ(Work_Graph.Arcs[2].From, 2);
    EXPECT_EQ(Work_Graph.Vertices[1].Value, "a b");
    EXPECT_EQ(Work_Graph.Vertices[2].Value, "c d");
    EXPECT_EQ(Work_Graph.Vertices[3].Value, "e  f");
}

// A weight typed as 0 stays 0 through the refresh that follows and the next Update Graph: the
// scratch file carries it, where an arc written without a weight would read back as 1.
TEST_F(Commands, WeightZeroTypedInTheViewStaysZero) {
    auto graph = build_graph(2, {});
    use_graph(*graph);
    update_from_text("1\n2\n#\n1 2 0;");
    ASSERT_EQ(Work_Graph.Nb_Arcs, 1);
    EXPECT_EQ(Work_Graph.Arcs[1].Weight, 0);
    run_command(CMD_GET_FROM_GRAPH);
    EXPECT_EQ(view_text(), "1\n2\n#\n1 2 0;");
    update_from_text(view_text());
    EXPECT_EQ(Work_Graph.Arcs[1].Weight, 0);
}

TEST_F(Commands, EveryByteOfAValueSurvivesRefreshAndUpdate) {
    const struct {
        const char* name;
        std::string value;
    } values[] = {
        {"ASCII", "Paris"},
        {"UTF-8", "caf\xC3\xA9"},
        {"Latin-1", "caf\xE9"},
        {"UTF-8 cut by the 10-byte limit", "abcdefghi\xC3"},
        {"NUL", std::string("a\0b", 3)},
        {"control bytes", "a\x01" "b\x7F"},
    };
    const int32_t count = static_cast<int32_t>(std::size(values));
    auto graph = build_graph(count, {{1, 2}});
    for (int32_t i = 0; i < count; ++i) graph->Vertices[i + 1].Value = values[i].value;
    use_graph(*graph);
    run_command(CMD_GET_FROM_GRAPH);
    // The toolkit is only ever handed valid UTF-8 for the view.
    EXPECT_TRUE(is_valid_utf8(view_text())) << view_text();
    const std::string shown = view_text();
    update_from_text(shown);  // Update Graph with no edit
    EXPECT_TRUE(records("message").empty());
    for (int32_t i = 0; i < count; ++i) EXPECT_EQ(Work_Graph.Vertices[i + 1].Value, values[i].value) << values[i].name;
    run_pass();  // the automatic refresh shows the same text again
    EXPECT_EQ(view_text(), shown);
}

TEST_F(Commands, RefreshWritesTheScratchFileInAFolderTheUserMayNotWrite) {
    if (!can_become_nobody()) GTEST_SKIP() << "needs root to act as nobody";
    ASSERT_EQ(chmod(work_.path.c_str(), 0755), 0);  // root's: nobody may not make files in it
    give_to_nobody(write("TempText.tgf", "\r\n"));
    use_graph(*build_graph(2, {{1, 2}}));
    // Every refresh of the session would fail, each time the graph changes.
    EXPECT_EQ(as_nobody([] {
                  run_command(CMD_GET_FROM_GRAPH);
                  return view_text() + " | messages: " + std::to_string(records("message").size());
              }),
              "1\n2\n#\n1 2 1; | messages: 0");
}

TEST_F(Commands, InsertedVertexLineTakesItsSlotAndTheViewRenumbers) {
    auto graph = build_graph(3, {{1, 2}, {2, 3}});
    use_graph(*graph);
    update_from_text("1\n42 new\n2\n3\n#\n1 2;\n2 3;\n");
    EXPECT_EQ(Work_Graph.Nb_Vertices, 4);
    EXPECT_EQ(Work_Graph.Vertices[2].Value, "new");
    EXPECT_EQ(Work_Graph.Vertices[2].X, 20);  // slot 2 keeps slot 2's place
    run_pass();
    EXPECT_EQ(view_text(), "1\n2 new\n3\n4\n#\n1 2 1;\n2 3 1;");
    EXPECT_EQ(Pending_Command, CMD_NONE);
}

TEST_F(Commands, FaultyTextShowsTheErrorKeepsTheGraphAndStaysToBeMended) {
    auto graph = build_graph(2, {{1, 2}});
    use_graph(*graph);
    run_command(CMD_GET_FROM_GRAPH);
    const std::string shown = view_text();
    update_from_text("1\n2\n1 2;\n");  // the "#" line removed
    EXPECT_EQ(Work_Graph.Nb_Vertices, 2);
    EXPECT_EQ(Work_Graph.Nb_Arcs, 1);
    EXPECT_EQ(File_Unsaved, 1);  // counts as unsaved all the same
    const auto messages = records("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Name, "Update Error");
    EXPECT_EQ(messages[0].Value, "Updating Error, please check syntax: no line starts with \"#\" "
                                 "(the line between the vertices and the arcs)");
    run_pass();
    EXPECT_EQ(view_text(), "1\n2\n1 2;\n");
    EXPECT_NE(view_text(), shown);
}

TEST_F(Commands, UpdateWithAScratchFileGoneSaysSoAndKeepsTheGraph) {
    auto graph = build_graph(2, {{1, 2}});
    use_graph(*graph);
    std::filesystem::remove(file("TempText.tgf"));
    run_command(CMD_UPDATE_GRAPH);
    EXPECT_EQ(Work_Graph.Nb_Vertices, 2);
    const auto messages = records("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Name, "Update Error");
    EXPECT_NE(messages[0].Value.find("TempText.tgf"), std::string::npos);
}

TEST_F(Commands, LoadIsFollowedByTheViewInTheNextPass) {
    headless_answer_file_dialogs({chosen(saved("House.tgf"))});
    headless_click("Load_act");
    run_pass();  // the load, then the refresh is queued
    EXPECT_EQ(Work_Graph.Nb_Vertices, 5);
    EXPECT_EQ(Pending_Command, CMD_GET_FROM_GRAPH);
    EXPECT_EQ(view_text(), "");
    run_pass();
    EXPECT_EQ(view_text(), "1\n2\n3\n4\n5\n#\n1 2 1;\n2 3 1;\n3 4 1;\n4 1 1;\n1 3 1;\n2 4 1;\n4 5 1;\n5 3 1;");
    EXPECT_EQ(read(file("TempText.tgf")), read(saved("House.tgf")));
    EXPECT_FALSE(exists(file("TempText.tgf.Coord")));
}

}  // namespace
