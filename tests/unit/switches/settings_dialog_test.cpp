/*
 * Checks the settings dialog against Data/GraphConf.txt. LOADCONF reads the file's keys into the
 * globals and into the dialog's controls. The OK button, carried out by HANDLEGUI, rewrites the
 * file as ten fixed lines built from the controls and applies them to the globals. Cancel applies
 * nothing. The SettingsDialog fixture moves the working directory into a TempFolder, so the
 * relative path lands there, and moves it back in TearDown.
 */
#include <algorithm>
#include <filesystem>
#include <optional>

#include "support/temp_folder.h"
#include "switches_fixture.h"
#include "ui/handlegui.h"
#include "ui/settings_dialog.h"

namespace {

// Ten line ends in all: three remark lines, one blank line and six keys, each ending in CR LF.
// TheRadiusFieldIsWrittenAsOneLine counts exactly these ten.
const char* const TEN_LINES =
    "# Orvane Configuration File\r\n#\r\n#     Use \"#\" for remarks\r\n\r\n"
    "Mouse_Nb_Buttons 2\r\nShow_Vertex_ID 1\r\nEdit_Auto_Refresh 0\r\nVertex_Radius 15\r\n"
    "Degree_Relative_Radius 1\r\nShow_Vertices_Value 0\r\n";

// The editor works in a folder of its own; the OK command writes Data/GraphConf.txt below it.
class SettingsDialog : public Switches {
protected:
    void SetUp() override {
        Switches::SetUp();
        // The old directory is saved before the change, so TearDown can return to it and later
        // tests run where they began.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_.path);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        Switches::TearDown();
    }

    // The temporary folder starts empty, so Data is created first. The returned path is what
    // LOADCONF is given.
    std::string write_settings(const std::string& text) {
        std::filesystem::create_directories(folder_.path / "Data");
        return folder_.write("Data/GraphConf.txt", text);
    }
    std::string settings_text() const { return TempFolder::read(folder_.file("Data/GraphConf.txt")); }

    // Clicking only queues the action; HANDLEGUI must run before the file and the globals change.
    static void press_ok() {
        headless_click("SettingsOK_act");
        HANDLEGUI();
    }

    TempFolder folder_;
    std::filesystem::path previous_;
};

TEST_F(SettingsDialog, LoadingSetsTheValuesAndTheControlsOfTheKeysTheFileHolds) {
    struct Case {
        const char* name;
        const char* text;
        int32_t buttons, vertex_id, radius, degree_radius;
        float vertex_value;
        // The controls' VALUE afterwards; empty = never set.
        const char* two, *three, *id_toggle, *radius_field, *degree_toggle, *text_toggle;
    };
    // When a key is absent, the values stay at their defaults: 3 buttons, ID shown, radius 8,
    // degree radius 0, value 0. The result depends on the last character of a key's line:
    // "Mouse_Nb_Buttons 2 " ends in a blank and gives 3. "Show_Vertex_ID 10" ends in 0 and "1 #
    // on" ends in n, so both switches are off. "12.5abc" reads as 12, and a bare key gives 0. A
    // key that does not start its line is not read, and a repeated key keeps its last value.
    const Case cases[] = {
        {"remarks only", "# Mouse_Nb_Buttons 2\r\n#\r\n\r\n", 3, 1, 8, 0, 0.0f, "", "", "", "", "", ""},
        {"two buttons", "Mouse_Nb_Buttons 2\n", 2, 1, 8, 0, 0.0f, "ON", "OFF", "", "", "", ""},
        {"any other last character", "Mouse_Nb_Buttons 2 \n", 3, 1, 8, 0, 0.0f, "OFF", "ON", "", "", "", ""},
        {"every switch on", "Show_Vertex_ID 1\rDegree_Relative_Radius 1\rShow_Vertices_Value 1\r", 3, 1, 8, 1, 1.0f,
         "", "", "ON", "", "ON", "ON"},
        {"switches off by their last character", "Show_Vertex_ID 10\nDegree_Relative_Radius 1 # on\n", 3, 0, 8, 0,
         0.0f, "", "", "OFF", "", "OFF", ""},
        {"radius", "Vertex_Radius 12\r\n", 3, 1, 12, 0, 0.0f, "", "", "", "12", "", ""},
        {"radius read leniently and rounded", "Vertex_Radius 12.5abc\r\n", 3, 1, 12, 0, 0.0f, "", "", "", "12", "", ""},
        {"bare radius key", "Vertex_Radius\r\n", 3, 1, 0, 0, 0.0f, "", "", "", "0", "", ""},
        {"auto refresh is not read", "Edit_Auto_Refresh 0\r\n", 3, 1, 8, 0, 0.0f, "", "", "", "", "", ""},
        {"indented key", " Show_Vertex_ID 0\r\n", 3, 1, 8, 0, 0.0f, "", "", "", "", "", ""},
        {"last line wins", "Vertex_Radius 3\nVertex_Radius 4\n", 3, 1, 4, 0, 0.0f, "", "", "", "4", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh toolkit and state, so controls set by one case never show
        // in the next.
        tk_close();
        reset_app_state();
        INITIUP();
        LOADCONF(write_settings(c.text));
        EXPECT_EQ(Mouse_Nb_Buttons, c.buttons);
        EXPECT_EQ(Show_Vertex_ID, c.vertex_id);
        EXPECT_EQ(Vertex_Radius, c.radius);
        EXPECT_EQ(Degree_Relative_Radius, c.degree_radius);
        EXPECT_EQ(Show_Vertices_Value, c.vertex_value);
        // Edit_Auto_Refresh stays 1 whatever the file says, and every load marks the panels dirty.
        EXPECT_EQ(Edit_Auto_Refresh, 1);
        EXPECT_EQ(Infos_Dirty, 1);
        EXPECT_EQ(attribute("Radio2", "VALUE"), c.two);
        EXPECT_EQ(attribute("Radio3", "VALUE"), c.three);
        EXPECT_EQ(attribute("ToggleVertID_act", "VALUE"), c.id_toggle);
        EXPECT_EQ(attribute("Radius_act", "VALUE"), c.radius_field);
        EXPECT_EQ(attribute("Sister_act", "VALUE"), c.degree_toggle);
        EXPECT_EQ(attribute("ToggleText_act", "VALUE"), c.text_toggle);
        EXPECT_EQ(attribute("ToggleRefresh_act", "VALUE"), "");
    }
}

TEST_F(SettingsDialog, AMissingFileChangesNothingButThePanels) {
    Vertex_Radius = 11;
    // A missing file leaves the globals and the radius field as they were and reports no message,
    // but it still marks the panels dirty.
    LOADCONF(folder_.file("Data/GraphConf.txt"));
    EXPECT_EQ(Vertex_Radius, 11);
    EXPECT_EQ(attribute("Radius_act", "VALUE"), "");
    EXPECT_EQ(Infos_Dirty, 1);
    EXPECT_EQ(count_records("message"), 0u);
}

TEST_F(SettingsDialog, OkWritesExactlyTheTenLinesAndAppliesThem) {
    // The remark and the unknown key are gone after OK, since the whole file is rewritten as
    // TEN_LINES. Radio2 gives 2 buttons, and the lowercase "on" leaves Show_Vertices_Value at 0.
    write_settings("# mine\r\nUnknown_Key 5\r\nMouse_Nb_Buttons 3\r\nVertex_Radius 9\r\n");
    LOADCONF("Data/GraphConf.txt");
    tk_set_attribute(tk_get_handle("Radio2"), "VALUE", "ON");
    tk_set_attribute(tk_find("ToggleVertID_act"), "VALUE", "ON");
    tk_set_attribute(tk_find("Radius_act"), "VALUE", "15");
    tk_set_attribute(tk_find("Sister_act"), "VALUE", "ON");
    tk_set_attribute(tk_find("ToggleText_act"), "VALUE", "on");  // only "ON" exactly counts
    Infos_Dirty = 0;
    press_ok();
    EXPECT_EQ(settings_text(), TEN_LINES);
    EXPECT_EQ(Mouse_Nb_Buttons, 2);
    EXPECT_EQ(Vertex_Radius, 15);
    EXPECT_EQ(Degree_Relative_Radius, 1);
    EXPECT_EQ(Show_Vertices_Value, 0.0f);
    EXPECT_EQ(Infos_Dirty, 1);
    EXPECT_EQ(Pending_Command, CMD_NONE);
    EXPECT_FALSE(headless_visible(Settings_Dialog));
}

TEST_F(SettingsDialog, AnyRadiusTheFileHoldsSurvivesOkWithoutAnEdit) {
    // The radius field holds the file's text unchanged, even at both int32 limits. OK writes that
    // text back as a whole line, preceded by CR LF, and it reads back into Vertex_Radius.
    for (const char* radius : {"100", "2147483647", "-2147483648", "12"}) {
        SCOPED_TRACE(radius);
        write_settings(std::string("Vertex_Radius ") + radius + "\r\n");
        LOADCONF("Data/GraphConf.txt");
        EXPECT_EQ(attribute("Radius_act", "VALUE"), radius);
        press_ok();
        EXPECT_NE(settings_text().find(std::string("\r\nVertex_Radius ") + radius + "\r\n"), std::string::npos)
            << settings_text();
        EXPECT_EQ(std::to_string(Vertex_Radius), radius);
    }
}

TEST_F(SettingsDialog, TheRadiusFieldIsWrittenAsOneLine) {
    struct Case {
        const char* field;
        const char* line;
    };
    // An empty field or a single blank writes 8, while two blanks and "x" are written as they
    // stand. Only the text before a line break is kept: "7\r\nMouse_Nb_Buttons 2" gives
    // "Vertex_Radius 7".
    const Case cases[] = {
        {"", "Vertex_Radius 8\r\n"},
        {" ", "Vertex_Radius 8\r\n"},
        {"  ", "Vertex_Radius   \r\n"},
        {"x", "Vertex_Radius x\r\n"},
        // A line break in the field must not add a line of its own to the file.
        {"7\r\nMouse_Nb_Buttons 2", "Vertex_Radius 7\r\n"},
        {"7\nVertex_Radius 3", "Vertex_Radius 7\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        tk_set_attribute(tk_find("Radius_act"), "VALUE", c.field);
        SAVECONF("Data/GraphConf.txt");
        const std::string text = settings_text();
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        // The only buttons line OK writes holds the default 3, so the text after the line break
        // must be missing from the file.
        EXPECT_EQ(text.find("Mouse_Nb_Buttons 2"), std::string::npos);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
    }
}

TEST_F(SettingsDialog, AMissingShowVertexIdIsWrittenAsOffByTheNextOk) {
    // With no Show_Vertex_ID line, the global keeps 1 but the toggle stays blank. OK reads the
    // blank toggle as off, then writes 0 and applies it.
    write_settings("Mouse_Nb_Buttons 3\r\nVertex_Radius 8\r\n");
    LOADCONF("Data/GraphConf.txt");
    EXPECT_EQ(Show_Vertex_ID, 1);  // the initial value still draws the identifiers
    EXPECT_EQ(attribute("ToggleVertID_act", "VALUE"), "");
    press_ok();
    EXPECT_NE(settings_text().find("\r\nShow_Vertex_ID 0\r\n"), std::string::npos);
    EXPECT_EQ(Show_Vertex_ID, 0);
}

TEST_F(SettingsDialog, CancelAppliesNothingAndALaterOkAppliesEverythingInTheDialog) {
    write_settings(TEN_LINES);
    LOADCONF("Data/GraphConf.txt");
    headless_click("Options_act");
    EXPECT_TRUE(headless_visible(Settings_Dialog));
    tk_set_attribute(tk_get_handle("Radio3"), "VALUE", "ON");
    tk_set_attribute(tk_find("Radius_act"), "VALUE", "4");
    // Cancel hides the dialog, and HANDLEGUI then leaves no pending command, the globals as loaded
    // and the file untouched.
    headless_click("SettingsCancel_act");
    EXPECT_FALSE(headless_visible(Settings_Dialog));
    HANDLEGUI();
    EXPECT_EQ(Pending_Command, CMD_NONE);
    EXPECT_EQ(Mouse_Nb_Buttons, 2);
    EXPECT_EQ(Vertex_Radius, 15);
    EXPECT_EQ(settings_text(), TEN_LINES);

    // The edits made before Cancel are still in the controls. This OK applies them (3 buttons,
    // radius 4) along with the new degree toggle.
    headless_click("Options_act");
    tk_set_attribute(tk_find("Sister_act"), "VALUE", "OFF");
    press_ok();
    EXPECT_EQ(Mouse_Nb_Buttons, 3);
    EXPECT_EQ(Vertex_Radius, 4);
    EXPECT_EQ(Degree_Relative_Radius, 0);
    const std::string text = settings_text();
    EXPECT_NE(text.find("Mouse_Nb_Buttons 3\r\n"), std::string::npos);
    EXPECT_NE(text.find("Vertex_Radius 4\r\n"), std::string::npos);
    EXPECT_NE(text.find("Degree_Relative_Radius 0\r\n"), std::string::npos);
}

// The temporary folder has no Data folder before OK, so the write must create it.
TEST_F(SettingsDialog, OkCreatesAMissingDataFolder) {
    tk_set_attribute(tk_find("Radius_act"), "VALUE", "10");
    press_ok();
    EXPECT_NE(settings_text().find("Vertex_Radius 10\r\n"), std::string::npos);
    EXPECT_EQ(Vertex_Radius, 10);
    EXPECT_EQ(count_records("message"), 0u);
}

TEST_F(SettingsDialog, AFileThatCannotBeWrittenIsReportedAndNothingIsApplied) {
    // A plain file named Data makes it impossible to create the folder. The single "Settings"
    // message names the path and the system's "Not a directory" text. The globals keep their
    // initial 8 and 3, and the blocking file keeps its text.
    folder_.write("Data", "a file where the folder should be");
    tk_set_attribute(tk_find("Radius_act"), "VALUE", "20");
    tk_set_attribute(tk_get_handle("Radio2"), "VALUE", "ON");
    press_ok();
    ASSERT_EQ(count_records("message"), 1u);
    for (const HeadlessRecord& record : headless_log()) {
        if (record.Kind != "message") continue;
        EXPECT_EQ(record.Name, "Settings");
        EXPECT_NE(record.Value.find("Data/GraphConf.txt"), std::string::npos) << record.Value;
        EXPECT_NE(record.Value.find("Not a directory"), std::string::npos) << record.Value;
    }
    EXPECT_EQ(Vertex_Radius, 8);
    EXPECT_EQ(Mouse_Nb_Buttons, 3);
    EXPECT_EQ(Pending_Command, CMD_NONE);
    EXPECT_EQ(TempFolder::read(folder_.file("Data")), "a file where the folder should be");
}

}  // namespace
