// The headless backend: records what the program does and answers from the test's script.
#include "toolkit/headless.h"

#include <deque>
#include <map>
#include <set>

#include "toolkit/backend.h"
#include "toolkit/registry.h"

namespace {

// Every record in order; backend_open and headless_clear_log empty it.
std::vector<HeadlessRecord> Log;
// Scripted answers, used front first by backend_alarm; Choices below serves backend_file_dialog
// the same way.
std::deque<int32_t> Answers;
std::deque<FileChoice> Choices;
std::set<int32_t> Held_Keys;
// While false, backend_key_held reports no key as held.
bool Main_Active = true;
// Events from headless_post, run by the next backend_loop_step.
std::deque<std::function<void()>> Posted;

void record(std::string kind, Widget target, std::string_view name, std::string_view value) {
    Log.push_back({std::move(kind), target, std::string(name), std::string(value)});
}

// The entry over the canvas. backend_canvas_entry_close resets it to these defaults, so Shown
// false means no entry is open.
struct HeadlessEntry {
    bool Shown = false;
    int32_t X = 0, Y = 0;
    std::string Text, Note;
};
HeadlessEntry Entry;
std::string Clipboard_Text, Clipboard_Graph;
bool Clipboard_Full = false;
WindowPlace Screen{0, 0, 1280, 1024};
// The last known place of each dialog. It is set by the show calls and headless_move_window and
// read by backend_window_place.
std::map<Widget, WindowPlace> Places;

// A dialog shown without a place of its own gets a size a real one might have.
constexpr int32_t SHOWN_WIDTH = 600, SHOWN_HEIGHT = 400;

// Turns TK_LEFT and TK_CENTER into a coordinate and takes any other value as given. With a
// 1280-wide screen at 0 and a 600-wide dialog, TK_CENTER gives (1280 - 600) / 2 = 340.
int32_t placed(int32_t requested, int32_t start, int32_t area, int32_t size) {
    if (requested == TK_LEFT) return start;
    if (requested == TK_CENTER) return start + (area - size) / 2;
    return requested;
}

bool Pointer_Inside = false;
int32_t Pointer_X = 0, Pointer_Y = 0;

}  // namespace

// Puts every piece of state back to its starting value, including the default screen and an active
// main window, so each test starts from nothing.
void backend_open() {
    Log.clear();
    Answers.clear();
    Choices.clear();
    Held_Keys.clear();
    Main_Active = true;
    Pointer_Inside = false;
    Posted.clear();
    Entry = {};
    Clipboard_Full = false;
    Clipboard_Text.clear();
    Clipboard_Graph.clear();
    Places.clear();
    Screen = {0, 0, 1280, 1024};
}

void backend_close() {
    record("close", 0, "", "");
    // Queued events are dropped so none runs after the close.
    Posted.clear();
}

void backend_attribute_set(Widget widget, std::string_view name, std::string_view value) {
    record("attribute", widget, name, value);
    // Only VALUE triggers the edit callback; other attributes are just recorded.
    if (name == "VALUE") deliver_edit(widget);  // a test's setting stands for the user's typing
}

// There are no live widgets, so there is never a live value to report.
bool backend_read_attribute(Widget, std::string_view, std::string&) { return false; }

void backend_show_xy(Widget dialog, int32_t x, int32_t y) {
    record("show", dialog, std::to_string(x) + "," + std::to_string(y), "");
    WindowPlace& place = Places[dialog];
    // A dialog with no stored width gets 600 x 400. A size set by backend_show_place or
    // headless_move_window is kept, and only the position changes.
    if (place.Width == 0) place.Width = SHOWN_WIDTH, place.Height = SHOWN_HEIGHT;
    place.X = placed(x, Screen.X, Screen.Width, place.Width);
    place.Y = placed(y, Screen.Y, Screen.Height, place.Height);
}

void backend_show_place(Widget dialog, const WindowPlace& place) {
    record("show", dialog,
           std::to_string(place.X) + "," + std::to_string(place.Y) + "," + std::to_string(place.Width) + "," +
               std::to_string(place.Height),
           "");
    Places[dialog] = place;
}

bool backend_window_place(Widget dialog, WindowPlace& place) {
    auto found = Places.find(dialog);
    if (found == Places.end()) return false;
    place = found->second;
    return true;
}

WindowPlace backend_screen_area() { return Screen; }
void headless_set_screen(const WindowPlace& area) { Screen = area; }
void headless_move_window(Widget dialog, const WindowPlace& place) { Places[dialog] = place; }

void backend_canvas_entry(Widget canvas, int32_t x, int32_t y, std::string_view text) {
    record("entry", canvas, std::to_string(x) + "," + std::to_string(y), text);
    // Opening replaces any entry already shown and clears its note.
    Entry = {true, x, y, std::string(text), ""};
}
void backend_canvas_entry_note(std::string_view note) { Entry.Note = std::string(note); }
void backend_canvas_entry_close() { Entry = {}; }

bool headless_entry_shown() { return Entry.Shown; }
std::string headless_entry_text() { return Entry.Text; }
std::string headless_entry_note() { return Entry.Note; }
int32_t headless_entry_x() { return Entry.X; }
int32_t headless_entry_y() { return Entry.Y; }
// Does nothing when no entry is open. Otherwise the text is stored before the apply callback runs,
// so the callback sees it.
void headless_entry_apply(const std::string& text) {
    if (!Entry.Shown) return;
    Entry.Text = text;
    deliver_entry(TK_ENTRY_APPLY, text);
}
void headless_entry_leave() {
    if (Entry.Shown) deliver_entry(TK_ENTRY_CANCEL, "");
}

void backend_clipboard_put(std::string_view text, std::string_view graph) {
    // The graph content goes in Name and the text in Value, as the record kinds list them.
    record("clipboard", 0, graph, text);
    Clipboard_Text = std::string(text);
    Clipboard_Graph = std::string(graph);
    Clipboard_Full = true;
}

bool backend_clipboard_get(std::string& text, std::string& graph) {
    // Until something is put or set, the clipboard reads as empty.
    if (!Clipboard_Full) return false;
    text = Clipboard_Text;
    graph = Clipboard_Graph;
    return true;
}

void headless_set_clipboard(const std::string& text, const std::string& graph) {
    Clipboard_Text = text;
    Clipboard_Graph = graph;
    Clipboard_Full = true;
}
std::string headless_clipboard_text() { return Clipboard_Text; }
std::string headless_clipboard_graph() { return Clipboard_Graph; }
void headless_canvas_leave(Widget canvas) { deliver_leave(canvas); }

void backend_message(std::string_view title, std::string_view text) { record("message", 0, title, text); }

int32_t backend_alarm(std::string_view title, std::string_view text, std::string_view, std::string_view,
                      std::string_view) {
    record("question", 0, title, text);
    // With the script used up, every question is answered 2.
    if (Answers.empty()) return 2;
    int32_t answer = Answers.front();
    Answers.pop_front();
    return answer;
}

FileChoice backend_file_dialog(FileDialogKind, std::string_view title, const std::vector<FileFilter>&,
                               const std::string& directory, std::string_view, bool) {
    record("file_dialog", 0, title, directory);
    // A default FileChoice stands for a cancelled dialog.
    if (Choices.empty()) return {};
    FileChoice choice = Choices.front();
    Choices.pop_front();
    return choice;
}

void backend_help(const std::string& path) { record("help", 0, "", path); }
std::string backend_help_text() { return {}; }

void backend_loop_step() {
    record("loop_step", 0, "", "");
    // Events posted while these run wait for the next step, as on a real display.
    std::deque<std::function<void()>> now;
    now.swap(Posted);
    for (auto& event : now) event();
}

bool backend_gl_make_current(Widget canvas) {
    record("make_current", canvas, "", "");
    // The headless canvas always accepts being made current.
    return true;
}

void backend_gl_swap_buffers(Widget canvas) { record("swap", canvas, "", ""); }


bool backend_canvas_pointer(Widget, int32_t& x, int32_t& y) {
    x = Pointer_X;
    y = Pointer_Y;
    return Pointer_Inside;
}

void headless_set_pointer(bool inside, int32_t x, int32_t y) {
    Pointer_Inside = inside;
    Pointer_X = x;
    Pointer_Y = y;
}

bool backend_key_held(int32_t key) { return Main_Active && Held_Keys.count(key) > 0; }

const std::vector<HeadlessRecord>& headless_log() { return Log; }
void headless_clear_log() { Log.clear(); }

// Replaces whatever remained of the earlier script; it does not append to it.
void headless_answer_questions(std::vector<int32_t> answers) { Answers.assign(answers.begin(), answers.end()); }
void headless_answer_file_dialogs(std::vector<FileChoice> choices) { Choices.assign(choices.begin(), choices.end()); }

void headless_set_key_held(int32_t key, bool held) {
    if (held)
        Held_Keys.insert(key);
    else
        Held_Keys.erase(key);
}

void headless_set_active(bool active) { Main_Active = active; }
void headless_post(std::function<void()> event) { Posted.push_back(std::move(event)); }

void headless_click(std::string_view action) {
    if (action.empty()) return;
    // Widgets are numbered from 1 to widget_count. Only the first widget whose action matches is
    // delivered, and an empty name returns before any match is tried.
    for (Widget w = 1; w <= widget_count(); ++w) {
        if (widget_record(w).Action == action) {
            deliver_action(w);
            return;
        }
    }
}

void headless_close_box(Widget dialog) { deliver_close(dialog); }

void headless_select(Widget widget, int32_t item) {
    if (!widget_exists(widget)) return;
    // The selection is stored before the action runs, so the callback reads the new item number.
    // An unknown widget is ignored.
    store_attribute(widget, "VALUE", std::to_string(item));
    deliver_action(widget);
}

// A frame key always arrives as a press (1).
void headless_frame_key(Widget frame, int32_t key) { deliver_key(frame, key, 1); }

void headless_canvas_button(Widget canvas, char button, int32_t pressed, int32_t x, int32_t y,
                            const std::string& status) {
    deliver_button(canvas, button, pressed, x, y, status);
}

void headless_canvas_motion(Widget canvas, int32_t x, int32_t y, const std::string& status) {
    deliver_motion(canvas, x, y, status);
}

void headless_canvas_key(Widget canvas, int32_t key, int32_t press) { deliver_key(canvas, key, press); }

void headless_canvas_resize(Widget canvas, int32_t width, int32_t height) {
    deliver_resize(canvas, width, height);
}

void headless_canvas_expose(Widget canvas) { deliver_expose(canvas); }
void headless_canvas_wheel(Widget canvas, int32_t steps, int32_t x, int32_t y, const std::string& status) {
    deliver_wheel(canvas, steps, x, y, status);
}

bool headless_visible(Widget dialog) {
    const std::string* visible = stored_attribute(dialog, "VISIBLE");
    // A missing VISIBLE attribute, or any value other than exactly "YES", counts as hidden.
    return visible && *visible == "YES";
}
