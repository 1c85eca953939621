// The file commands' callbacks: the questions, the dialogs, the names they keep and the command
// they leave pending, cancelled dialogs included.
#include "commands_fixture.h"
#include "ui/callbacks.h"

namespace {

// The Open dialog is shown in every case, even after Yes, so the file is picked before any save is
// queued. Yes with a chosen file queues CMD_SAVE and sets Load_After_Save to 1. No queues CMD_LOAD
// directly. A cancelled dialog keeps the refresh queued before the click and sets no flag,
// whatever the answer was.
TEST_F(Commands, LoadAsksWhenUnsavedAndQueuesTheLoadOrASaveFirst) {
    struct Case {
        const char* name;
        int32_t unsaved;
        int32_t answer;   // 0: no question expected
        bool chosen;      // the Open dialog returns a name
        int32_t command;  // pending afterwards
        int32_t load_after_save;
    };
    const Case cases[] = {
        {"saved graph", 0, 0, true, CMD_LOAD, 0},
        {"unsaved, Yes", 1, 1, true, CMD_SAVE, 1},
        {"unsaved, No", 1, 2, true, CMD_LOAD, 0},
        {"saved, Open cancelled", 0, 0, false, CMD_GET_FROM_GRAPH, 0},
        {"unsaved, Yes, Open cancelled", 1, 1, false, CMD_GET_FROM_GRAPH, 0},
        {"unsaved, No, Open cancelled", 1, 2, false, CMD_GET_FROM_GRAPH, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        headless_clear_log();
        File_Unsaved = c.unsaved;
        // Reset each round so a 1 left by a Yes case cannot satisfy a later case's expectation.
        Load_After_Save = 0;
        Current_File = "Saved/Mine.tgf";
        // A different earlier name, so a cancelled dialog can be seen to keep Chosen_File rather
        // than blank it.
        Chosen_File = "Saved/Earlier.tgf";
        // Each cancelled case must still find CMD_GET_FROM_GRAPH here, so the click replaces a
        // queued command only when a file was chosen.
        Pending_Command = CMD_GET_FROM_GRAPH;  // a refresh queued just before the click
        if (c.answer != 0) headless_answer_questions({c.answer});
        // A default FileChoice is the cancelled dialog the "Open cancelled" cases expect.
        headless_answer_file_dialogs({c.chosen ? chosen("/somewhere/Roads.tgf") : FileChoice{}});
        headless_click("Load_act");

        const auto questions = records("question");
        // A saved graph goes straight to the dialog; only an unsaved one is asked first.
        ASSERT_EQ(questions.size(), c.answer != 0 ? 1u : 0u);
        if (c.answer != 0) {
            EXPECT_EQ(questions[0].Name, "Warning");
            EXPECT_EQ(questions[0].Value, "File not Saved ! Save it Now ?");
        }
        const auto dialogs = records("file_dialog");
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].Name, "Open");
        // The dialog starts in the Saved folder, as resolved by the fixture's file().
        EXPECT_EQ(dialogs[0].Value, file("Saved"));
        EXPECT_EQ(Pending_Command, c.command);
        EXPECT_EQ(Load_After_Save, c.load_after_save);
        EXPECT_EQ(Chosen_File, c.chosen ? "/somewhere/Roads.tgf" : "Saved/Earlier.tgf");
        EXPECT_EQ(Current_File, "Saved/Mine.tgf");  // changes only when the load is carried out
        EXPECT_EQ(File_Unsaved, c.unsaved);
    }
}

// Both answers, 3 and 0, act like Cancel for Load, New and Exit. The question is the only record,
// no dialog opens, nothing is queued and no after-save flag is set. Each command's question text
// differs ("Now", "now", "before closing"), so each is checked verbatim.
TEST_F(Commands, CancelOrDismissingTheUnsavedQuestionDoesNothingAtAll) {
    struct Case {
        const char* action;
        const char* question;
    };
    const Case cases[] = {
        {"Load_act", "File not Saved ! Save it Now ?"},
        {"New_act", "File not Saved ! Save it now ?"},
        {"Exit_act", "File not Saved ! Save it before closing ?"},
    };
    // 3: the Cancel button; 0: Escape or the question's close box.
    for (const Case& c : cases) {
        for (const int32_t answer : {3, 0}) {
            SCOPED_TRACE(std::string(c.action) + " answered " + std::to_string(answer));
            headless_clear_log();
            File_Unsaved = 1;
            // All three flags start at zero so the single sum check below catches any of them
            // being set.
            Load_After_Save = New_After_Save = Exit_After_Save = 0;
            Current_File = "Saved/Mine.tgf";
            Pending_Command = CMD_GET_FROM_GRAPH;
            headless_answer_questions({answer});
            headless_answer_file_dialogs({chosen("/somewhere/Roads.tgf")});
            headless_click(c.action);
            const auto questions = records("question");
            ASSERT_EQ(questions.size(), 1u);
            EXPECT_EQ(questions[0].Value, c.question);
            EXPECT_TRUE(records("file_dialog").empty());
            EXPECT_EQ(Pending_Command, CMD_GET_FROM_GRAPH);
            EXPECT_EQ(Load_After_Save + New_After_Save + Exit_After_Save, 0);
            EXPECT_EQ(File_Unsaved, 1);
            EXPECT_EQ(Current_File, "Saved/Mine.tgf");
            // Clears the dialog answer this round did not consume, so it cannot carry into the
            // next round.
            headless_answer_file_dialogs({});
        }
    }
}

// The typed name "Mine" is completed to Mine.tgf, and because that file exists the replace
// question is asked. Answer 2 queues nothing and leaves Chosen_File empty. Answer 1 queues
// CMD_SAVE_AS with the completed path.
TEST_F(Commands, ANameCompletedWithTgfThatWouldReplaceAFileIsAskedAbout) {
    // The dialog asks about "Mine" as typed; "Mine.tgf" exists and is asked about before anything.
    const std::string existing = write("Saved/Mine.tgf", "1\r\n#\r\n");
    for (const int32_t answer : {2, 1}) {
        SCOPED_TRACE(answer);
        headless_clear_log();
        // Both are reset so a round cannot pass on what the previous round's answer left behind.
        Pending_Command = CMD_NONE;
        Chosen_File.clear();
        headless_answer_questions({answer});
        headless_answer_file_dialogs({chosen(file("Saved/Mine"))});
        headless_click("SaveAs_act");
        const auto questions = records("question");
        ASSERT_EQ(questions.size(), 1u);
        // The question quotes the completed path returned by write(), not the name as typed.
        EXPECT_EQ(questions[0].Value, "The file " + existing + " already exists. Replace it?");
        EXPECT_EQ(Pending_Command, answer == 1 ? CMD_SAVE_AS : CMD_NONE);
        EXPECT_EQ(Chosen_File, answer == 1 ? existing : "");
    }
    // The save a command waits for: declining drops the command too.
    headless_clear_log();
    // With no current file, CMD_SAVE goes through the Save dialog and the same replace question.
    // Declining clears Exit_After_Save and queues nothing.
    Current_File.clear();
    File_Unsaved = 1;
    Exit_After_Save = 1;
    headless_answer_questions({2});
    headless_answer_file_dialogs({chosen(file("Saved/Mine"))});
    run_command(CMD_SAVE);
    EXPECT_EQ(Exit_After_Save, 0);
    EXPECT_EQ(Pending_Command, CMD_NONE);
    EXPECT_EQ(File_Unsaved, 1);
    // The file holds exactly what write() put there, so declining wrote nothing.
    EXPECT_EQ(read(existing), "1\r\n#\r\n");
}

// Only an exact lowercase ".tgf" ending is kept as is. ".TGF", ".tg" or a bare "tgf" with no dot
// all get ".tgf" appended. Quotes and commas pass through unchanged.
TEST_F(Commands, SaveAsCompletesTheNameWithTgfAndWaitsForTheNextPass) {
    struct Case {
        std::string picked;
        std::string kept;
    };
    const Case cases[] = {
        {"/data/graph", "/data/graph.tgf"},
        {"/data/graph.tgf", "/data/graph.tgf"},
        {"/data/graph.TGF", "/data/graph.TGF.tgf"},  // the test is case-sensitive
        {"/data/graph.tg", "/data/graph.tg.tgf"},
        {"/data/tgf", "/data/tgf.tgf"},
        {"/data/a \"quoted\", name", "/data/a \"quoted\", name.tgf"},
    };
    for (const Case& c : cases) {
        // Cleared so the single dialog record checked below belongs to this round.
        headless_clear_log();
        Current_File = "Saved/Mine.tgf";
        headless_answer_file_dialogs({chosen(c.picked)});
        headless_click("SaveAs_act");
        EXPECT_EQ(Chosen_File, c.kept);
        EXPECT_EQ(Pending_Command, CMD_SAVE_AS);
        EXPECT_EQ(Current_File, "Saved/Mine.tgf");  // the graph moves to the new name once written
        const auto dialogs = records("file_dialog");
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].Name, "Save");
        EXPECT_EQ(dialogs[0].Value, file("Saved"));
        // None of these names exists on disk, so no replace question is asked.
        EXPECT_TRUE(records("question").empty());
    }
}

// A cancelled dialog and a dialog returning an empty name are both no choice. Pending_Command
// stays CMD_NONE and the earlier Chosen_File is kept.
TEST_F(Commands, CancelledSaveAsQueuesNothing) {
    File_Unsaved = 1;
    Chosen_File = "Saved/Earlier.tgf";
    Pending_Command = CMD_NONE;
    headless_answer_file_dialogs({FileChoice{}});
    headless_click("SaveAs_act");
    EXPECT_EQ(Pending_Command, CMD_NONE);
    EXPECT_EQ(Chosen_File, "Saved/Earlier.tgf");
    // A dialog that returns an empty name is no choice either.
    headless_answer_file_dialogs({chosen("")});
    headless_click("SaveAs_act");
    EXPECT_EQ(Pending_Command, CMD_NONE);
    EXPECT_EQ(Chosen_File, "Saved/Earlier.tgf");
}

// The start folder is Saved under the current working directory. The recorded value must carry the
// directory's quotes, comma and equals sign verbatim.
TEST_F(Commands, DialogsStartInSavedEvenBelowAFolderNamedWithQuotesAndCommas) {
    const std::string odd = file("a \"b\", c=d");
    std::filesystem::create_directories(odd + "/Saved");
    // After this, Saved resolves under odd, and both dialogs must report that same path.
    std::filesystem::current_path(odd);
    headless_click("Load_act");
    headless_click("SaveAs_act");
    const auto dialogs = records("file_dialog");
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].Value, odd + "/Saved");
    EXPECT_EQ(dialogs[1].Value, odd + "/Saved");
}

// Follows Load's pattern but never opens a file dialog. A saved graph queues CMD_NEW. Yes queues
// CMD_SAVE with New_After_Save 1. No queues CMD_NEW.
TEST_F(Commands, NewAsksWhenUnsaved) {
    struct Case {
        int32_t unsaved;
        int32_t answer;
        int32_t command;
        int32_t new_after_save;
    };
    const Case cases[] = {{0, 0, CMD_NEW, 0}, {1, 1, CMD_SAVE, 1}, {1, 2, CMD_NEW, 0}};
    for (const Case& c : cases) {
        headless_clear_log();
        File_Unsaved = c.unsaved;
        New_After_Save = 0;
        if (c.answer != 0) headless_answer_questions({c.answer});
        headless_click("New_act");
        const auto questions = records("question");
        ASSERT_EQ(questions.size(), c.answer != 0 ? 1u : 0u);
        if (c.answer != 0) {
            EXPECT_EQ(questions[0].Value, "File not Saved ! Save it now ?");
        }
        EXPECT_EQ(Pending_Command, c.command);
        EXPECT_EQ(New_After_Save, c.new_after_save);
        EXPECT_TRUE(records("file_dialog").empty());
    }
}

// The view's text is written as is, with its "\n" separators and quoted comma kept, and "\r\n" is
// appended after the last line. CMD_UPDATE_GRAPH is queued for the pass to read the file.
TEST_F(Commands, UpdateGraphWritesTheViewWithALineEndAndQueuesTheUpdate) {
    tk_set_attribute(Text_View, "VALUE", "1 \"a, b\"\n2\n#\n1 2 5;");
    headless_click("UpdateGraph_act");
    EXPECT_EQ(read(file("TempText.tgf")), "1 \"a, b\"\n2\n#\n1 2 5;\r\n");
    EXPECT_EQ(Pending_Command, CMD_UPDATE_GRAPH);
}

TEST_F(Commands, UpdateGraphThatCannotWriteItsFileSaysSoAndQueuesNothing) {
    write("TempText.tgf", "1\n#\n");
    // The file is removed so a folder of the same name can take its path and make the write fail.
    std::filesystem::remove(file("TempText.tgf"));
    std::filesystem::create_directory(file("TempText.tgf"));  // a folder stands in the way
    tk_set_attribute(Text_View, "VALUE", "1\n2\n#\n");
    Pending_Command = CMD_NONE;
    headless_click("UpdateGraph_act");
    EXPECT_EQ(Pending_Command, CMD_NONE);
    const auto messages = records("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Name, "Update Error");
    // The error message must name the file it could not write.
    EXPECT_NE(messages[0].Value.find("TempText.tgf"), std::string::npos) << messages[0].Value;
}

TEST_F(Commands, AboutNamesTheProgramTheYearAndItsAuthors) {
    headless_click("About_act");
    const auto messages = records("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Name, "About");
    // The About text must stay on one line: no '\n' anywhere.
    EXPECT_EQ(messages[0].Value.find('\n'), std::string::npos);
    for (const char* part : {"Orvane", "2007", "the Orvane authors"})
        EXPECT_NE(messages[0].Value.find(part), std::string::npos) << part;
}

}  // namespace
