/*
 * Drives the canvas, menu and close-box callbacks through the headless toolkit inside the Windows
 * fixture, and checks the globals they leave behind: mouse button, press flag and position, key
 * code, canvas view, pending command and exit flag. Questions the callbacks ask are answered in
 * advance with headless_answer_questions and read back from headless_log, whose entries carry a
 * kind, a name and a value. Tests that loop over cases reset the application state and the log
 * themselves, because the fixture resets them only once per test.
 */
#include "render/frame.h"
#include "ui/callbacks.h"
#include "ui/handlegui.h"
#include "ui/mouse_edit.h"
#include "ui/view_commands.h"
#include "ui_fixture.h"

namespace {

TEST_F(Windows, ButtonPressRecordsButtonStateAndShiftedPosition) {
    struct Case {
        char button;
        int32_t pressed;
        int32_t expected_button;
    };
    // Cases run in order: '4' and 'x' expect 3 only because the '3' case left that code behind.
    const Case cases[] = {{'1', 1, 1}, {'2', 0, 2}, {'3', 1, 3}, {'4', 1, 3}, {'x', 0, 3}};
    const int32_t presses = Button_Presses;
    for (const Case& c : cases) {
        headless_canvas_button(Canvas, c.button, c.pressed, 100, 50, "     ");
        EXPECT_EQ(Mouse_Button, c.expected_button) << c.button;  // other buttons leave the code
        EXPECT_EQ(Mouse_Pressed, c.pressed) << c.button;
        // The pointer at (100, 50) is stored as (98, 52), two left and two down; the motion and
        // wheel tests rely on the same shift.
        EXPECT_EQ(Mouse_X, 98);
        EXPECT_EQ(Mouse_Y, 52);
    }
    EXPECT_EQ(Button_Presses, presses + 3);  // every press counts, releases do not
}

TEST_F(Windows, MotionReadsTheHeldButtonsFromTheStatus) {
    struct Case {
        std::string status;
        int32_t button;
    };
    // The last three flags are the held buttons. One button gives its number, two adjacent buttons
    // give both digits (12, 23), and buttons 1 and 3 together give 1. Shift or Control with a
    // button gives 0, and so do an empty status and "  -1".
    const Case cases[] = {
        {tk_mouse_status(false, false, false, false, false), 0},
        {tk_mouse_status(false, false, true, false, false), 1},
        {tk_mouse_status(false, false, false, true, false), 2},
        {tk_mouse_status(false, false, false, false, true), 3},
        {tk_mouse_status(false, false, true, true, false), 12},
        {tk_mouse_status(false, false, false, true, true), 23},
        {tk_mouse_status(false, false, true, false, true), 1},
        {tk_mouse_status(true, false, true, false, false), 0},
        {tk_mouse_status(false, true, false, false, true), 0},
        {"", 0},
        {"  -1", 0},
    };
    // Set beforehand to show that motion never changes the press flag.
    Mouse_Pressed = 1;
    for (const Case& c : cases) {
        headless_canvas_motion(Canvas, 7, 9, c.status);
        EXPECT_EQ(Mouse_Button, c.button) << "[" << c.status << "]";
    }
    EXPECT_EQ(Mouse_X, 5);
    EXPECT_EQ(Mouse_Y, 11);
    EXPECT_EQ(Mouse_Pressed, 1);
}

// The wheel over the canvas as the toolkit delivers it. With Control, up zooms in and down out, the
// graph point under the pointer (placed as the button callbacks place it) staying under it; alone the
// wheel scrolls, with Shift sideways, SCROLL_STEP pixels a step, up bringing into view what lies above.
// Nothing of the graph changes.
TEST_F(Windows, WheelZoomsAboutThePointerAndScrolls) {
    struct Case {
        const char* name;
        int32_t steps;
        bool shift;
        bool control;
        View expected;
    };
    const Case cases[] = {
        {"Control, one step up", 1, false, true, {ZOOM_STEP, 300 - 300 * ZOOM_STEP, 200 - 200 * ZOOM_STEP}},
        {"Control, two steps down", -2, false, true, {1 / (ZOOM_STEP * ZOOM_STEP), 300 - 300 / (ZOOM_STEP * ZOOM_STEP), 200 - 200 / (ZOOM_STEP * ZOOM_STEP)}},
        {"Control and Shift zoom too", 1, true, true, {ZOOM_STEP, 300 - 300 * ZOOM_STEP, 200 - 200 * ZOOM_STEP}},
        {"one step up", 1, false, false, {1, 0, SCROLL_STEP}},
        {"two steps down", -2, false, false, {1, 0, -2 * SCROLL_STEP}},
        {"Shift, one step up", 1, true, false, {1, SCROLL_STEP, 0}},
        {"Shift, three steps down", -3, true, false, {1, -3 * SCROLL_STEP, 0}},
    };
    Work_Graph.Nb_Vertices = 1;
    // The only vertex sits at (300, 200), the graph point under the pointer (302, 198) at the
    // default view, so the zoom cases can check that it stays put on the canvas.
    Work_Graph.Vertices[1] = Vertex{300, 200, 1, "", {}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts at scale 1 with no offset, so one step up must set the offsets to 300 -
        // 300 * ZOOM_STEP and 200 - 200 * ZOOM_STEP, which keeps 300 * ZOOM_STEP + offset at 300.
        Canvas_View = View{};
        headless_canvas_wheel(Canvas, c.steps, 302, 198, tk_mouse_status(c.shift, c.control, false, false, false));
        EXPECT_DOUBLE_EQ(Canvas_View.Scale, c.expected.Scale);
        EXPECT_NEAR(Canvas_View.Offset_X, c.expected.Offset_X, 1e-9);
        EXPECT_NEAR(Canvas_View.Offset_Y, c.expected.Offset_Y, 1e-9);
        if (c.control) {
            const CanvasPoint under = graph_to_canvas(Canvas_View, 300, 200);
            EXPECT_NEAR(under.X, 300, 1e-9);
            EXPECT_NEAR(under.Y, 200, 1e-9);
        }
        EXPECT_EQ(Work_Graph.Vertices[1].X, 300);
        EXPECT_EQ(Work_Graph.Vertices[1].Y, 200);
        EXPECT_EQ(File_Unsaved, 0);
    }
}

TEST_F(Windows, KeyIsHeldUntilReleased) {
    headless_canvas_key(Canvas, 32, 1);
    EXPECT_EQ(Key_Code, 32);
    headless_canvas_key(Canvas, 32, 0);
    EXPECT_EQ(Key_Code, 0);
}

TEST_F(Windows, ExitAsksOnlyWhenTheGraphIsUnsaved) {
    struct Case {
        const char* name;
        int32_t unsaved;
        std::vector<int32_t> answers;
        int32_t command;
        int32_t exit_after_save;
        size_t questions;
    };
    const Case cases[] = {
        {"saved", 0, {}, CMD_EXIT, 0, 0},
        {"unsaved, Yes", 1, {1}, CMD_SAVE, 1, 1},
        {"unsaved, No", 1, {2}, CMD_EXIT, 0, 1},
    };
    for (const Case& c : cases) {
        // Fresh state and an empty log per case, since the fixture resets them only once per test.
        reset_app_state();
        headless_clear_log();
        File_Unsaved = c.unsaved;
        // Answer 1 (Yes) gives CMD_SAVE with Exit_After_Save set, answer 2 (No) gives CMD_EXIT,
        // and a saved graph asks nothing.
        headless_answer_questions(c.answers);
        headless_click("Exit_act");
        EXPECT_EQ(Pending_Command, c.command) << c.name;
        EXPECT_EQ(Exit_After_Save, c.exit_after_save) << c.name;
        ASSERT_EQ(headless_log().size(), c.questions) << c.name;
        if (c.questions) {
            EXPECT_EQ(headless_log()[0].Name, "Warning");
            EXPECT_EQ(headless_log()[0].Value, "File not Saved ! Save it before closing ?");
        }
    }
}

TEST_F(Windows, CloseBoxRunsExitAndKeepsTheWindow) {
    File_Unsaved = 1;
    headless_answer_questions({1});
    headless_close_box(Main_Dialog);
    EXPECT_EQ(Pending_Command, CMD_SAVE);
    EXPECT_EQ(Exit_After_Save, 1);
    EXPECT_TRUE(headless_visible(Main_Dialog));  // the save dialog still has its parent
}

TEST_F(Windows, ExitCommandEndsTheProcessWithStatusZero) {
    Pending_Command = CMD_EXIT;
    // EXPECT_EXIT runs HANDLEGUI in a child process, because the exit command ends the process;
    // the empty pattern accepts any stderr output.
    EXPECT_EXIT(HANDLEGUI(), ::testing::ExitedWithCode(0), "");
}

TEST_F(Windows, FloydButtonReadsBothFields) {
    struct Case {
        const char* from;
        const char* to;
        int32_t expected_from;
        int32_t expected_to;
    };
    // An empty or non-numeric field gives 0, leading spaces are skipped, trailing letters are
    // ignored, and 2.5 and 3.5 round to their even neighbours, 2 and 4.
    const Case cases[] = {{"3", "7", 3, 7}, {"", " 12abc", 0, 12}, {"2.5", "3.5", 2, 4}, {"x", "-4", 0, -4}};
    for (const Case& c : cases) {
        tk_set_attribute(tk_find("V1_act"), "VALUE", c.from);
        tk_set_attribute(tk_find("V2_act"), "VALUE", c.to);
        headless_click("Display_act");
        EXPECT_EQ(Floyd_From, c.expected_from) << c.from;
        EXPECT_EQ(Floyd_To, c.expected_to) << c.to;
        EXPECT_EQ(Pending_Command, CMD_TOGGLE_FLOYD);
    }
}

TEST_F(Windows, AboutShowsItsMessageAndDropsThePendingCommand) {
    Pending_Command = CMD_SAVE;
    headless_click("About_act");
    ASSERT_EQ(headless_log().size(), 1u);
    EXPECT_EQ(headless_log()[0].Kind, "message");
    EXPECT_EQ(headless_log()[0].Name, "About");
    EXPECT_NE(headless_log()[0].Value.find("Orvane"), std::string::npos);
    EXPECT_NE(headless_log()[0].Value.find("2007"), std::string::npos);
    EXPECT_EQ(Pending_Command, CMD_NONE);
}

}  // namespace
