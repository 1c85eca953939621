// The widget table, names and callbacks shared by both backends.
#include "toolkit/registry.h"

#include <functional>

#include "toolkit/backend.h"

namespace {

struct Callbacks {
    ActionFn Action = nullptr;
    ButtonFn Button = nullptr;
    MotionFn Motion = nullptr;
    KeyFn Key = nullptr;
    ResizeFn Resize = nullptr;
    WheelFn Wheel = nullptr;
    EntryFn Entry = nullptr;
};

std::vector<WidgetRecord> Widgets;  // handle h is Widgets[h - 1]
std::map<std::string, Widget, std::less<>> Handles;
std::map<std::string, Callbacks, std::less<>> Functions;

// Returns the new record's handle, which is the table size after the push, so the first widget is
// 1. Each child is kept only if it exists and has no parent yet, so tk_hbox({a, a}) adopts a once
// and lists it once. Children must exist before their container, so a parent's handle is always
// larger than its children's.
Widget add_widget(WidgetKind kind, std::string_view action, std::initializer_list<Widget> children) {
    WidgetRecord record;
    record.Kind = kind;
    record.Action = std::string(action);
    Widgets.push_back(std::move(record));
    const Widget handle = static_cast<Widget>(Widgets.size());
    for (Widget child : children) {
        // A child belongs to one container; a second claim on it is ignored.
        if (!widget_exists(child) || child == handle || widget_record(child).Parent != 0) continue;
        widget_record(child).Parent = handle;
        widget_record(handle).Children.push_back(child);
    }
    return handle;
}

// The title goes in as a stored TITLE attribute only, without a backend call.
Widget add_titled(WidgetKind kind, std::string_view title, std::string_view action) {
    Widget widget = add_widget(kind, action, {});
    store_attribute(widget, "TITLE", title);
    return widget;
}

// The pointer points into a std::map node, which stays valid when other actions are registered,
// until clear_registry.
const Callbacks* callbacks_of(std::string_view action) {
    auto found = Functions.find(action);
    return found == Functions.end() ? nullptr : &found->second;
}

// The callback a canvas names in one of its *_CB attributes.
const Callbacks* canvas_callbacks(Widget canvas, std::string_view attribute) {
    // Two-step look-up: the canvas attribute holds an action name, and that name selects the
    // callbacks. A canvas without the attribute, or an unknown handle, gives nullptr.
    const std::string* action = stored_attribute(canvas, attribute);
    return action ? callbacks_of(*action) : nullptr;
}

}  // namespace

// Handles are 1..size, so 0, negatives and handles from before clear_registry (beyond the new
// size) are rejected.
bool widget_exists(Widget widget) { return widget >= 1 && widget <= static_cast<Widget>(Widgets.size()); }
// Does no bounds check; the handle must have passed widget_exists.
WidgetRecord& widget_record(Widget widget) { return Widgets[static_cast<size_t>(widget - 1)]; }
int32_t widget_count() { return static_cast<int32_t>(Widgets.size()); }

// Linear scan with an exact, case-sensitive name match. tk_set_attribute upper-cases names before
// storing, so look-ups need the upper-case form.
const std::string* stored_attribute(Widget widget, std::string_view name) {
    if (!widget_exists(widget)) return nullptr;
    for (const Attribute& attribute : widget_record(widget).Attributes)
        if (attribute.Name == name) return &attribute.Value;
    return nullptr;
}

// An existing name keeps its place in the list and only its value changes; a new name goes at the
// end.
void store_attribute(Widget widget, std::string_view name, std::string_view value) {
    if (!widget_exists(widget)) return;
    for (Attribute& attribute : widget_record(widget).Attributes) {
        if (attribute.Name == name) {
            attribute.Value = std::string(value);
            return;
        }
    }
    widget_record(widget).Attributes.push_back({std::string(name), std::string(value)});
}

// The canvas entry open now, and the action its answer goes to.
namespace {
// Only one canvas entry is tracked at a time, whatever the canvas.
bool Entry_Shown = false;
std::string Entry_Action;
}  // namespace

// A handle that is not a canvas is ignored. A second call replaces Entry_Action, so later answers
// go to the newest action.
void tk_canvas_entry(Widget canvas, int32_t x, int32_t y, std::string_view text, std::string_view action) {
    if (!widget_exists(canvas) || widget_record(canvas).Kind != WidgetKind::Canvas) return;
    Entry_Shown = true;
    Entry_Action = std::string(action);
    backend_canvas_entry(canvas, x, y, text);
}

// A note with no entry shown is dropped.
void tk_canvas_entry_note(std::string_view note) {
    if (Entry_Shown) backend_canvas_entry_note(note);
}

// Closing twice is harmless: the second call returns at once and the backend is told once.
void tk_canvas_entry_close() {
    if (!Entry_Shown) return;
    Entry_Shown = false;
    backend_canvas_entry_close();
}

bool tk_canvas_entry_shown() { return Entry_Shown; }

// An apply leaves the entry open for the program to close or annotate. A cancel still reaches the
// callback, looked up under the action saved when the entry opened.
void deliver_entry(int32_t outcome, const std::string& text) {
    if (!Entry_Shown) return;
    // Answered once: a cancel closes the entry before the program hears of it.
    if (outcome == TK_ENTRY_CANCEL) tk_canvas_entry_close();
    if (EntryFn function = find_entry(Entry_Action)) function(outcome, text);
}

void tk_clipboard_put(std::string_view text, std::string_view graph) { backend_clipboard_put(text, graph); }
// Both outputs are emptied first, so they are empty whenever the backend adds nothing.
bool tk_clipboard_get(std::string& text, std::string& graph) {
    text.clear();
    graph.clear();
    return backend_clipboard_get(text, graph);
}

// Only dialogs have a place; other kinds answer false without asking the backend.
bool tk_window_place(Widget dialog, WindowPlace& place) {
    if (!widget_exists(dialog) || widget_record(dialog).Kind != WidgetKind::Dialog) return false;
    return backend_window_place(dialog, place);
}

// VISIBLE is stored as YES directly, and the backend is told through backend_show_place rather
// than an attribute set.
void tk_show_place(Widget dialog, const WindowPlace& place) {
    if (!widget_exists(dialog) || widget_record(dialog).Kind != WidgetKind::Dialog) return;
    store_attribute(dialog, "VISIBLE", "YES");
    backend_show_place(dialog, place);
}

WindowPlace tk_screen_area() { return backend_screen_area(); }

// Handles restart at 1 after this, so handles from before it may name new widgets.
void clear_registry() {
    Entry_Shown = false;
    Entry_Action.clear();
    Widgets.clear();
    Handles.clear();
    Functions.clear();
}

// The canvas has no action; its callbacks are found through its *_CB attributes.
Widget tk_gl_canvas() { return add_widget(WidgetKind::Canvas, "", {}); }
Widget tk_button(std::string_view title, std::string_view action) { return add_titled(WidgetKind::Button, title, action); }
Widget tk_toggle(std::string_view title, std::string_view action) { return add_titled(WidgetKind::Toggle, title, action); }
Widget tk_radio(Widget child) { return add_widget(WidgetKind::Radio, "", {child}); }
Widget tk_list(std::string_view action) { return add_widget(WidgetKind::List, action, {}); }
Widget tk_choice(std::string_view action) { return add_widget(WidgetKind::Choice, action, {}); }
Widget tk_text(std::string_view action) { return add_widget(WidgetKind::Text, action, {}); }
Widget tk_multiline(std::string_view action) { return add_widget(WidgetKind::MultiLine, action, {}); }
Widget tk_label(std::string_view title) { return add_titled(WidgetKind::Label, title, ""); }
Widget tk_fill() { return add_widget(WidgetKind::Fill, "", {}); }
Widget tk_separator() { return add_widget(WidgetKind::Separator, "", {}); }
Widget tk_hbox(std::initializer_list<Widget> children) { return add_widget(WidgetKind::HBox, "", children); }
Widget tk_vbox(std::initializer_list<Widget> children) { return add_widget(WidgetKind::VBox, "", children); }
Widget tk_frame(Widget child) { return add_widget(WidgetKind::Frame, "", {child}); }
Widget tk_dialog(Widget child) { return add_widget(WidgetKind::Dialog, "", {child}); }
Widget tk_item(std::string_view title, std::string_view action) { return add_titled(WidgetKind::Item, title, action); }
// Same as add_titled but with the menu adopted as the submenu's child first.
Widget tk_submenu(std::string_view title, Widget menu) {
    Widget submenu = add_widget(WidgetKind::Submenu, "", {menu});
    store_attribute(submenu, "TITLE", title);
    return submenu;
}
Widget tk_menu(std::initializer_list<Widget> entries) { return add_widget(WidgetKind::Menu, "", entries); }

// Naming an unknown widget erases the name instead; an empty name is ignored.
void tk_set_handle(std::string_view name, Widget widget) {
    if (name.empty()) return;
    if (widget_exists(widget))
        Handles[std::string(name)] = widget;
    else
        Handles.erase(std::string(name));
}

Widget tk_get_handle(std::string_view name) {
    auto found = Handles.find(name);
    return found == Handles.end() ? 0 : found->second;
}

// A handle name wins. Otherwise the lowest handle whose action matches is returned: with two
// buttons made with action "Undo", tk_find("Undo") gives the first one.
Widget tk_find(std::string_view name) {
    if (Widget widget = tk_get_handle(name)) return widget;
    if (name.empty()) return 0;
    for (size_t i = 0; i < Widgets.size(); ++i)
        if (Widgets[i].Action == name) return static_cast<Widget>(i + 1);
    return 0;
}

// operator[] creates the action's entry on first use. Each setter fills one slot and leaves the
// others as they were.
void tk_set_function(std::string_view action, ActionFn function) { Functions[std::string(action)].Action = function; }
void tk_set_button_function(std::string_view action, ButtonFn function) { Functions[std::string(action)].Button = function; }
void tk_set_motion_function(std::string_view action, MotionFn function) { Functions[std::string(action)].Motion = function; }
void tk_set_key_function(std::string_view action, KeyFn function) { Functions[std::string(action)].Key = function; }
void tk_set_resize_function(std::string_view action, ResizeFn function) { Functions[std::string(action)].Resize = function; }
void tk_set_wheel_function(std::string_view action, WheelFn function) { Functions[std::string(action)].Wheel = function; }
void tk_set_entry_function(std::string_view action, EntryFn function) { Functions[std::string(action)].Entry = function; }

// True only when at least one slot is non-null, so an entry whose functions were all set to
// nullptr counts as none.
bool tk_has_function(std::string_view action) {
    const Callbacks* found = callbacks_of(action);
    return found && (found->Action || found->Button || found->Motion || found->Key || found->Resize || found->Wheel || found->Entry);
}

ActionFn find_action(std::string_view action) { auto c = callbacks_of(action); return c ? c->Action : nullptr; }
ButtonFn find_button(std::string_view action) { auto c = callbacks_of(action); return c ? c->Button : nullptr; }
MotionFn find_motion(std::string_view action) { auto c = callbacks_of(action); return c ? c->Motion : nullptr; }
KeyFn find_key(std::string_view action) { auto c = callbacks_of(action); return c ? c->Key : nullptr; }
ResizeFn find_resize(std::string_view action) { auto c = callbacks_of(action); return c ? c->Resize : nullptr; }
EntryFn find_entry(std::string_view action) { auto c = callbacks_of(action); return c ? c->Entry : nullptr; }

// Uses the action given when the widget was made, not any attribute.
void deliver_action(Widget widget) {
    if (!widget_exists(widget)) return;
    if (ActionFn function = find_action(widget_record(widget).Action)) function();
}

// A CLOSE_CB naming an action with no registered function does nothing, so the dialog stays open.
// Without CLOSE_CB, hiding goes through tk_set_attribute, so the backend hides it too.
void deliver_close(Widget dialog) {
    if (!widget_exists(dialog)) return;
    // The dialog stays open: its close action decides, possibly after asking the user.
    if (const std::string* action = stored_attribute(dialog, "CLOSE_CB")) {
        if (ActionFn function = find_action(*action)) function();
        return;
    }
    tk_set_attribute(dialog, "VISIBLE", "NO");
}

// These canvas deliveries skip the widget_exists check; an unknown handle finds no attribute and
// delivers nothing.
void deliver_button(Widget canvas, char button, int32_t pressed, int32_t x, int32_t y,
                    const std::string& status) {
    const Callbacks* c = canvas_callbacks(canvas, "BUTTON_CB");
    if (c && c->Button) c->Button(button, pressed, x, y, status);
}

void deliver_motion(Widget canvas, int32_t x, int32_t y, const std::string& status) {
    const Callbacks* c = canvas_callbacks(canvas, "MOTION_CB");
    if (c && c->Motion) c->Motion(x, y, status);
}

// Any widget kind may carry KEYPRESS_CB, not only a canvas.
void deliver_key(Widget widget, int32_t key, int32_t press) {
    const Callbacks* c = canvas_callbacks(widget, "KEYPRESS_CB");
    if (c && c->Key) c->Key(key, press);
}

void deliver_resize(Widget canvas, int32_t width, int32_t height) {
    const Callbacks* c = canvas_callbacks(canvas, "RESIZE_CB");
    if (c && c->Resize) c->Resize(width, height);
}

void deliver_wheel(Widget canvas, int32_t steps, int32_t x, int32_t y, const std::string& status) {
    const Callbacks* c = canvas_callbacks(canvas, "WHEEL_CB");
    if (c && c->Wheel) c->Wheel(steps, x, y, status);
}

// The leave callback is a plain action, stored in the Action slot by tk_set_function.
void deliver_leave(Widget canvas) {
    const Callbacks* c = canvas_callbacks(canvas, "LEAVE_CB");
    if (c && c->Action) c->Action();
}

// Each call counts one user change. tk_edit_count compares against a count the program saw
// earlier.
void deliver_edit(Widget text) {
    if (widget_exists(text)) ++widget_record(text).Edits;
}

int32_t tk_edit_count(Widget text) { return widget_exists(text) ? widget_record(text).Edits : 0; }

void deliver_expose(Widget canvas) {
    if (widget_exists(canvas)) widget_record(canvas).Exposed = true;
}

// Read and clear: after one expose, two calls give true, then false.
bool tk_canvas_exposed(Widget canvas) {
    if (!widget_exists(canvas)) return false;
    const bool exposed = widget_record(canvas).Exposed;
    widget_record(canvas).Exposed = false;
    return exposed;
}

// Walks up the parent chain to the nearest Radio ancestor. Each parent's handle is larger than its
// child's, so the walk always ends at a root with Parent 0.
Widget radio_of(Widget toggle) {
    for (Widget w = widget_exists(toggle) ? widget_record(toggle).Parent : 0; w != 0;
         w = widget_record(w).Parent)
        if (widget_record(w).Kind == WidgetKind::Radio) return w;
    return 0;
}

// Depth-first, each container's children in their listed order, including toggles inside nested
// containers. For example, tk_radio(tk_vbox({t1, tk_hbox({t2})})) gives t1, then t2.
std::vector<Widget> radio_toggles(Widget radio) {
    std::vector<Widget> toggles;
    std::function<void(Widget)> walk = [&](Widget w) {
        for (Widget child : widget_record(w).Children) {
            if (widget_record(child).Kind == WidgetKind::Toggle) toggles.push_back(child);
            walk(child);
        }
    };
    if (widget_exists(radio)) walk(radio);
    return toggles;
}
