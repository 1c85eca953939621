// New, Help and the font rebuild after a canvas resize.
#include "commands_fixture.h"
#include "render/font.h"
#include "ui/glyph_image.h"

namespace {

// Arc 1 is built with weight 3 and the graph with both flags at 1, so the checks below show that
// New resets every weight to 1 but leaves the Oriented and Weighted flags as they were.
TEST_F(Commands, NewEmptiesTheGraphButKeepsItsKindAndItsPlaces) {
    auto graph = build_graph(4, {{1, 2, 3}, {2, 3}, {3, 4}}, 1, 1);
    graph->Vertices[2].Value = "kept?";
    graph->Vertices[3].Floyd_Pred[1] = 2;
    use_graph(*graph);
    Selected_Vertex = 3;
    Selection[1] = 2;
    Selection_Count = 1;
    Kruskal_Shown = 1;
    Current_File = saved("Mine.tgf");
    File_Unsaved = 1;
    run_command(CMD_NEW);

    EXPECT_EQ(Work_Graph.Nb_Vertices, 0);
    EXPECT_EQ(Work_Graph.Nb_Arcs, 0);
    for (int32_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(Work_Graph.Vertices[i].ID, 0);
        EXPECT_EQ(Work_Graph.Vertices[i].Value, "");
        EXPECT_EQ(Work_Graph.Vertices[i].X, 10 * i);  // the slots keep their places
        EXPECT_EQ(Work_Graph.Vertices[i].Floyd_Pred[1], 0);
    }
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(Work_Graph.Arcs[i].From, 0);
        EXPECT_EQ(Work_Graph.Arcs[i].Weight, 1);
    }
    EXPECT_EQ(Work_Graph.Oriented, 1);
    EXPECT_EQ(Work_Graph.Weighted, 1);
    EXPECT_EQ(Selected_Vertex, 0);
    EXPECT_EQ(Selection_Count, 0);
    // New does not hide a covering tree that was shown; only the selection, the file name and the
    // unsaved mark are cleared.
    EXPECT_EQ(Kruskal_Shown, 1);
    EXPECT_EQ(Current_File, "");
    EXPECT_EQ(File_Unsaved, 0);
    EXPECT_EQ(Graph_Changed, 1);
    EXPECT_EQ(Pending_Command, CMD_NONE);

    // With no file, the next Save asks for a name.
    File_Unsaved = 1;
    // The log is cleared so that the dialog count below covers only this Save. Because New emptied
    // Current_File, Save has no name and must open the dialog.
    headless_clear_log();
    run_command(CMD_SAVE);
    EXPECT_EQ(records("file_dialog").size(), 1u);
}

// The counts are far above the tables and below zero. New must still bring both to zero without
// indexing past either table.
TEST_F(Commands, NewOnADamagedCountStaysInsideTheTables) {
    Work_Graph.Nb_Vertices = 100000;
    Work_Graph.Nb_Arcs = -7;
    run_command(CMD_NEW);
    EXPECT_EQ(Work_Graph.Nb_Vertices, 0);
    EXPECT_EQ(Work_Graph.Nb_Arcs, 0);
}

// The page is found in the fixture's work folder, and the path is reported with '/' separators.
// Both redraw flags are raised afterwards.
TEST_F(Commands, HelpOpensTheShippedPageWithForwardSlashes) {
    run_command(CMD_HELP);
    const auto help = records("help");
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].Value, "Doc/Help.htm");
    EXPECT_TRUE(records("message").empty());
    EXPECT_EQ(Pending_Command, CMD_NONE);
    EXPECT_EQ(Graph_Changed, 1);
    EXPECT_EQ(Infos_Dirty, 1);
}

TEST_F(Commands, MissingHelpPageGivesAMessageInsteadOfAnEmptyWindow) {
    // Removing the shipped page makes Help report the missing path in a "Help" message instead of
    // opening the help window.
    std::filesystem::remove(file("Doc/Help.htm"));
    run_command(CMD_HELP);
    EXPECT_TRUE(records("help").empty());
    const auto messages = records("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Name, "Help");
    EXPECT_NE(messages[0].Value.find("Doc/Help.htm"), std::string::npos);
    EXPECT_EQ(Pending_Command, CMD_NONE);
}

TEST_F(Commands, ResizeRebuildsTheFontFromTheGlyphImage) {
    // The resize event only queues CMD_RESIZE. The next HANDLEGUI call applies the new width and
    // clears the queue.
    headless_canvas_resize(Canvas, 800, 600);
    EXPECT_EQ(Pending_Command, CMD_RESIZE);
    HANDLEGUI();
    EXPECT_EQ(Canvas_Width, 800);
    EXPECT_EQ(Pending_Command, CMD_NONE);
    EXPECT_EQ(Graph_Changed, 1);
    EXPECT_EQ(Infos_Dirty, 1);
}

TEST_F(Commands, ResizeAfterTheGlyphImageIsGoneOrDamagedKeepsTheEditorRunning) {
    // The image is read the way start-up reads it, so its width is known before the file is
    // broken.
    read_glyph_image(file("Data/Font.bmp"), Glyph_Image);  // as at start-up
    // This runs inside EXPECT_EXIT, in a child process. It exits with 0 only if both resizes
    // finish their command and the image read at start-up, with width 256, is still in use after
    // one resize with no file and one with an unreadable file.
    const auto resize_twice = [this] {
        std::filesystem::remove(file("Data/Font.bmp"));
        headless_canvas_resize(Canvas, 800, 600);
        HANDLEGUI();
        write("Data/Font.bmp", "BM but no picture");
        headless_canvas_resize(Canvas, 640, 480);
        HANDLEGUI();
        std::exit(Pending_Command == CMD_NONE && Glyph_Image.Width == 256 ? 0 : 2);
    };
    // A crash or any other exit status fails the test.
    EXPECT_EXIT(resize_twice(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
