// Save, Save As and the commands that wait for a save (exit, load, new): what is written, which file
// the graph then belongs to, and what happens when the save is cancelled or fails.
#include "commands_fixture.h"
#include "graphlib/tgf_file.h"

namespace {

// Two vertices and one arc with no weight, with CRLF line ends. It is used as the file to load,
// and later checks confirm it is never rewritten.
constexpr const char* TWO_VERTICES = "1\r\n2\r\n#\r\n1 2;\r\n";

// A path 1-2-3 marked as unsaved, so every Save in these tests has something to write.
class Saving : public Commands {
protected:
    void SetUp() override {
        Commands::SetUp();
        graph_ = build_graph(3, {{1, 2}, {2, 3}});
        use_graph(*graph_);
        File_Unsaved = 1;
    }
    std::unique_ptr<Graph> graph_;
};

// The three commands that may wait for a save, each set up as its callback leaves it.
struct Waiting {
    const char* name;
    int32_t* flag;
    int32_t follow_up;
};
const Waiting WAITING[] = {
    {"exit", &Exit_After_Save, CMD_EXIT},
    {"load", &Load_After_Save, CMD_LOAD},
    {"new", &New_After_Save, CMD_NEW},
};

TEST_F(Saving, SaveWritesTheCurrentFileAndRunsWhatWaitedForIt) {
    // Every round resets the file, the log, the graph and the unsaved mark, so one command's round
    // cannot pass because of an earlier one.
    for (const Waiting& w : WAITING) {
        SCOPED_TRACE(w.name);
        std::filesystem::remove(saved("Mine.tgf"));
        use_graph(*graph_);
        headless_clear_log();
        File_Unsaved = 1;
        Current_File = saved("Mine.tgf");
        *w.flag = 1;
        run_command(CMD_SAVE);
        // Arcs built without a weight are written with weight 1. The coordinates go to a second
        // file with the suffix ".Coord".
        EXPECT_EQ(read(saved("Mine.tgf")), "1\r\n2\r\n3\r\n#\r\n1 2 1;\r\n2 3 1;\r\n");
        EXPECT_TRUE(exists(saved("Mine.tgf.Coord")));
        EXPECT_TRUE(records("file_dialog").empty());
        EXPECT_EQ(Pending_Command, w.follow_up);
        EXPECT_EQ(*w.flag, 0);
        EXPECT_EQ(File_Unsaved, 0);
        EXPECT_EQ(Graph_Changed, 1);
    }
}

TEST_F(Saving, SaveOfANeverSavedGraphAsksForANameAndKeepsTheLoadersChoice) {
    // Yes to "save it now?" on Load, with no file yet: the Save dialog asks, then the load runs on
    // the file picked in the Open dialog.
    const std::string to_load = write("Saved/Other.tgf", TWO_VERTICES);
    Current_File.clear();
    Chosen_File = to_load;
    Load_After_Save = 1;
    // The name is picked without an extension, and the save adds ".tgf" to it. The dialog opens on
    // the Saved folder.
    headless_answer_file_dialogs({chosen(saved("Fresh"))});
    run_command(CMD_SAVE);
    const auto dialogs = records("file_dialog");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Name, "Save");
    EXPECT_EQ(dialogs[0].Value, file("Saved"));
    EXPECT_TRUE(exists(saved("Fresh.tgf")));
    EXPECT_TRUE(exists(saved("Fresh.tgf.Coord")));
    EXPECT_EQ(Current_File, saved("Fresh.tgf"));
    EXPECT_EQ(Chosen_File, to_load);
    EXPECT_EQ(Pending_Command, CMD_LOAD);

    // The next pass runs the queued load on Chosen_File, which the save left alone.
    HANDLEGUI();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 2);
    EXPECT_EQ(Current_File, to_load);
    EXPECT_EQ(read(to_load), TWO_VERTICES);  // the chosen file is read, never written
}

TEST_F(Saving, SaveOfASavedGraphRunsNothingThatWaited) {
    // Only an unsaved graph's save runs what waited for it; the waiting command is left alone.
    File_Unsaved = 0;
    Current_File = saved("Mine.tgf");
    Exit_After_Save = 1;
    run_command(CMD_SAVE);
    EXPECT_TRUE(exists(saved("Mine.tgf")));
    EXPECT_EQ(Pending_Command, CMD_NONE);
    EXPECT_EQ(Exit_After_Save, 1);
}

// With both flags set, New is the command queued and both flags are cleared, so Exit is dropped
// rather than run later.
TEST_F(Saving, ALaterWaitingCommandReplacesAnEarlierOne) {
    Current_File = saved("Mine.tgf");
    Exit_After_Save = 1;
    New_After_Save = 1;
    run_command(CMD_SAVE);
    EXPECT_EQ(Pending_Command, CMD_NEW);
    EXPECT_EQ(Exit_After_Save, 0);
    EXPECT_EQ(New_After_Save, 0);
}

TEST_F(Saving, CancelledSaveDialogCancelsTheSaveAndWhatWaited) {
    for (const Waiting& w : WAITING) {
        SCOPED_TRACE(w.name);
        Current_File.clear();
        *w.flag = 1;
        // An empty FileChoice stands for the dialog being cancelled.
        headless_answer_file_dialogs({FileChoice{}});
        run_command(CMD_SAVE);
        EXPECT_EQ(Pending_Command, CMD_NONE);
        EXPECT_EQ(*w.flag, 0);
        EXPECT_EQ(File_Unsaved, 1);
        EXPECT_EQ(Current_File, "");
        // No file named only by the extension is written in either folder.
        EXPECT_FALSE(exists(file(".tgf")));
        EXPECT_FALSE(exists(saved(".tgf")));
    }
}

TEST_F(Saving, FailedSaveSaysWhyKeepsTheGraphUnsavedAndDropsWhatWaited) {
    // Folders occupy the paths where a graph file and a coordinates file would be written, so
    // those writes fail.
    std::filesystem::create_directory(saved("Folder.tgf"));
    std::filesystem::create_directory(saved("Pair.tgf.Coord"));
    struct Target {
        const char* name;
        std::string current;  // empty: the Save dialog picks `picked`
        std::string picked;
        std::string shown;    // the file named in the message
    };
    const Target targets[] = {
        {"missing folder", saved("Nowhere/Mine.tgf"), "", saved("Nowhere/Mine.tgf")},
        {"a folder in the way", saved("Folder.tgf"), "", saved("Folder.tgf")},
        {"picked in a missing folder", "", saved("Nowhere/New"), saved("Nowhere/New.tgf")},
        // The message names the file that could not be written; the graph file is not written either.
        {"a folder in place of the coordinates file", saved("Pair.tgf"), "", saved("Pair.tgf.Coord")},
    };
    for (const Target& t : targets) {
        for (const Waiting& w : WAITING) {
            SCOPED_TRACE(std::string(t.name) + ", then " + w.name);
            headless_clear_log();
            Current_File = t.current;
            *w.flag = 1;
            // Only targets without a current file open the dialog, and it is answered with the
            // picked name.
            if (!t.picked.empty()) headless_answer_file_dialogs({chosen(t.picked)});
            run_command(CMD_SAVE);
            const auto messages = records("message");
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].Name, "Saving Error");
            EXPECT_NE(messages[0].Value.find(t.shown), std::string::npos) << messages[0].Value;
            // The reason follows the name.
            EXPECT_GT(messages[0].Value.size(), messages[0].Value.find(t.shown) + t.shown.size() + 2);
            EXPECT_EQ(File_Unsaved, 1);
            EXPECT_EQ(*w.flag, 0);
            EXPECT_EQ(Pending_Command, CMD_NONE);
            // A name that could not be written is not the graph's file: the next Save asks again.
            EXPECT_EQ(Current_File, t.current);
        }
    }
    // The folder in the way is left as it was.
    EXPECT_TRUE(std::filesystem::is_directory(saved("Folder.tgf")));
    EXPECT_FALSE(exists(saved("Pair.tgf")));
}

TEST_F(Saving, SaveAsWritesTheChosenFileAndMakesItTheGraphsFile) {
    Current_File = saved("Old.tgf");
    // Quotes, a comma and spaces in the name reach the file system unchanged.
    Chosen_File = saved("New \"one\", two.tgf");
    run_command(CMD_SAVE_AS);
    EXPECT_EQ(read(saved("New \"one\", two.tgf")), "1\r\n2\r\n3\r\n#\r\n1 2 1;\r\n2 3 1;\r\n");
    EXPECT_TRUE(exists(saved("New \"one\", two.tgf.Coord")));
    // Save As writes only the chosen file and never the old one.
    EXPECT_FALSE(exists(saved("Old.tgf")));
    EXPECT_EQ(Current_File, Chosen_File);
    EXPECT_EQ(File_Unsaved, 0);
    EXPECT_EQ(Pending_Command, CMD_NONE);
    EXPECT_EQ(Graph_Changed, 1);
}

// The folder does not exist, so the write fails. The graph keeps its old file and stays unsaved.
TEST_F(Saving, FailedSaveAsKeepsTheGraphsFileAndTheUnsavedMark) {
    Current_File = saved("Old.tgf");
    Chosen_File = saved("Nowhere/New.tgf");
    run_command(CMD_SAVE_AS);
    const auto messages = records("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Name, "Saving Error");
    EXPECT_NE(messages[0].Value.find(saved("Nowhere/New.tgf")), std::string::npos);
    EXPECT_EQ(Current_File, saved("Old.tgf"));
    EXPECT_EQ(File_Unsaved, 1);
    EXPECT_EQ(Pending_Command, CMD_NONE);
}

// An upper-case ".TGF" is not taken as the extension, so ".tgf" is added after it.
TEST_F(Saving, SaveAsThroughTheCallbackWithAnUpperCaseExtension) {
    headless_answer_file_dialogs({chosen(saved("Loud.TGF"))});
    headless_click("SaveAs_act");
    HANDLEGUI();
    EXPECT_TRUE(exists(saved("Loud.TGF.tgf")));
    EXPECT_TRUE(exists(saved("Loud.TGF.tgf.Coord")));
    EXPECT_EQ(Current_File, saved("Loud.TGF.tgf"));
}

// Answer 1 (save) only queues CMD_SAVE. The next pass writes the file and queues the exit, and the
// pass after that ends the program, which is checked in a child process.
TEST_F(Saving, ExitAfterSaveEndsTheProgramWithStatusZeroInTheNextPass) {
    Current_File = saved("Mine.tgf");
    headless_answer_questions({1});
    headless_click("Exit_act");
    EXPECT_EQ(Pending_Command, CMD_SAVE);
    HANDLEGUI();
    EXPECT_TRUE(exists(saved("Mine.tgf")));
    EXPECT_EQ(Pending_Command, CMD_EXIT);
    EXPECT_EXIT(HANDLEGUI(), ::testing::ExitedWithCode(0), "");
}

// The first pass only saves, so the three vertices are still there. The second pass runs the
// queued New.
TEST_F(Saving, NewAfterSaveEmptiesTheGraphOnceItIsWritten) {
    Current_File = saved("Mine.tgf");
    headless_answer_questions({1});
    headless_click("New_act");
    HANDLEGUI();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 3);
    EXPECT_EQ(Pending_Command, CMD_NEW);
    HANDLEGUI();
    EXPECT_EQ(Work_Graph.Nb_Vertices, 0);
    EXPECT_EQ(Current_File, "");
    EXPECT_EQ(read(saved("Mine.tgf")), "1\r\n2\r\n3\r\n#\r\n1 2 1;\r\n2 3 1;\r\n");
}

// Answer 2 queues the command directly and sets no waiting flag, so Mine.tgf is never created. The
// dialog answer serves the Load case.
TEST_F(Saving, AnsweringNoRunsTheCommandWithoutWriting) {
    struct Case {
        const char* action;
        int32_t command;
    };
    const Case cases[] = {{"Load_act", CMD_LOAD}, {"New_act", CMD_NEW}, {"Exit_act", CMD_EXIT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Current_File = saved("Mine.tgf");
        headless_answer_questions({2});
        headless_answer_file_dialogs({chosen(saved("Roads.tgf"))});
        headless_click(c.action);
        EXPECT_EQ(Pending_Command, c.command);
        EXPECT_EQ(Exit_After_Save + Load_After_Save + New_After_Save, 0);
        EXPECT_FALSE(exists(saved("Mine.tgf")));
    }
}

}  // namespace
