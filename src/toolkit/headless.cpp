// The headless backend: records what the program does and answers from the test's script.
#include "toolkit/headless.h"

#include <deque>
#include <set>

#include "toolkit/backend.h"
#include "toolkit/registry.h"

namespace {

std::vector<HeadlessRecord> Log;
std::deque<int32_t> Answers;
std::deque<FileChoice> Choices;
std::set<int32_t> Held_Keys;
bool Main_Active = true;
std::deque<std::function<void()>> Posted;

void record(std::string kind, Widget target, std::string_view name, std::string_view value) {
    Log.push_back({std::move(kind), target, std::string(name), std::string(value)});
}

bool Pointer_Inside = false;
int32_t Pointer_X = 0, Pointer_Y = 0;

}  // namespace

void backend_open() {
    Log.clear();
    Answers.clear();
    Choices.clear();
    Held_Keys.clear();
    Main_Active = true;
    Pointer_Inside = false;
    Posted.clear();
}

void backend_close() {
    record("close", 0, "", "");
    Posted.clear();
}

void backend_attribute_set(Widget widget, std::string_view name, std::string_view value) {
    record("attribute", widget, name, value);
    if (name == "VALUE") deliver_edit(widget);  // a test's setting stands for the user's typing
}

bool backend_read_attribute(Widget, std::string_view, std::string&) { return false; }

void backend_show_xy(Widget dialog, int32_t x, int32_t y) {
    record("show", dialog, std::to_string(x) + "," + std::to_string(y), "");
}

void backend_message(std::string_view title, std::string_view text) { record("message", 0, title, text); }

int32_t backend_alarm(std::string_view title, std::string_view text, std::string_view, std::string_view,
                      std::string_view) {
    record("question", 0, title, text);
    if (Answers.empty()) return 2;
    int32_t answer = Answers.front();
    Answers.pop_front();
    return answer;
}

FileChoice backend_file_dialog(FileDialogKind, std::string_view title, const std::vector<FileFilter>&,
                               const std::string& directory) {
    record("file_dialog", 0, title, directory);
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
    store_attribute(widget, "VALUE", std::to_string(item));
    deliver_action(widget);
}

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
    return visible && *visible == "YES";
}
