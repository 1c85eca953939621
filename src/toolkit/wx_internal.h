// Inside the wxWidgets backend: the native object behind each widget, shared by its three files.
#pragma once

#include <wx/wx.h>
#include <wx/glcanvas.h>

#include <string_view>

#include "toolkit/registry.h"

struct NativeWidget {
    wxWindow* Window = nullptr;      // the control, or the dialog's own window
    wxWindow* Content = nullptr;     // a dialog's panel holding its children
    wxStaticBox* Box = nullptr;      // a frame's box
    wxGLContext* Context = nullptr;  // a canvas's GL context
    wxMenuItem* Item = nullptr;      // a menu item
};

// The native record of a widget (grown on demand).
NativeWidget& native(Widget widget);
// Forgets every native record (the windows are destroyed by the caller).
void clear_natives();

// The editor's main window: the first dialog shown that has no parent dialog.
wxFrame* main_frame();

// Builds a dialog's window and everything in it, once; later calls return the same window.
wxWindow* build_dialog(Widget dialog);

// Applies one attribute to a widget's native control, if it has one yet.
void apply_attribute(Widget widget, std::string_view name, std::string_view value);

// The widget's stored attribute, or fallback when never set.
std::string attribute_or(Widget widget, std::string_view name, std::string_view fallback);

// A key with Ctrl in a window without a menu: runs the main menu's item with that shortcut (true),
// unless a text field has the keyboard.
bool run_menu_shortcut(const wxKeyEvent& event);

// Canvas event wiring (wx_backend.cpp).
void bind_canvas_events(Widget canvas, wxGLCanvas* window);

// A key event as the key callbacks receive it: the character, or a TK_KEY_ code.
int32_t key_code(const wxKeyEvent& event);

wxString to_wx(std::string_view text);
std::string from_wx(const wxString& text);
