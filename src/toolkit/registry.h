// Inside the toolkit: the widget table, the names, the callbacks and the images that both backends
// share, and the few calls each backend provides (backend.h). Not for use outside src/toolkit.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/toolkit.h"

enum class WidgetKind {
    Canvas, Button, Toggle, Radio, List, Choice, Text, MultiLine, Label, Fill, Separator,
    HBox, VBox, Frame, Dialog, Item, Submenu, Menu
};

struct WidgetRecord {
    WidgetKind Kind = WidgetKind::Fill;
    std::string Action;
    std::vector<Attribute> Attributes;  // in the order first set; later sets replace the value
    std::vector<Widget> Children;
    Widget Parent = 0;
    bool Exposed = false;  // a canvas the window system asked to paint again
    int32_t Edits = 0;     // changes of a text field's VALUE the program did not make
};

// True when widget names a live widget.
bool widget_exists(Widget widget);
// The record of a live widget; call only after widget_exists.
WidgetRecord& widget_record(Widget widget);
// Number of widget handles given out (handles are 1..count).
int32_t widget_count();

// The stored value of an attribute, or nullptr when never set.
const std::string* stored_attribute(Widget widget, std::string_view name);
// Stores without telling the backend (for values the user changed on screen).
void store_attribute(Widget widget, std::string_view name, std::string_view value);

// Callback look-up by action name; nullptr when none is registered.
ActionFn find_action(std::string_view action);
ButtonFn find_button(std::string_view action);
MotionFn find_motion(std::string_view action);
KeyFn find_key(std::string_view action);
ResizeFn find_resize(std::string_view action);
EntryFn find_entry(std::string_view action);

// Event delivery shared by the backends: each looks up the callback the widget names.
void deliver_action(Widget widget);  // a button, toggle or menu item was used
void deliver_close(Widget dialog);   // the dialog's close box was used
void deliver_button(Widget canvas, char button, int32_t pressed, int32_t x, int32_t y,
                    const std::string& status);
void deliver_motion(Widget canvas, int32_t x, int32_t y, const std::string& status);
void deliver_key(Widget widget, int32_t key, int32_t press);  // a canvas, or a frame's keys (KEYPRESS_CB)
void deliver_resize(Widget canvas, int32_t width, int32_t height);
void deliver_expose(Widget canvas);
void deliver_edit(Widget text);  // the user changed the text of a text field
void deliver_leave(Widget canvas);  // the pointer left the canvas, no button held
// The canvas entry was answered (its action is the one tk_canvas_entry named); a cancel closes it.
void deliver_entry(int32_t outcome, const std::string& text);
void deliver_wheel(Widget canvas, int32_t steps, int32_t x, int32_t y, const std::string& status);  // the canvas's picture was lost and must be drawn again

// Forgets every widget, name and callback (tk_close).
void clear_registry();

// The radio group a toggle belongs to (0 when none).
Widget radio_of(Widget toggle);
// The toggles inside a radio group, in creation order.
std::vector<Widget> radio_toggles(Widget radio);
