// The headless backend's controls, for tests: what the program did to its widgets and dialogs, in
// order, and scripted answers and events standing in for the user. No display is needed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/toolkit.h"

// One thing the program did. Kind is one of:
//   "attribute"    Target, Name = attribute, Value = value
//   "show"         Target, Name = "x,y" as given (TK_LEFT / TK_CENTER as numbers), or
//                  "x,y,width,height" for tk_show_place
//   "entry"        Target = canvas, Name = "x,y", Value = the text it opened with
//   "clipboard"    Name = the graph format's content, Value = the text
//   "message"      Name = title, Value = text
//   "question"     Name = title, Value = text
//   "file_dialog"  Name = title, Value = starting folder
//   "help"         Value = page path
//   "make_current", "swap" (Target = canvas), "loop_step", "close"
struct HeadlessRecord {
    std::string Kind;
    Widget Target = 0;
    std::string Name;
    std::string Value;
};

const std::vector<HeadlessRecord>& headless_log();
void headless_clear_log();

// Answers for the next questions (1, 2 or 3, or 0 for a question dismissed with Escape or its
// close box) and file dialogs, in order. Once a script runs out, questions are answered 2 and file
// dialogs are cancelled.
void headless_answer_questions(std::vector<int32_t> answers);
void headless_answer_file_dialogs(std::vector<FileChoice> choices);

// Keyboard state for tk_key_held, and whether the main window counts as the active one (it does
// until told otherwise).
void headless_set_key_held(int32_t key, bool held);
void headless_set_active(bool active);
// Where tk_canvas_pointer finds the pointer: over the canvas at x, y, or (inside false) elsewhere.
void headless_set_pointer(bool inside, int32_t x = 0, int32_t y = 0);

// Stands in for a user event: runs inside the next tk_loop_step, in the order posted.
void headless_post(std::function<void()> event);

// User actions delivered at once, as the toolkit would deliver them.
void headless_click(std::string_view action);  // the widget created with this action name
void headless_close_box(Widget dialog);
// The user picks item (from 1) of a list or a choice: its VALUE becomes that number and its action runs.
void headless_select(Widget widget, int32_t item);
// A key pressed inside a frame that takes keys (KEYPRESS_CB).
void headless_frame_key(Widget frame, int32_t key);
void headless_canvas_button(Widget canvas, char button, int32_t pressed, int32_t x, int32_t y,
                            const std::string& status);
void headless_canvas_motion(Widget canvas, int32_t x, int32_t y, const std::string& status);
void headless_canvas_key(Widget canvas, int32_t key, int32_t press);
void headless_canvas_resize(Widget canvas, int32_t width, int32_t height);
void headless_canvas_expose(Widget canvas);
void headless_canvas_wheel(Widget canvas, int32_t steps, int32_t x, int32_t y, const std::string& status);

// The pointer leaves the canvas with no button held.
void headless_canvas_leave(Widget canvas);

// The entry over the canvas: whether it is shown, where (canvas pixels) and what it holds, the note
// shown beside it; the user applies text with Return, or leaves it (Escape, a click elsewhere).
bool headless_entry_shown();
std::string headless_entry_text();
std::string headless_entry_note();
int32_t headless_entry_x();
int32_t headless_entry_y();
void headless_entry_apply(const std::string& text);
void headless_entry_leave();

// The clipboard as another program leaves it (graph empty: plain text only), and what it holds.
void headless_set_clipboard(const std::string& text, const std::string& graph = "");
std::string headless_clipboard_text();
std::string headless_clipboard_graph();

// The screen's area (1280 x 1024 from the top-left until set), and a window moved by the user.
void headless_set_screen(const WindowPlace& area);
void headless_move_window(Widget dialog, const WindowPlace& place);

// True while a dialog is shown.
bool headless_visible(Widget dialog);
