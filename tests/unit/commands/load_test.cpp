// Load: the graph and its coordinates file replace the working graph; failures keep the graph and
// the file it belongs to; the tool-bar buttons follow the loaded graph.
#include <algorithm>

#include "app/pass.h"
#include "commands_fixture.h"
#include "graphlib/tgf_file.h"
#include "render/frame.h"
#include "ui/window_title.h"
#include "view/view.h"

namespace {

// Three vertices, the first valued "a", then the '#' separator and two weighted arcs, all with
// CRLF line ends.
constexpr const char* TRIANGLE = "1 a\r\n2\r\n3\r\n#\r\n1 2 4;\r\n2 3 6;\r\n";

// The coordinates file's flags line sets both buttons. The first flag gives Oriented or Non
// Oriented, the second Weighted or Non Weighted, so "1 0" yields Oriented and Non Weighted. The
// "Non" images are named with an "N" prefix, as in "NWeighted".
TEST_F(Commands, LoadWithCoordinatesReplacesTheGraphAndRetitlesBothButtons) {
    struct Case {
        const char* flags;
        const char* weighted_title;
        const char* weighted_image;
        const char* oriented_title;
        const char* oriented_image;
    };
    const Case cases[] = {
        {"1 1", "Weighted", "Weighted", "Oriented", "Oriented"},
        {"0 0", "Non Weighted", "NWeighted", "Non Oriented", "NOriented"},
        {"1 0", "Non Weighted", "NWeighted", "Oriented", "Oriented"},
        {"0 1", "Weighted", "Weighted", "Non Oriented", "NOriented"},
    };
    const std::string path = write("Saved/Triangle.tgf", TRIANGLE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // The coordinates file is the graph's name plus ".Coord": a ";/Coords" header, the flags
        // line, then one "x y" line per vertex in order, so vertex 3 gets X 300.
        write("Saved/Triangle.tgf.Coord", std::string(";/Coords\r\n") + c.flags + "\r\n100 110\r\n200 210\r\n300 310\r\n");
        // These values differ from what a successful load leaves, so the load is seen to clear the
        // mark and move Current_File.
        File_Unsaved = 1;
        Chosen_File = path;
        Current_File = "Saved/Other.tgf";
        headless_clear_log();
        run_command(CMD_LOAD);

        EXPECT_EQ(Work_Graph.Nb_Vertices, 3);
        EXPECT_EQ(Work_Graph.Nb_Arcs, 2);
        EXPECT_EQ(Work_Graph.Vertices[1].Value, "a");
        EXPECT_EQ(Work_Graph.Vertices[3].X, 300);
        EXPECT_EQ(Current_File, path);
        EXPECT_EQ(File_Unsaved, 0);
        EXPECT_EQ(Graph_Changed, 1);
        EXPECT_EQ(Infos_Dirty, 1);
        EXPECT_EQ(Pending_Command, CMD_NONE);
        EXPECT_TRUE(records("message").empty());
        EXPECT_EQ(attribute("Weighted_act", "TITLE"), c.weighted_title);
        EXPECT_EQ(attribute("Weighted_act", "IMAGE"), c.weighted_image);
        EXPECT_EQ(attribute("Oriented_act", "TITLE"), c.oriented_title);
        EXPECT_EQ(attribute("Oriented_act", "IMAGE"), c.oriented_image);
    }
}

// A missing .Coord file still loads and moves Current_File, but gives a warning and leaves the
// unsaved mark as it was: 0 stays 0, 1 stays 1.
TEST_F(Commands, LoadWithoutCoordinatesWarnsAndKeepsTheUnsavedMark) {
    const std::string path = write("Saved/Loose.tgf", TRIANGLE);
    for (int32_t unsaved : {0, 1}) {
        headless_clear_log();
        File_Unsaved = unsaved;
        Chosen_File = path;
        run_command(CMD_LOAD);
        EXPECT_EQ(Work_Graph.Nb_Vertices, 3);
        EXPECT_EQ(Current_File, path);
        EXPECT_EQ(File_Unsaved, unsaved);
        const auto messages = records("message");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].Name, "Loading Warning");
        EXPECT_EQ(messages[0].Value, "No Coord File Found : Coordinates will be Randomized");
        // Weights in the arc lines make the graph weighted; without a coordinates file it is not oriented.
        EXPECT_EQ(attribute("Weighted_act", "TITLE"), "Weighted");
        EXPECT_EQ(attribute("Oriented_act", "TITLE"), "Non Oriented");
    }
}

TEST_F(Commands, FailedLoadKeepsTheGraphAndItsFile) {
    struct Case {
        const char* name;
        std::string path;
        const char* text;
    };
    // The arc line "1 2" lacks the weight and ';' that TRIANGLE's arc lines carry.
    const std::string invalid = write("Saved/Broken.tgf", "1\r\n2\r\n#\r\n1 2\r\n");
    const std::string no_separator = write("Saved/NoSeparator.tgf", "1\r\n2\r\n");
    // A folder with a TGF name fails to open just like a missing file, with the same message.
    std::filesystem::create_directory(file("Saved/Folder.tgf"));
    const Case cases[] = {
        {"invalid arc line", invalid, "Not a valid TGF File"},
        {"no separator", no_separator, "Not a valid TGF File"},
        {"missing file", file("Saved/Missing.tgf"), nullptr},
        {"a folder", file("Saved/Folder.tgf"), nullptr},
        {"an empty name", "", nullptr},
    };
    // Two vertices with vertex 2 at X 20, checked after each failed load to prove the graph was
    // left intact.
    auto before = build_graph(2, {{1, 2}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        use_graph(*before);
        headless_clear_log();
        File_Unsaved = 1;
        Chosen_File = c.path;
        Current_File = "Saved/Mine.tgf";
        run_command(CMD_LOAD);
        EXPECT_EQ(Work_Graph.Nb_Vertices, 2);
        EXPECT_EQ(Work_Graph.Vertices[2].X, 20);
        EXPECT_EQ(Current_File, "Saved/Mine.tgf");  // so the next Save writes the graph's own file
        EXPECT_EQ(File_Unsaved, 1);
        EXPECT_EQ(Pending_Command, CMD_NONE);
        const auto messages = records("message");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].Name, "Loading Error");
        if (c.text)
            EXPECT_EQ(messages[0].Value, c.text);
        else
            EXPECT_EQ(messages[0].Value, "Cannot open the file " + c.path);
    }
    // The file that failed to load is still as it was after a Save.
    run_command(CMD_SAVE);
    // Save wrote to Current_File, not to the last Chosen_File, so Broken.tgf keeps its text.
    EXPECT_EQ(read(invalid), "1\r\n2\r\n#\r\n1 2\r\n");
    EXPECT_TRUE(exists(file("Saved/Mine.tgf")));
}

// Load clears the single selection and the group count, but leaves Kruskal_Shown at 1.
TEST_F(Commands, LoadForgetsTheSelectionAndTheGroupAndLeavesTheTreeShown) {
    Chosen_File = write("Saved/Triangle.tgf", TRIANGLE);
    Selected_Vertex = 2;
    Selection[1] = 3;
    Selection_Count = 1;
    Kruskal_Shown = 1;
    run_command(CMD_LOAD);
    EXPECT_EQ(Selected_Vertex, 0);
    EXPECT_EQ(Selection_Count, 0);
    EXPECT_EQ(Kruskal_Shown, 1);
}

// A graph is shown at the actual size, unless a vertex or one of its labels would be cut by the
// canvas's edge (622 x 484, radius 8: a number starts 26 pixels above its vertex); then it is fitted,
// and every label shows.
TEST_F(Commands, ALoadedGraphIsFittedWhenALabelWouldBeCut) {
    // Worked limits: y 20 puts the number at 20 - 26 = -6; x 0 puts the vertex's left side at 0 -
    // 8; y 470 gives 470 + 23 = 493 > 484. "Villefranche" has 12 characters, a half width of 72,
    // so x 580 reaches 652 > 622.
    struct Case {
        const char* name;
        const char* text;
        const char* coordinates;
        bool fitted;
    } cases[] = {
        {"well inside", "1\r\n2\r\n#\r\n", "100 100\r\n500 400\r\n", false},
        {"a number above the top", "1\r\n2\r\n#\r\n", "100 20\r\n500 400\r\n", true},
        {"against the left edge", "1\r\n2\r\n#\r\n", "0 100\r\n500 400\r\n", true},
        {"a value below the bottom", "1 town\r\n2\r\n#\r\n", "100 470\r\n500 100\r\n", true},
        {"a long value past the right edge", "1 Villefranche\r\n2\r\n#\r\n", "580 200\r\n100 100\r\n", true},
        {"outside altogether", "1\r\n2\r\n#\r\n", "900 100\r\n100 100\r\n", true},
    };
    // With values shown, a vertex's value counts toward how far its labels reach.
    Show_Vertices_Value = 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chosen_File = write("Saved/Edge.tgf", c.text);
        write("Saved/Edge.tgf.Coord", std::string(";/Coords\r\n0 0\r\n") + c.coordinates);
        // Reset to the default view, so a view still at identity after the load means the load
        // chose not to fit.
        Canvas_View = View{};
        run_command(CMD_LOAD);
        const bool identity = Canvas_View.Scale == 1.0 && Canvas_View.Offset_X == 0.0 && Canvas_View.Offset_Y == 0.0;
        EXPECT_EQ(!identity, c.fitted);
        for (int32_t i = 1; i <= Work_Graph.Nb_Vertices; ++i) {
            const Vertex& v = Work_Graph.Vertices[i];
            const CanvasPoint at = graph_to_canvas(Canvas_View, v.X, v.Y);
            // A value's label takes 6 pixels per character on each side. The right and left
            // extents are at least 22 and 8 pixels even for a short value.
            const double half = 6.0 * static_cast<double>(v.Value.size());
            EXPECT_GE(at.Y - 26, 0) << i;
            EXPECT_LE(at.Y + 23, Canvas_Height) << i;
            EXPECT_GE(at.X - std::max(8.0, half), 0) << i;
            EXPECT_LE(at.X + std::max(22.0, half), Canvas_Width) << i;
        }
    }
}

// A path shown over the old graph named its vertices: Load, Import and New hide it without a word,
// and the text view shows the new graph, whatever the old one's path ends were.
TEST_F(Commands, ANewGraphHidesThePathQuietlyAndTheTextViewFollowsIt) {
    write("Saved/Triangle.tgf.Coord", ";/Coords\r\n0 1\r\n100 110\r\n200 210\r\n300 310\r\n");
    const std::string triangle = write("Saved/Triangle.tgf", TRIANGLE);
    const std::string dot = write("Saved/Pair.dot", "graph { 1 -- 2 }\n");
    // The "import" case also goes through CMD_LOAD, with a .dot file, so Load reads that format
    // too.
    struct Case {
        const char* name;
        int32_t command;
        std::string file;
        int32_t vertices;
    } cases[] = {{"load", CMD_LOAD, triangle, 3}, {"import", CMD_LOAD, dot, 2}, {"new", CMD_NEW, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Vertex 9 is in the shown path but in none of the three new graphs, so any of it left in
        // the view would show.
        use_graph(*build_graph(9, {{8, 9, 5}}, 0, 1));
        Floyd_From = 8;
        Floyd_To = 9;
        run_command(CMD_TOGGLE_FLOYD);
        run_pass();
        ASSERT_EQ(Floyd_Shown, 1);
        headless_clear_log();
        Chosen_File = c.file;
        File_Unsaved = 0;
        // Queuing the command directly skips the dialog, and File_Unsaved 0 skips the question.
        Pending_Command = c.command;
        for (int pass = 0; pass < 3; ++pass) run_pass();
        // Hiding the path must be silent: no message may carry the Floyd title.
        for (const HeadlessRecord& message : records("message")) EXPECT_NE(message.Name, "Floyd Algorithm") << message.Value;
        EXPECT_EQ(Floyd_Shown, 0);
        EXPECT_EQ(attribute("Display_act", "TITLE"), "Show");
        EXPECT_EQ(attribute("PathNumbers", "TITLE"), "");
        EXPECT_EQ(Work_Graph.Nb_Vertices, c.vertices);
        const std::string shown = view_text();
        // Exactly one '#' separator and no "9" anywhere, so the view holds only the new graph.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '#'), 1) << shown;
        EXPECT_EQ(shown.find("9"), std::string::npos) << shown;
    }
}

TEST_F(Commands, TheTitleNamesTheGraphsFileAndItsUnsavedMark) {
    struct Case {
        const char* file;
        int32_t unsaved;
        const char* title;
    };
    const Case cases[] = {
        {"", 0, "Orvane"},
        {"", 1, "Orvane *"},
        {"/home/me/Saved/Roads.tgf", 0, "Orvane - Roads.tgf"},
        {"/home/me/Saved/Roads.tgf", 1, "Orvane - Roads.tgf *"},
        {"Saved/a \"b\", c.tgf", 1, "Orvane - a \"b\", c.tgf *"},
    };
    // Only the file's last path part appears in the title, and " *" marks an unsaved graph.
    for (const Case& c : cases) EXPECT_EQ(window_title(c.file, c.unsaved), c.title);

    // The pass keeps it true through the commands.
    headless_answer_file_dialogs({chosen(saved("House.tgf"))});
    headless_click("Load_act");
    run_pass();
    EXPECT_EQ(tk_get_attribute(Main_Dialog, "TITLE"), "Orvane - House.tgf");
    // The title follows the unsaved mark on the next pass, without any command.
    Work_Graph.Vertices[1].X += 5;
    File_Unsaved = 1;
    run_pass();
    EXPECT_EQ(tk_get_attribute(Main_Dialog, "TITLE"), "Orvane - House.tgf *");
    // No is answered so New goes ahead without a save. After two passes the title shows no file
    // and no mark.
    headless_answer_questions({2});
    headless_click("New_act");
    run_pass();
    run_pass();
    EXPECT_EQ(tk_get_attribute(Main_Dialog, "TITLE"), "Orvane");
}

}  // namespace
