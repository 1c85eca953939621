/*
 * Tests the settings file in both directions. READ_SETTINGS_FILE parses a file into the optional
 * fields of SETTINGS_READ. SETTINGS_FILE_TEXT builds the file's full text from SETTINGS_CONTROLS,
 * and WRITE_SETTINGS_FILE puts that text on disk. The read cases pin each key's parsing rule. The
 * write cases check the exact text, creation of a missing folder, a round trip through the reader,
 * an error text on failure, and rewriting a file whose folder the writer may not change.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/settings_file.h"
#include "support/as_nobody.h"
#include "support/temp_folder.h"

// Fields in each expected value follow the order compared below: buttons, vertex ID, radius,
// degree radius, shown values. An empty {} means the field stays unset. For example,
// "Show_Vertex_ID 10" gives 0 because only the value's last character decides, and '0' is not '1'.
TEST(SettingsFile, ReadsEachKeyByItsOwnRule) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::string file;
        SETTINGS_READ expected;
    } cases[] = {
        {"defaults as written",
         "# Orvane Configuration File\r\n#\r\n#     Use \"#\" for remarks\r\n\r\nMouse_Nb_Buttons 3\r\nShow_Vertex_ID 1\r\n"
         "Edit_Auto_Refresh 1\r\nVertex_Radius 8\r\nDegree_Relative_Radius 0\r\nShow_Vertices_Value 0\r\n",
         {3, 1, 8, 0, 0.0f}},
        {"only remarks", "# a\n#b\n\n", {}},
        {"two buttons", "Mouse_Nb_Buttons 2\n", {2, {}, {}, {}, {}}},
        {"anything else is three", "Mouse_Nb_Buttons 5\n", {3, {}, {}, {}, {}}},
        {"switch reads the last character", "Show_Vertex_ID 10\nDegree_Relative_Radius 1\n", {{}, 0, {}, 1, {}}},
        {"trailing blank switches off", "Show_Vertex_ID 1 \n", {{}, 0, {}, {}, {}}},
        {"radius 12", "Vertex_Radius 12\n", {{}, {}, 12, {}, {}}},
        {"any one character after the key is skipped", "Vertex_Radius=12\n", {{}, {}, 12, {}, {}}},
        {"radius rounds halves to even", "Vertex_Radius 12.5\n", {{}, {}, 12, {}, {}}},
        {"bare radius key is 0", "Vertex_Radius\n", {{}, {}, 0, {}, {}}},
        {"radius not a number is 0", "Vertex_Radius big\n", {{}, {}, 0, {}, {}}},
        {"value float", "Show_Vertices_Value 1\n", {{}, {}, {}, {}, 1.0f}},
        {"last line wins", "Vertex_Radius 5\nVertex_Radius 9\n", {{}, {}, 9, {}, {}}},
        {"indented line is nothing", " Vertex_Radius 5\n", {}},
        {"auto refresh is not read", "Edit_Auto_Refresh 0\n", {}},
        {"lone CR ends lines", "Mouse_Nb_Buttons 2\rVertex_Radius 4\r", {2, {}, 4, {}, {}}},
    };
    for (const Case& c : cases) {
        // A fresh record per case keeps fields absent from the file unset, so they compare equal
        // to the {} entries.
        SETTINGS_READ read;
        // folder.write returns the path it wrote, so each case is read straight from its own text.
        ASSERT_TRUE(READ_SETTINGS_FILE(folder.write("GraphConf.txt", c.file), read)) << c.name;
        EXPECT_EQ(read.Mouse_Nb_Buttons, c.expected.Mouse_Nb_Buttons) << c.name;
        EXPECT_EQ(read.Show_Vertex_ID, c.expected.Show_Vertex_ID) << c.name;
        EXPECT_EQ(read.Vertex_Radius, c.expected.Vertex_Radius) << c.name;
        EXPECT_EQ(read.Degree_Relative_Radius, c.expected.Degree_Relative_Radius) << c.name;
        EXPECT_EQ(read.Show_Vertices_Value, c.expected.Show_Vertices_Value) << c.name;
    }
    // Without a file, or with a pipe in its place (refused, not waited on), the defaults stay.
    ASSERT_EQ(mkfifo(folder.file("pipe.txt").c_str(), 0666), 0);
    // Opening a pipe with no writer can block, and SIGALRM's default action ends the process
    // instead of letting the run hang.
    alarm(10);  // a hang ends the test program instead of the run
    for (const char* name : {"none.txt", "pipe.txt"}) {
        SETTINGS_READ untouched;
        EXPECT_FALSE(READ_SETTINGS_FILE(folder.file(name), untouched)) << name;
        // An unset Mouse_Nb_Buttons after a failed read shows the reader wrote nothing into the
        // record.
        EXPECT_FALSE(untouched.Mouse_Nb_Buttons.has_value()) << name;
    }
    // Cancels the pending alarm so it cannot end a later test.
    alarm(0);
}

// Two_Buttons set gives 2, unset switches give 0, and Edit_Auto_Refresh is written as 0 whatever
// the controls hold.
TEST(SettingsFile, WritesExactlyTheTenLines) {
    SETTINGS_CONTROLS controls;
    controls.Two_Buttons = true;
    controls.Radius_Text = "12";
    controls.Show_Vertices_Text = true;
    EXPECT_EQ(SETTINGS_FILE_TEXT(controls),
              "# Orvane Configuration File\r\n#\r\n#     Use \"#\" for remarks\r\n\r\nMouse_Nb_Buttons 2\r\n"
              "Show_Vertex_ID 0\r\nEdit_Auto_Refresh 0\r\nVertex_Radius 12\r\nDegree_Relative_Radius 0\r\n"
              "Show_Vertices_Value 1\r\n");
    // A radius text that is empty or only a blank falls back to 8.
    for (const char* empty_radius : {"", " "}) {
        controls.Radius_Text = empty_radius;
        EXPECT_NE(SETTINGS_FILE_TEXT(controls).find("Vertex_Radius 8\r\n"), std::string::npos);
    }
}

// Data does not exist yet, so the write has to create it. Unset Two_Buttons reads back as 3
// buttons.
TEST(SettingsFile, WritingCreatesTheFolderAndRoundTrips) {
    TempFolder folder;
    const std::string path = folder.file("Data/GraphConf.txt");
    SETTINGS_CONTROLS controls;
    controls.Show_Vertex_ID = true;
    controls.Radius_Text = "6";
    ASSERT_TRUE(WRITE_SETTINGS_FILE(path, controls));
    SETTINGS_READ read;
    ASSERT_TRUE(READ_SETTINGS_FILE(path, read));
    EXPECT_EQ(read.Mouse_Nb_Buttons, 3);
    EXPECT_EQ(read.Show_Vertex_ID, 1);
    EXPECT_EQ(read.Vertex_Radius, 6);

    std::string error;
    // A plain file named "blocked" makes the folder step fail, and the error text must say
    // something.
    folder.write("blocked", "a file where a folder should be");
    EXPECT_FALSE(WRITE_SETTINGS_FILE(folder.file("blocked/GraphConf.txt"), controls, &error));
    EXPECT_FALSE(error.empty());
}

// Data stays root's with mode 0755, so nobody may change the file but cannot add entries beside
// it. The write must therefore succeed without creating a new file in Data.
TEST(SettingsFile, WrittenWhereTheUserMayWriteItButNotItsFolder) {
    if (!can_become_nobody()) GTEST_SKIP() << "needs root to act as nobody";
    TempFolder folder;
    ASSERT_EQ(chmod(folder.path.c_str(), 0755), 0);
    std::filesystem::create_directory(folder.file("Data"));  // root's, closed to nobody
    const std::string path = folder.write("Data/GraphConf.txt", "Vertex_Radius 5\r\n");
    give_to_nobody(path);
    SETTINGS_CONTROLS controls;
    controls.Radius_Text = "6";
    // The lambda returns the error text on failure, so a failed expectation shows why the write
    // was refused.
    EXPECT_EQ(as_nobody([&] {
                  std::string error;
                  return WRITE_SETTINGS_FILE(path, controls, &error) ? std::string("written") : error;
              }),
              "written");
    // The old "Vertex_Radius 5" content is fully replaced by the generated text.
    EXPECT_EQ(TempFolder::read(path), SETTINGS_FILE_TEXT(controls));
}
