// The calls each toolkit backend provides to the shared code (registry.cpp, toolkit.cpp).
#pragma once

#include <string>
#include <string_view>

#include "toolkit/toolkit.h"

void backend_open();
void backend_close();
// An attribute was set through the toolkit; the widget's stored value is already updated.
void backend_attribute_set(Widget widget, std::string_view name, std::string_view value);
// The live value of an attribute the user can change on screen; false when the backend has none.
bool backend_read_attribute(Widget widget, std::string_view name, std::string& value);
void backend_show_xy(Widget dialog, int32_t x, int32_t y);
void backend_message(std::string_view title, std::string_view text);
// button3 empty: a question with two buttons. Returns the button's number, 0 when dismissed.
int32_t backend_alarm(std::string_view title, std::string_view text, std::string_view button1,
                      std::string_view button2, std::string_view button3);
// With check_label not empty, a check box ticked as checked says; the choice's Checked tells how the
// user left it.
FileChoice backend_file_dialog(FileDialogKind kind, std::string_view title, const std::vector<FileFilter>& filters,
                               const std::string& directory, std::string_view check_label = {}, bool checked = false);
void backend_help(const std::string& path);
std::string backend_help_text();
void backend_loop_step();
bool backend_gl_make_current(Widget canvas);
void backend_gl_swap_buffers(Widget canvas);
bool backend_key_held(int32_t key);
bool backend_canvas_pointer(Widget canvas, int32_t& x, int32_t& y);
void backend_canvas_entry(Widget canvas, int32_t x, int32_t y, std::string_view text);
void backend_canvas_entry_note(std::string_view note);
void backend_canvas_entry_close();
void backend_clipboard_put(std::string_view text, std::string_view graph);
bool backend_clipboard_get(std::string& text, std::string& graph);
bool backend_window_place(Widget dialog, WindowPlace& place);
void backend_show_place(Widget dialog, const WindowPlace& place);
WindowPlace backend_screen_area();
