// Our small windowing toolkit: widgets known by name, attributes set and read as text, callbacks
// registered under action names, modal questions and file dialogs, an OpenGL canvas and one event
// step at a time. The build links one of two backends: wxWidgets for the editor, or a headless one
// that records everything for the tests (toolkit/headless.h).
//
// A widget is a small handle (0 = none). Containers are built from their children, bottom up; a
// dialog appears only when it is shown. Every call accepts a 0 or unknown handle and does nothing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/attributes.h"
#include "toolkit/led.h"

using Widget = int32_t;

// Positions for tk_show_xy besides plain screen coordinates.
constexpr int32_t TK_LEFT = -100001;    // against the left (or top) edge of the screen
constexpr int32_t TK_CENTER = -100002;  // centred on the screen

// Key codes the key callbacks receive besides characters (space 32, Tab 9, Return 13, Escape 27).
constexpr int32_t TK_KEY_LEFT = 0x10001;
constexpr int32_t TK_KEY_RIGHT = 0x10002;
constexpr int32_t TK_KEY_UP = 0x10003;
constexpr int32_t TK_KEY_DOWN = 0x10004;
constexpr int32_t TK_KEY_HOME = 0x10005;
constexpr int32_t TK_KEY_END = 0x10006;
constexpr int32_t TK_KEY_F2 = 0x10007;
// Added to Tab and to the TK_KEY_ codes while Shift is held (characters come shifted already).
constexpr int32_t TK_KEY_SHIFT = 0x1000000;

// Keys for tk_key_held, by keyboard scan code.
constexpr int32_t KEY_F5 = 63;
constexpr int32_t KEY_F6 = 64;

// Callback shapes. The canvas delivers its button as the character '1', '2' or '3', pressed 1 or 0,
// the position in canvas pixels and the status text (tk_mouse_status).
using ActionFn = void (*)();
using ButtonFn = void (*)(char button, int32_t pressed, int32_t x, int32_t y, const std::string& status);
using MotionFn = void (*)(int32_t x, int32_t y, const std::string& status);
using KeyFn = void (*)(int32_t key, int32_t press);
using ResizeFn = void (*)(int32_t width, int32_t height);
// The mouse wheel over the canvas: steps away from the user (up) are positive; a sideways wheel
// arrives with the Shift mark in the status, as Shift turns a wheel sideways.
using WheelFn = void (*)(int32_t steps, int32_t x, int32_t y, const std::string& status);
// The entry over the canvas was answered: applied with Return (TK_ENTRY_APPLY, the text typed), or
// left with Escape or by a click elsewhere (TK_ENTRY_CANCEL).
constexpr int32_t TK_ENTRY_CANCEL = 0;
constexpr int32_t TK_ENTRY_APPLY = 1;
using EntryFn = void (*)(int32_t outcome, const std::string& text);

enum class FileDialogKind { Open, Save };

// The outcome of a file dialog: a cancelled dialog is told apart from any chosen path.
struct FileChoice {
    bool Chosen = false;
    std::string Path;
    int32_t Filter = 0;  // which of the dialog's filters was chosen, from 0
    // A dialog with a check box: how the user left it. (In a headless script: unset leaves it as
    // offered.)
    std::optional<bool> Checked = std::nullopt;
};

// One kind of file a file dialog offers: "Graph files (.tgf)" with the pattern "*.tgf" (several
// patterns separated by ";").
struct FileFilter {
    std::string Info;
    std::string Pattern;
};

// Starting and ending. tk_close releases every widget; a later tk_open starts afresh.
void tk_open();
void tk_close();

// Widgets. action is the name the widget's callback is looked up under (may be empty).
Widget tk_gl_canvas();
Widget tk_button(std::string_view title, std::string_view action);
Widget tk_toggle(std::string_view title, std::string_view action);
Widget tk_radio(Widget child);  // the toggles inside child form one group
// A list of items "1", "2", ...; VALUE is the selected item's number ("0": none), set by the program
// or the user, whose choice runs the list's action. "REMOVEITEM=ALL" empties it.
Widget tk_list(std::string_view action);
// A drop-down choice of items "1", "2", ...; VALUE is the chosen item's number; the user's choice runs
// its action.
Widget tk_choice(std::string_view action);
Widget tk_text(std::string_view action);       // one line
Widget tk_multiline(std::string_view action);  // many lines
Widget tk_label(std::string_view title);  // WRAP=YES with SIZE: long titles run onto more lines
Widget tk_fill();
Widget tk_separator();
Widget tk_hbox(std::initializer_list<Widget> children);
Widget tk_vbox(std::initializer_list<Widget> children);
Widget tk_frame(Widget child);
Widget tk_dialog(Widget child);
Widget tk_item(std::string_view title, std::string_view action);
Widget tk_submenu(std::string_view title, Widget menu);
Widget tk_menu(std::initializer_list<Widget> entries);

// A menu item's SHORTCUT attribute names its keys ("Ctrl+Z", "Del", "F1"; several separated by ";"),
// the first shown beside its title. Each runs the item's action, except while a text field has the
// keyboard, which keeps its own editing keys (Ctrl+Z, Ctrl+Y, Delete, ...).
//
// A list with READONLY=YES only shows its items: the keyboard never stops in it and no row stays
// highlighted. "SELECTLINE=n" on a multi-line text selects its line n (from 1) and gives it the
// keyboard.
//
// A titled frame with KEYPRESS_CB gets the keys Left, Right, Home, End and space (as TK_KEY_ codes
// and 32) while the keyboard is inside it, except in its text fields; they then do nothing else.
//
// Attributes. tk_set_attributes takes a list such as `TITLE="Non Weighted", IMAGE=NWeighted`;
// tk_set_attribute takes the value verbatim, so quotes and commas in it arrive unchanged.
// "APPEND=text" on a text widget adds text to its VALUE, on a new line when VALUE is not empty.
void tk_set_attributes(Widget widget, std::string_view attributes);
void tk_set_attribute(Widget widget, std::string_view name, std::string_view value);
// tk_set_attribute when the value differs from the current one: for code that runs every pass, as
// a native control told its own title again lays itself out for nothing.
void tk_update_attribute(Widget widget, std::string_view name, std::string_view value);
// The current value: what the user typed or ticked for VALUE, otherwise the last value set; empty
// when never set.
std::string tk_get_attribute(Widget widget, std::string_view name);

// How many times the user has changed a text field's text: a program that knows the count it last
// saw need not read the text again to know it is untouched. (The headless backend counts every
// setting of VALUE, since its users set what a user would type.)
int32_t tk_edit_count(Widget text);

// Names. A handle name is given with tk_set_handle; tk_find also knows widgets by action name
// (the first widget created with it).
void tk_set_handle(std::string_view name, Widget widget);
Widget tk_get_handle(std::string_view name);
Widget tk_find(std::string_view name);

// Callbacks registered under action names.
void tk_set_function(std::string_view action, ActionFn function);
void tk_set_button_function(std::string_view action, ButtonFn function);
void tk_set_motion_function(std::string_view action, MotionFn function);
void tk_set_key_function(std::string_view action, KeyFn function);
void tk_set_resize_function(std::string_view action, ResizeFn function);
void tk_set_wheel_function(std::string_view action, WheelFn function);  // the canvas's WHEEL_CB
void tk_set_entry_function(std::string_view action, EntryFn function);  // tk_canvas_entry's answer
// The canvas's LEAVE_CB names an action (tk_set_function) run when the pointer leaves the canvas with
// no button held.
bool tk_has_function(std::string_view action);

// Reads one LED image file and keeps its image under the name it defines. False (and no image)
// for a missing or malformed file.
bool tk_load_led(const std::string& path);
const LedImage* tk_image(std::string_view name);

// Dialogs. tk_show_xy shows a dialog at a screen position (or TK_LEFT / TK_CENTER); "VISIBLE=NO"
// hides it again. A dialog's close box runs the action named by its CLOSE_CB attribute and leaves
// the dialog open; without CLOSE_CB the close box only hides the dialog.
void tk_show_xy(Widget dialog, int32_t x, int32_t y);
void tk_message(std::string_view title, std::string_view text);
// A modal question with two buttons: 1 for the first, 2 for the second (also when dismissed).
int32_t tk_alarm(std::string_view title, std::string_view text, std::string_view button1,
                 std::string_view button2);
// The same with a third button, which is also the answer when the question is dismissed (Escape,
// the close box): 1, 2 or 3.
int32_t tk_alarm3(std::string_view title, std::string_view text, std::string_view button1,
                  std::string_view button2, std::string_view button3);
// filter is a pattern such as "*.tgf"; filter_info describes it. A Save dialog asks before a chosen
// file that exists is replaced (declining keeps the dialog open).
FileChoice tk_file_dialog(FileDialogKind kind, std::string_view title, std::string_view filter,
                          std::string_view filter_info, const std::string& directory);
// The same with several kinds of file to choose from.
FileChoice tk_file_dialog(FileDialogKind kind, std::string_view title, const std::vector<FileFilter>& filters,
                          const std::string& directory);
// The same with a check box under the chooser, titled check_label and ticked as checked says; checked
// then holds how the user left it (unchanged when the dialog is cancelled).
FileChoice tk_file_dialog(FileDialogKind kind, std::string_view title, const std::vector<FileFilter>& filters,
                          const std::string& directory, std::string_view check_label, bool& checked);
// Shows a local HTML page in a help window beside the editor (a backslash in path is a separator).
void tk_help(const std::string& path);
// What the help window shows, as plain text; empty while it is not shown (or has no display).
std::string tk_help_text();

// The help window closes with Escape and Ctrl+W. In every window of the program but the main one, a
// key with Ctrl that is a menu item's SHORTCUT runs the item's action, except in a text field.

// A one-line entry over the canvas, its top-left corner at canvas pixel (x, y), holding text (all of
// it selected) and the keyboard. Return answers TK_ENTRY_APPLY and the text to the function
// registered under action; the entry stays open until tk_canvas_entry_close, or shows a refusal
// with tk_canvas_entry_note and waits for another try. Escape, or the keyboard going elsewhere (a
// click outside it), closes it and answers TK_ENTRY_CANCEL. Opening another closes the first
// without an answer.
void tk_canvas_entry(Widget canvas, int32_t x, int32_t y, std::string_view text, std::string_view action);
void tk_canvas_entry_note(std::string_view note);
void tk_canvas_entry_close();
bool tk_canvas_entry_shown();

// The system clipboard: text for every program, and beside it, when graph is not empty, the same
// content in the program's own format (TK_GRAPH_FORMAT), which other programs do not offer to paste.
constexpr const char* TK_GRAPH_FORMAT = "application/x-orvane-graph";
void tk_clipboard_put(std::string_view text, std::string_view graph);
// What the clipboard holds: false when it holds no text; graph is empty unless our format is there.
bool tk_clipboard_get(std::string& text, std::string& graph);

// Where a window is on the screen (its frame's top-left corner), and its size inside the frame.
struct WindowPlace {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};
// The place of a dialog on screen; false while it has never been shown.
bool tk_window_place(Widget dialog, WindowPlace& place);
// Shows a dialog at place: moved there, and sized so when it can be resized.
void tk_show_place(Widget dialog, const WindowPlace& place);
// The part of the screen windows may take (the desktop less its panels).
WindowPlace tk_screen_area();

// Handles the events waiting now, running their callbacks, and returns.
void tk_loop_step();

// OpenGL on a canvas. Making current fails (false) while the canvas is not on screen.
bool tk_gl_make_current(Widget canvas);
void tk_gl_swap_buffers(Widget canvas);
// True once after the window system asked for the canvas to be painted again (it was uncovered,
// shown or resized), until the next such request.
bool tk_canvas_exposed(Widget canvas);

// Where the pointer is now: true, with its position in canvas pixels, while it is over the canvas.
bool tk_canvas_pointer(Widget canvas, int32_t& x, int32_t& y);

// True while the key is held down and the editor's main window is the active one.
bool tk_key_held(int32_t key);

// The canvas status text: the Shift mark 'S', the Control mark 'C', then one position per button
// holding its digit ('1', '2', '3') or a blank. A press that is the second of a double click has
// TK_DOUBLE_CLICK after them, in the button callback's status.
constexpr char TK_DOUBLE_CLICK = 'D';
std::string tk_mouse_status(bool shift, bool control, bool button1, bool button2, bool button3);
