// The wxWidgets backend: start and end, the event step, the canvas, showing dialogs and the live
// values of controls.
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <memory>

#include "toolkit/backend.h"
#include "toolkit/wx_internal.h"

namespace {

bool Started = false;
bool Idle_Wanted = true;  // the last idle handling asked to run again
std::unique_ptr<wxGUIEventLoop> Loop;
std::unique_ptr<wxEventLoopActivator> Activator;

int position(int32_t requested, int area_start, int area_size, int window_size) {
    if (requested == TK_LEFT) return area_start;
    if (requested == TK_CENTER) return area_start + (area_size - window_size) / 2;
    return requested;
}

std::string canvas_status(const wxMouseState& state) {
    return tk_mouse_status(state.ShiftDown(), state.ControlDown(), state.LeftIsDown(), state.MiddleIsDown(),
                           state.RightIsDown());
}

void on_button(Widget canvas, wxGLCanvas* window, wxMouseEvent& event, char button, int32_t pressed,
               bool twice = false) {
    if (pressed) window->SetFocus();  // key presses go to the canvas the user works on
    wxPoint at = event.GetPosition();
    deliver_button(canvas, button, pressed, at.x, at.y, canvas_status(event) + (twice ? "D" : ""));
    event.Skip();
}


// F5 and F6 held down, followed through every key event of the program's windows. Asking the X
// server for the keyboard's state instead would cost two round trips a pass, most of what the idle
// editor does.
bool F5_Held = false;
bool F6_Held = false;
// A press since the last query: a tap shorter than a pass still counts once.
bool F5_Pressed = false;
bool F6_Pressed = false;

struct HeldKeyFilter : wxEventFilter {
    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP) {
            const int code = static_cast<wxKeyEvent&>(event).GetKeyCode();
            const bool down = type == wxEVT_KEY_DOWN;
            if (code == WXK_F5) F5_Held = down, F5_Pressed = F5_Pressed || down;
            if (code == WXK_F6) F6_Held = down, F6_Pressed = F6_Pressed || down;
        } else if (type == wxEVT_ACTIVATE && !static_cast<wxActivateEvent&>(event).GetActive()) {
            // A key released while another window has the keyboard is never reported to us.
            F5_Held = F6_Held = F5_Pressed = F6_Pressed = false;
        }
        return Event_Skip;
    }
};
HeldKeyFilter Held_Keys;

void forget_best_sizes(wxWindow* window) {
    window->InvalidateBestSize();
    for (wxWindow* child : window->GetChildren()) forget_best_sizes(child);
}

}  // namespace

void bind_canvas_events(Widget canvas, wxGLCanvas* window) {
    window->Bind(wxEVT_LEFT_DOWN, [=](wxMouseEvent& e) { on_button(canvas, window, e, '1', 1); });
    window->Bind(wxEVT_LEFT_UP, [=](wxMouseEvent& e) { on_button(canvas, window, e, '1', 0); });
    window->Bind(wxEVT_MIDDLE_DOWN, [=](wxMouseEvent& e) { on_button(canvas, window, e, '2', 1); });
    window->Bind(wxEVT_MIDDLE_UP, [=](wxMouseEvent& e) { on_button(canvas, window, e, '2', 0); });
    window->Bind(wxEVT_RIGHT_DOWN, [=](wxMouseEvent& e) { on_button(canvas, window, e, '3', 1); });
    window->Bind(wxEVT_RIGHT_UP, [=](wxMouseEvent& e) { on_button(canvas, window, e, '3', 0); });
    // A press soon after a click of the same button arrives as a double click instead of a press
    // (the toolkit drops the plain press); the editor knows only presses.
    window->Bind(wxEVT_LEFT_DCLICK, [=](wxMouseEvent& e) { on_button(canvas, window, e, '1', 1, true); });
    window->Bind(wxEVT_MIDDLE_DCLICK, [=](wxMouseEvent& e) { on_button(canvas, window, e, '2', 1, true); });
    window->Bind(wxEVT_RIGHT_DCLICK, [=](wxMouseEvent& e) { on_button(canvas, window, e, '3', 1, true); });
    window->Bind(wxEVT_MOTION, [=](wxMouseEvent& e) {
        deliver_motion(canvas, e.GetX(), e.GetY(), canvas_status(e));
        e.Skip();
    });
    // Whole steps of the wheel; a touchpad's finer ones add up until they make one.
    window->Bind(wxEVT_MOUSEWHEEL, [=, rest = 0](wxMouseEvent& e) mutable {
        const int delta = e.GetWheelDelta() > 0 ? e.GetWheelDelta() : 120;
        rest += e.GetWheelRotation();
        const int steps = rest / delta;
        rest -= steps * delta;
        if (steps == 0) return;
        const bool sideways = e.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL;
        // A sideways wheel counts left as up, as Shift with the wheel turned up scrolls left.
        deliver_wheel(canvas, sideways ? -steps : steps, e.GetX(), e.GetY(),
                      tk_mouse_status(e.ShiftDown() || sideways, e.ControlDown(), e.LeftIsDown(), e.MiddleIsDown(),
                                      e.RightIsDown()));
    });
    window->Bind(wxEVT_KEY_DOWN, [=](wxKeyEvent& e) {
        const int32_t key = key_code(e);
        deliver_key(canvas, key, 1);
        // Menu mnemonics still reach the window; the keys the canvas answers itself (Tab, the arrows,
        // Escape, F2) go no further, or Tab would take the keyboard to another control.
        const int32_t plain = key & ~TK_KEY_SHIFT;
        if (plain != '\t' && plain != 27 && (plain < TK_KEY_LEFT || plain > TK_KEY_F2)) e.Skip();
    });
    window->Bind(wxEVT_LEAVE_WINDOW, [=](wxMouseEvent& e) {
        if (!e.ButtonIsDown(wxMOUSE_BTN_ANY)) deliver_leave(canvas);
        e.Skip();
    });
    window->Bind(wxEVT_KEY_UP, [=](wxKeyEvent& e) {
        deliver_key(canvas, key_code(e), 0);
        e.Skip();
    });
    // A layout of the window sends size events whatever it changed; only a new size is a resize
    // (the editor rebuilds its font and rewrites the text view for each one).
    window->Bind(wxEVT_SIZE, [=, last = wxSize(-1, -1)](wxSizeEvent& e) mutable {
        const wxSize size = window->GetClientSize();
        if (size != last) deliver_resize(canvas, size.x, size.y);
        last = size;
        e.Skip();
    });
    // The main loop draws the canvas itself; a paint request tells it that the picture was lost.
    window->Bind(wxEVT_PAINT, [=](wxPaintEvent&) {
        wxPaintDC dc(window);
        deliver_expose(canvas);
    });
    window->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
}

void backend_open() {
    if (Started) return;
    static int argc = 1;
    static char name[] = "orvane";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp || !wxTheApp->CallOnInit()) {
        fprintf(stderr, "orvane: cannot open the display\n");
        std::exit(1);
    }
    // Toolkit warnings go to standard error, never into modal boxes in front of the editor.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxEvtHandler::AddFilter(&Held_Keys);
    F5_Held = F6_Held = F5_Pressed = F6_Pressed = false;
    Loop = std::make_unique<wxGUIEventLoop>();
    Activator = std::make_unique<wxEventLoopActivator>(Loop.get());
    Started = true;
}

void backend_close() {
    if (!Started) return;
    for (Widget w = 1; w <= widget_count(); ++w) {
        NativeWidget& n = native(w);
        delete n.Context;
        n.Context = nullptr;
    }
    for (Widget w = 1; w <= widget_count(); ++w) {
        if (widget_record(w).Kind != WidgetKind::Dialog || !native(w).Window) continue;
        // Children first: a dialog destroys the dialogs it parents.
        if (stored_attribute(w, "PARENTDIALOG") == nullptr) continue;
        native(w).Window->Destroy();
        native(w).Window = nullptr;
    }
    for (Widget w = 1; w <= widget_count(); ++w)
        if (widget_record(w).Kind == WidgetKind::Dialog && native(w).Window) native(w).Window->Destroy();
    clear_natives();
    // Windows destroyed above are deleted by the clean-up below.
    wxEvtHandler::RemoveFilter(&Held_Keys);
    Activator.reset();
    Loop.reset();
    wxEntryCleanup();
    Started = false;
}

void backend_attribute_set(Widget widget, std::string_view name, std::string_view value) {
    if (Started) apply_attribute(widget, name, value);
}

bool backend_read_attribute(Widget widget, std::string_view name, std::string& value) {
    if (!Started || name != "VALUE") return false;
    wxWindow* window = native(widget).Window;
    if (!window) return false;
    switch (widget_record(widget).Kind) {
        case WidgetKind::Text:
        case WidgetKind::MultiLine:
            value = from_wx(static_cast<wxTextCtrl*>(window)->GetValue());
            return true;
        case WidgetKind::List:
        case WidgetKind::Choice: {
            auto* items = dynamic_cast<wxControlWithItems*>(window);
            if (!items) return false;
            const int selected = items->GetSelection();
            value = std::to_string(selected == wxNOT_FOUND ? 0 : selected + 1);
            return true;
        }
        case WidgetKind::Toggle:
            if (auto* radio = dynamic_cast<wxRadioButton*>(window))
                value = radio->GetValue() ? "ON" : "OFF";
            else if (auto* box = dynamic_cast<wxCheckBox*>(window))
                value = box->GetValue() ? "ON" : "OFF";
            else
                return false;
            return true;
        default:
            return false;
    }
}

void backend_show_xy(Widget dialog, int32_t x, int32_t y) {
    if (!Started) return;
    wxWindow* window = build_dialog(dialog);
    wxRect area = wxGetClientDisplayRect();
    wxSize size = window->GetSize();
    window->Move(position(x, area.x, area.width, size.x), position(y, area.y, area.height, size.y));
    window->Show();
    // Only a shown window knows the true sizes of its parts (a framed box's borders, its title):
    // measure them again and fit the window around them.
    forget_best_sizes(window);
    if (window->GetSizer()) window->GetSizer()->SetSizeHints(window);
    window->Raise();
}

void backend_show_place(Widget dialog, const WindowPlace& place) {
    if (!Started) return;
    wxWindow* window = build_dialog(dialog);
    window->Move(place.X, place.Y);
    window->Show();
    forget_best_sizes(window);
    if (window->GetSizer()) window->GetSizer()->SetSizeHints(window);
    // Never smaller than what the window holds needs.
    if (window->HasFlag(wxRESIZE_BORDER)) {
        const wxSize least = window->GetClientSize();
        window->SetClientSize(std::max(least.x, place.Width), std::max(least.y, place.Height));
    }
    window->Move(place.X, place.Y);
    window->Raise();
}

bool backend_window_place(Widget dialog, WindowPlace& place) {
    if (!Started) return false;
    wxWindow* window = native(dialog).Window;
    if (!window) return false;
    // The size inside the frame: the frame's own borders are the window manager's, and known only
    // once it has drawn them.
    const wxPoint at = window->GetPosition();
    const wxSize size = window->GetClientSize();
    place = {at.x, at.y, size.x, size.y};
    return true;
}

WindowPlace backend_screen_area() {
    if (!Started) return {0, 0, 1280, 1024};
    const wxRect area = wxGetClientDisplayRect();
    return {area.x, area.y, area.width, area.height};
}

void backend_loop_step() {
    if (!Started) return;
    bool dispatched = false;
    while (Loop->Pending()) {
        Loop->Dispatch();
        dispatched = true;
    }
    // Idle handling (updates of the controls, deferred deletes, queued calls) runs after events, as
    // a toolkit's own loop runs it, and again while a handler asks for more; run every pass, it
    // would walk every window fifty times a second for nothing.
    if (dispatched || Idle_Wanted || wxTheApp->HasPendingEvents()) Idle_Wanted = Loop->ProcessIdle();
}

bool backend_gl_make_current(Widget canvas) {
    if (!Started) return false;
    NativeWidget& n = native(canvas);
    auto* window = static_cast<wxGLCanvas*>(n.Window);
    if (!window || !n.Context || !window->IsShownOnScreen()) return false;
    return n.Context->SetCurrent(*window);
}

void backend_gl_swap_buffers(Widget canvas) {
    if (!Started) return;
    auto* window = static_cast<wxGLCanvas*>(native(canvas).Window);
    if (window && window->IsShownOnScreen()) window->SwapBuffers();
}

bool backend_canvas_pointer(Widget canvas, int32_t& x, int32_t& y) {
    if (!Started) return false;
    auto* window = native(canvas).Window;
    if (!window || !window->IsShownOnScreen()) return false;
    const wxPoint at = window->ScreenToClient(wxGetMousePosition());
    x = at.x;
    y = at.y;
    return wxRect(window->GetClientSize()).Contains(at);
}

bool backend_key_held(int32_t key) {
    if (!Started || !main_frame() || !main_frame()->IsActive()) return false;
    bool& pressed = key == KEY_F5 ? F5_Pressed : F6_Pressed;
    const bool held = (key == KEY_F5 ? F5_Held : key == KEY_F6 ? F6_Held : false) || pressed;
    if (key == KEY_F5 || key == KEY_F6) pressed = false;
    return held;
}
