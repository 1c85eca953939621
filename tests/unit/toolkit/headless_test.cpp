/*
 * Checks the headless toolkit backend: widgets made by tk_ calls keep attributes that can be read
 * back, and each attribute set is recorded in headless_log. The headless_ calls stand in for the
 * user, with close boxes, canvas mouse, key and resize events, held keys and window focus.
 * Question and file dialogs answer from scripts set beforehand. Each test runs between tk_open and
 * tk_close.
 */
#include <gtest/gtest.h>

#include "toolkit/headless.h"
#include "toolkit/toolkit.h"

namespace {

class Toolkit : public ::testing::Test {
protected:
    void SetUp() override { tk_open(); }
    void TearDown() override { tk_close(); }
};

int Action_Runs = 0;
void count_action() { ++Action_Runs; }

// Set several at once, each entry becomes its own log record in written order with an upper-cased
// name; making the button adds none. Unset attributes read as "".
TEST_F(Toolkit, AttributesAreSetOneByOneAndReadBack) {
    Widget button = tk_button("Show", "Display_act");
    tk_set_attributes(button, R"(TITLE="Non Weighted", image=NWeighted)");
    EXPECT_EQ(tk_get_attribute(button, "TITLE"), "Non Weighted");
    EXPECT_EQ(tk_get_attribute(button, "IMAGE"), "NWeighted");
    EXPECT_EQ(tk_get_attribute(button, "ACTIVE"), "");

    const auto& log = headless_log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].Kind, "attribute");
    EXPECT_EQ(log[0].Target, button);
    EXPECT_EQ(log[0].Name, "TITLE");
    EXPECT_EQ(log[0].Value, "Non Weighted");
}

// The single setter stores the value as given, without parsing quotes, commas or '='.
TEST_F(Toolkit, SingleAttributeValueArrivesVerbatim) {
    Widget list = tk_list("listvert_act");
    const std::string value = R"(Value :  say "hi", then=go)";
    tk_set_attribute(list, "2", value);
    EXPECT_EQ(tk_get_attribute(list, "2"), value);
}

// APPEND adds a line to VALUE, joined with "\n".
TEST_F(Toolkit, AppendAddsALineToTheText) {
    Widget text = tk_multiline("Edit_act");
    tk_set_attribute(text, "APPEND", "1 A");
    tk_set_attribute(text, "APPEND", "#");
    EXPECT_EQ(tk_get_attribute(text, "VALUE"), "1 A\n#");
}

// Toggles in a radio box exclude each other: turning three on turns two off. The lone toggle is
// outside the group and stays on.
TEST_F(Toolkit, TickingARadioToggleUnticksItsPartner) {
    Widget two = tk_toggle("2 buttons", "");
    Widget three = tk_toggle("3 buttons", "");
    Widget lone = tk_toggle("Show Vertices ID", "ToggleVertID_act");
    tk_radio(tk_hbox({two, three}));
    tk_set_attributes(lone, "VALUE=ON");
    tk_set_attributes(two, "VALUE=ON");
    tk_set_attributes(three, "VALUE=ON");
    EXPECT_EQ(tk_get_attribute(two, "VALUE"), "OFF");
    EXPECT_EQ(tk_get_attribute(three, "VALUE"), "ON");
    EXPECT_EQ(tk_get_attribute(lone, "VALUE"), "ON");
}

// tk_find matches a handle name or an action name. With two widgets on one action, the button made
// first wins. tk_get_handle knows only names set by tk_set_handle, and "" finds nothing.
TEST_F(Toolkit, WidgetsAreFoundByHandleOrActionName) {
    Widget first = tk_button("Load", "Load_act");
    tk_item("&Load ..", "Load_act");
    Widget dialog = tk_dialog(tk_vbox({first}));
    tk_set_handle("FileDialog", dialog);
    EXPECT_EQ(tk_find("Load_act"), first);
    EXPECT_EQ(tk_find("FileDialog"), dialog);
    EXPECT_EQ(tk_get_handle("Load_act"), 0);
    EXPECT_EQ(tk_find("nothing"), 0);
    EXPECT_EQ(tk_find(""), 0);
    // Unknown handles are ignored everywhere.
    tk_set_attributes(0, "TITLE=x");
    tk_set_attribute(999, "TITLE", "x");
    EXPECT_EQ(tk_get_attribute(999, "TITLE"), "");
    tk_show_xy(first, 0, 0);  // not a dialog
    // None of these calls adds a log record, since each targets an unknown handle or a widget that
    // is not a dialog.
    EXPECT_TRUE(headless_log().empty());
}

// A close box runs the function named by CLOSE_CB and leaves the dialog shown; with no CLOSE_CB
// the dialog is hidden.
TEST_F(Toolkit, CloseBoxRunsTheCloseActionOrHides) {
    Widget main = tk_dialog(tk_vbox({}));
    Widget other = tk_dialog(tk_vbox({}));
    tk_set_function("Exit", count_action);
    tk_set_attribute(main, "CLOSE_CB", "Exit");
    tk_show_xy(main, TK_LEFT, TK_CENTER);
    tk_show_xy(other, 10, 20);
    // Reset after setup, so only the close box can count.
    Action_Runs = 0;

    headless_close_box(main);
    EXPECT_EQ(Action_Runs, 1);
    EXPECT_TRUE(headless_visible(main));  // left to the action, which may ask first

    headless_close_box(other);
    EXPECT_FALSE(headless_visible(other));
}

// The callbacks are captureless lambdas, so they report what they got through these globals.
char Got_Button;
int32_t Got_Pressed, Got_X, Got_Y, Got_Key, Got_Width;
std::string Got_Status;

// Callbacks are registered by name and a canvas calls one only once an attribute names it, as the
// resize that is ignored before RESIZE_CB is set shows.
TEST_F(Toolkit, CanvasEventsReachTheCallbacksItsAttributesName) {
    Widget canvas = tk_gl_canvas();
    tk_set_button_function("GLClick", [](char b, int32_t p, int32_t x, int32_t y, const std::string& s) {
        Got_Button = b, Got_Pressed = p, Got_X = x, Got_Y = y, Got_Status = s;
    });
    tk_set_key_function("KEYPRESS", [](int32_t key, int32_t) { Got_Key = key; });
    tk_set_resize_function("Resizing", [](int32_t width, int32_t) { Got_Width = width; });
    tk_set_attributes(canvas, "BUTTON_CB=GLClick, KEYPRESS_CB=KEYPRESS");

    headless_canvas_button(canvas, '3', 1, 40, 50, tk_mouse_status(false, false, false, false, true));
    EXPECT_EQ(Got_Button, '3');
    EXPECT_EQ(Got_Pressed, 1);
    EXPECT_EQ(Got_X, 40);
    EXPECT_EQ(Got_Y, 50);
    EXPECT_EQ(Got_Status, "    3");
    headless_canvas_key(canvas, 32, 1);
    EXPECT_EQ(Got_Key, 32);
    // Not named by the canvas yet: nothing is called.
    Got_Width = 0;
    headless_canvas_resize(canvas, 700, 500);
    EXPECT_EQ(Got_Width, 0);
    tk_set_attribute(canvas, "RESIZE_CB", "Resizing");
    headless_canvas_resize(canvas, 700, 500);
    EXPECT_EQ(Got_Width, 700);
}

// Five places: 'S' and 'C' for the first two flags, then '1', '2', '3' for the held buttons, each
// blank when off.
TEST(MouseStatus, MarksThenOneDigitPerHeldButton) {
    EXPECT_EQ(tk_mouse_status(false, false, false, false, false), "     ");
    EXPECT_EQ(tk_mouse_status(false, false, true, false, false), "  1  ");
    EXPECT_EQ(tk_mouse_status(false, false, true, true, false), "  12 ");
    EXPECT_EQ(tk_mouse_status(true, true, true, false, true), "SC1 3");
}

TEST_F(Toolkit, QuestionsAndFileDialogsFollowTheScript) {
    headless_answer_questions({1});
    headless_answer_file_dialogs({{true, "/w/Saved/a.tgf"}});
    EXPECT_EQ(tk_alarm("Warning", "Save ?", "Yes", "No"), 1);
    // Once the script runs out, a question answers 2 and a file dialog reports nothing chosen.
    EXPECT_EQ(tk_alarm("Warning", "Save ?", "Yes", "No"), 2);  // script ran out
    FileChoice chosen = tk_file_dialog(FileDialogKind::Open, "Open", "*.tgf", "Graph files (.tgf)", "/w/Saved");
    EXPECT_TRUE(chosen.Chosen);
    EXPECT_EQ(chosen.Path, "/w/Saved/a.tgf");
    EXPECT_FALSE(tk_file_dialog(FileDialogKind::Save, "Save", "*.tgf", "", "/w").Chosen);
    // Backslashes in the help path become slashes before it is logged.
    tk_help("Doc\\Help.htm");
    EXPECT_EQ(headless_log().back().Kind, "help");
    EXPECT_EQ(headless_log().back().Value, "Doc/Help.htm");
}

// A held key reads as held only while the main window is active.
TEST_F(Toolkit, KeysCountOnlyWhileTheMainWindowIsActive) {
    headless_set_key_held(KEY_F5, true);
    EXPECT_TRUE(tk_key_held(KEY_F5));
    EXPECT_FALSE(tk_key_held(KEY_F6));
    headless_set_active(false);
    EXPECT_FALSE(tk_key_held(KEY_F5));
}

}  // namespace
