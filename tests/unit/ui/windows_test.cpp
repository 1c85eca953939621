/*
 * Checks the windows INITIUP builds in the Windows fixture: which dialogs exist and are shown, the
 * attributes of the canvas, panels, tool bar and menu, and the registered action names. It also
 * checks what clicking an action or a dialog's close box does to visibility and to
 * Pending_Command. Dialog placements are read back from the last headless_log entry, whose name
 * holds the x,y passed to the show call.
 */
#include <filesystem>

#include "ui/callbacks.h"
#include "ui_fixture.h"

namespace {

TEST_F(Windows, OnlyTheMainWindowIsShown) {
    EXPECT_EQ(tk_get_attribute(Main_Dialog, "TITLE"), "Orvane");
    EXPECT_EQ(tk_get_attribute(Main_Dialog, "MENU"), "mymenu");
    EXPECT_TRUE(headless_visible(Main_Dialog));
    // The main dialog is also reachable by the handle name FileDialog, which Settings names as its
    // parent.
    EXPECT_EQ(tk_get_handle("FileDialog"), Main_Dialog);
    EXPECT_EQ(tk_get_attribute(Algorithms_Dialog, "TITLE"), "Algorithms");
    EXPECT_EQ(tk_get_attribute(Settings_Dialog, "TITLE"), "Settings");
    EXPECT_EQ(tk_get_attribute(Settings_Dialog, "PARENTDIALOG"), "FileDialog");
    EXPECT_EQ(tk_get_attribute(Settings_Dialog, "RESIZE"), "NO");
    EXPECT_FALSE(headless_visible(Algorithms_Dialog));
    EXPECT_FALSE(headless_visible(Settings_Dialog));
}

TEST_F(Windows, CanvasStartsAtItsSizeWithItsCallbacks) {
    EXPECT_EQ(tk_get_attribute(Canvas, "RASTERSIZE"), "622x484");
    EXPECT_EQ(tk_get_attribute(Canvas, "EXPAND"), "YES");
    EXPECT_EQ(tk_get_attribute(Canvas, "BUTTON_CB"), "GLClick");
    EXPECT_EQ(tk_get_attribute(Canvas, "MOTION_CB"), "GLButton");
    EXPECT_EQ(tk_get_attribute(Canvas, "RESIZE_CB"), "Resizing");
    EXPECT_EQ(tk_get_attribute(Canvas, "KEYPRESS_CB"), "KEYPRESS");
    // Resizing to 800 x 600 stores the width and queues CMD_RESIZE.
    headless_canvas_resize(Canvas, 800, 600);
    EXPECT_EQ(Canvas_Width, 800);
    EXPECT_EQ(Pending_Command, CMD_RESIZE);
}

TEST_F(Windows, PanelsToolBarAndMenuCarryTheirTexts) {
    EXPECT_EQ(tk_get_attribute(Graph_List, "1"), "Nb Vertices :");
    EXPECT_EQ(tk_get_attribute(Graph_List, "3"), "Is Eulerian :");
    EXPECT_EQ(tk_get_attribute(Vertex_List, "2"), "Value :");
    EXPECT_EQ(tk_get_attribute(Vertex_List, "READONLY"), "YES");
    EXPECT_EQ(tk_get_attribute(tk_find("Weighted_act"), "TITLE"), "Non Weighted");
    EXPECT_EQ(tk_get_attribute(tk_find("Weighted_act"), "IMAGE"), "NWeighted");
    EXPECT_EQ(tk_get_attribute(tk_find("SaveAs_act"), "TITLE"), "SaveAs");  // the tool-bar button
    EXPECT_EQ(tk_get_attribute(tk_find("Algorithms_act"), "TITLE"), "Al&gorithms ..");
    EXPECT_EQ(tk_get_attribute(tk_find("Algorithms_act"), "KEY"), "G");
    EXPECT_EQ(tk_get_attribute(tk_find("Radius_act"), "NC"), "11");  // any 32-bit radius fits
    EXPECT_EQ(tk_get_attribute(tk_get_handle("Radio2"), "TITLE"), "2 buttons");
    EXPECT_EQ(tk_get_attribute(tk_get_handle("Radio3"), "TITLE"), "3 buttons");
}

TEST_F(Windows, ImagesAreLoadedFromTheWorkingDirectory) {
    // The fixture changes into ORVANE_RUNTIME only when it exists, so without that folder no image
    // could load.
    if (!std::filesystem::exists(ORVANE_RUNTIME)) GTEST_SKIP();
    for (const char* name : {"LArrow", "NWeighted", "SaveAsFile"}) EXPECT_NE(tk_image(name), nullptr) << name;
}

TEST_F(Windows, EveryCommandActionIsRegistered) {
    for (const char* action : {"Load_act", "Save_act", "SaveAs_act", "New_act", "UpdateGraph_act",
                               "GetFromGraph_act", "Display_act", "Weighted_act", "Oriented_act", "Kruskal_act",
                               "KTree_act", "Exit_act", "Algorithms_act", "Options_act", "SettingsOK_act",
                               "SettingsCancel_act", "TransitiveClosure_act", "KClosure_act", "Help_act",
                               "About_act", "Exit"})
        EXPECT_TRUE(tk_has_function(action)) << action;
    // Fields, lists and toggles trigger nothing by themselves.
    EXPECT_FALSE(tk_has_function("Edit_act"));
    EXPECT_FALSE(tk_has_function("ToggleVertID_act"));
}

TEST_F(Windows, MenuItemsAndToolBarButtonsShareTheirCommands) {
    headless_click("Save_act");
    EXPECT_EQ(Pending_Command, CMD_SAVE);
    headless_click("Kruskal_act");
    EXPECT_EQ(Pending_Command, CMD_TOGGLE_KRUSKAL);  // a later click replaces the pending command
}

TEST_F(Windows, DialogsShowWhereAskedAndTheirCloseBoxesHideThem) {
    // The Algorithms window first opens beside the main window, on its right.
    WindowPlace main;
    // The main window's place is read first, so the expected position follows wherever the
    // headless toolkit put it.
    ASSERT_TRUE(tk_window_place(Main_Dialog, main));
    headless_click("Algorithms_act");
    ASSERT_TRUE(headless_visible(Algorithms_Dialog));
    // The logged position is the main window's right edge (X + Width) and its top.
    EXPECT_EQ(headless_log().back().Name, std::to_string(main.X + main.Width) + "," + std::to_string(main.Y));
    headless_close_box(Algorithms_Dialog);
    EXPECT_FALSE(headless_visible(Algorithms_Dialog));

    headless_click("Options_act");
    ASSERT_TRUE(headless_visible(Settings_Dialog));
    // Settings is shown centred on both axes.
    EXPECT_EQ(headless_log().back().Name, std::to_string(TK_CENTER) + "," + std::to_string(TK_CENTER));
    headless_close_box(Settings_Dialog);
    EXPECT_FALSE(headless_visible(Settings_Dialog));
    // Closing either dialog by its box queues no command.
    EXPECT_EQ(Pending_Command, CMD_NONE);
}

TEST_F(Windows, SettingsOkQueuesItsCommandWhileCancelOnlyHides) {
    // The dialog is shown directly, without Options_act, so each button is tested on its own.
    tk_show_xy(Settings_Dialog, TK_CENTER, TK_CENTER);
    headless_click("SettingsCancel_act");
    EXPECT_FALSE(headless_visible(Settings_Dialog));
    EXPECT_EQ(Pending_Command, CMD_NONE);
    tk_show_xy(Settings_Dialog, TK_CENTER, TK_CENTER);
    headless_click("SettingsOK_act");
    EXPECT_FALSE(headless_visible(Settings_Dialog));
    EXPECT_EQ(Pending_Command, CMD_SETTINGS_OK);
}

}  // namespace
