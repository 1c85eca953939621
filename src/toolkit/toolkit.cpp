// The toolkit calls common to both backends: attributes, images, and forwarding to the backend.
#include <cstdlib>
#include <map>

#include "toolkit/backend.h"
#include "toolkit/registry.h"

namespace {

// Loaded images keyed by the name inside each file; they live until tk_close.
std::map<std::string, LedImage, std::less<>> Images;

// ASCII only: bytes outside a..z, including UTF-8 bytes, are copied unchanged.
std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}

// Ticking one toggle of a radio group unticks the others.
void untick_partners(Widget toggle) {
    // A toggle outside any radio group gets radio_of 0 and so an empty list. Only each partner's
    // stored VALUE becomes OFF here.
    for (Widget partner : radio_toggles(radio_of(toggle)))
        if (partner != toggle) store_attribute(partner, "VALUE", "OFF");
}

}  // namespace

void tk_open() {
    // Closing first lets a second tk_open start afresh, with handles again from 1.
    tk_close();
    backend_open();
}

void tk_close() {
    // The backend is released before the table it reads from is emptied.
    backend_close();
    clear_registry();
    Images.clear();
}

void tk_set_attribute(Widget widget, std::string_view name, std::string_view value) {
    if (!widget_exists(widget) || name.empty()) return;
    const std::string key = upper(name);
    // With VALUE "a", APPEND "b" gives "a\nb". Going through VALUE again applies the NC limit and
    // tells the backend.
    if (key == "APPEND") {
        // Appending is setting the whole text: the added text goes on a line of its own.
        std::string text = tk_get_attribute(widget, "VALUE");
        if (!text.empty()) text += '\n';
        text += value;
        tk_set_attribute(widget, "VALUE", text);
        return;
    }
    // Only the value ALL, in any case, is handled here; other REMOVEITEM values fall through and
    // are stored like any attribute.
    if (key == "REMOVEITEM" && upper(value) == "ALL") {
        // The items go with their stored values, so nothing brings them back.
        auto& attributes = widget_record(widget).Attributes;
        std::erase_if(attributes, [](const Attribute& a) {
            // Item attributes are the ones named by digits only ("1", "2", ...). VALUE becomes
            // "0", meaning nothing selected.
            return !a.Name.empty() && a.Name.find_first_not_of("0123456789") == std::string::npos;
        });
        store_attribute(widget, "VALUE", "0");
        backend_attribute_set(widget, key, "ALL");
        return;
    }
    if (key == "VALUE" && widget_record(widget).Kind == WidgetKind::Text) {
        // A field of NC characters holds no more, as the native one does.
        const std::string* limit = stored_attribute(widget, "NC");
        // An NC that is missing, zero or not a number (strtol gives 0) sets no limit. With NC 5,
        // "abcdefg" is stored as "abcde"; the cut counts bytes.
        const long nc = limit ? std::strtol(limit->c_str(), nullptr, 10) : 0;
        if (nc > 0 && value.size() > static_cast<size_t>(nc)) value = value.substr(0, static_cast<size_t>(nc));
    }
    store_attribute(widget, key, value);
    // Only a value of ON, in any case, on a Toggle unticks the others in its group.
    if (key == "VALUE" && upper(value) == "ON" && widget_record(widget).Kind == WidgetKind::Toggle)
        untick_partners(widget);
    backend_attribute_set(widget, key, value);
}

void tk_update_attribute(Widget widget, std::string_view name, std::string_view value) {
    // The comparison uses tk_get_attribute, so a value the user changed on screen counts as
    // current.
    if (tk_get_attribute(widget, name) != value) tk_set_attribute(widget, name, value);
}

void tk_set_attributes(Widget widget, std::string_view attributes) {
    for (const Attribute& attribute : parse_attributes(attributes))
        tk_set_attribute(widget, attribute.Name, attribute.Value);
}

// The backend's live value, when it has one, wins over the stored one.
std::string tk_get_attribute(Widget widget, std::string_view name) {
    if (!widget_exists(widget)) return {};
    const std::string key = upper(name);
    std::string live;
    if (backend_read_attribute(widget, key, live)) return live;
    const std::string* stored = stored_attribute(widget, key);
    return stored ? *stored : std::string();
}

bool tk_load_led(const std::string& path) {
    LedImage image;
    if (!read_led_file(path, image)) return false;
    // A file defining a name already loaded replaces the earlier image.
    std::string name = image.Name;
    Images[name] = std::move(image);
    return true;
}

const LedImage* tk_image(std::string_view name) {
    auto found = Images.find(name);
    return found == Images.end() ? nullptr : &found->second;
}

void tk_show_xy(Widget dialog, int32_t x, int32_t y) {
    // Non-dialogs are ignored; VISIBLE is stored so a later read sees YES.
    if (!widget_exists(dialog) || widget_record(dialog).Kind != WidgetKind::Dialog) return;
    store_attribute(dialog, "VISIBLE", "YES");
    backend_show_xy(dialog, x, y);
}

void tk_message(std::string_view title, std::string_view text) { backend_message(title, text); }

int32_t tk_alarm(std::string_view title, std::string_view text, std::string_view button1,
                 std::string_view button2) {
    // Any answer but 1, including a dismissal, counts as the second button.
    return backend_alarm(title, text, button1, button2, "") == 1 ? 1 : 2;
}

int32_t tk_alarm3(std::string_view title, std::string_view text, std::string_view button1,
                  std::string_view button2, std::string_view button3) {
    const int32_t answer = backend_alarm(title, text, button1, button2, button3);
    // Any answer other than 1 or 2 becomes 3, so a dismissal picks the third button.
    return answer == 1 || answer == 2 ? answer : 3;
}

FileChoice tk_file_dialog(FileDialogKind kind, std::string_view title, std::string_view filter,
                          std::string_view filter_info, const std::string& directory) {
    // Wraps the single pattern as a one-entry filter list, so Filter in the result is 0 when a
    // file is chosen.
    return backend_file_dialog(kind, title, {FileFilter{std::string(filter_info), std::string(filter)}}, directory);
}

FileChoice tk_file_dialog(FileDialogKind kind, std::string_view title, const std::vector<FileFilter>& filters,
                          const std::string& directory) {
    return backend_file_dialog(kind, title, filters, directory);
}

FileChoice tk_file_dialog(FileDialogKind kind, std::string_view title, const std::vector<FileFilter>& filters,
                          const std::string& directory, std::string_view check_label, bool& checked) {
    FileChoice choice = backend_file_dialog(kind, title, filters, directory, check_label, checked);
    // checked changes only when a file was chosen and the backend reported the box; otherwise it
    // keeps its value.
    if (choice.Chosen && choice.Checked) checked = *choice.Checked;
    return choice;
}

void tk_help(const std::string& path) {
    std::string local = path;
    // "Help\\index.html" becomes "Help/index.html" before the backend sees it.
    for (char& c : local)
        if (c == '\\') c = '/';
    backend_help(local);
}

std::string tk_help_text() { return backend_help_text(); }

void tk_loop_step() { backend_loop_step(); }

bool tk_gl_make_current(Widget canvas) {
    // Non-canvas handles fail here without reaching the backend.
    return widget_exists(canvas) && widget_record(canvas).Kind == WidgetKind::Canvas &&
           backend_gl_make_current(canvas);
}

void tk_gl_swap_buffers(Widget canvas) {
    if (widget_exists(canvas) && widget_record(canvas).Kind == WidgetKind::Canvas)
        backend_gl_swap_buffers(canvas);
}

bool tk_key_held(int32_t key) { return backend_key_held(key); }

bool tk_canvas_pointer(Widget canvas, int32_t& x, int32_t& y) {
    if (!widget_exists(canvas) || widget_record(canvas).Kind != WidgetKind::Canvas) return false;
    return backend_canvas_pointer(canvas, x, y);
}

std::string tk_mouse_status(bool shift, bool control, bool button1, bool button2, bool button3) {
    // Five fixed positions, blank when off: Shift with button 1 gives "S 1  ".
    std::string status(5, ' ');
    if (shift) status[0] = 'S';
    if (control) status[1] = 'C';
    if (button1) status[2] = '1';
    if (button2) status[3] = '2';
    if (button3) status[4] = '3';
    return status;
}
