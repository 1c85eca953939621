#include "settings/settings_file.h"

#include <filesystem>
#include <sstream>
#include <string_view>

#include "core/number.h"
#include "core/text_lines.h"
#include "platform/regular_file.h"
#include "platform/safe_file.h"

namespace {

// A settings line is short; a runaway line is read to its end but not kept whole.
constexpr size_t KEPT_LINE_LENGTH = 4096;

bool starts_with(const std::string& line, std::string_view key) { return line.compare(0, key.size(), key) == 0; }

// A switch is on when the line's last character is the expected digit, whatever precedes it.
bool last_is(const std::string& line, char digit) { return !line.empty() && line.back() == digit; }

void read_line(const std::string& line, SETTINGS_READ& settings) {
    if (starts_with(line, "Mouse_Nb_Buttons")) {
        settings.Mouse_Nb_Buttons = last_is(line, '2') ? 2 : 3;
    } else if (starts_with(line, "Show_Vertex_ID")) {
        settings.Show_Vertex_ID = last_is(line, '1') ? 1 : 0;
    } else if (starts_with(line, "Vertex_Radius")) {
        // The value starts after the key and the one character that follows it.
        settings.Vertex_Radius = line.size() > 14 ? read_integer(std::string_view(line).substr(14)) : 0;
    } else if (starts_with(line, "Degree_Relative_Radius")) {
        settings.Degree_Relative_Radius = last_is(line, '1') ? 1 : 0;
    } else if (starts_with(line, "Show_Vertices_Value")) {
        settings.Show_Vertices_Value = last_is(line, '1') ? 1.0f : 0.0f;
    }
}

const char* bit(bool on) { return on ? "1" : "0"; }

}  // namespace

bool READ_SETTINGS_FILE(const std::string& file_name, SETTINGS_READ& settings) {
    // A pipe or a device in the file's place is refused, not waited on: the defaults stay.
    std::string text;
    if (!read_regular_file(file_name, text)) return false;
    std::istringstream in(text);
    std::string line;
    while (read_text_line(in, line, KEPT_LINE_LENGTH)) {
        if (line.empty() || line[0] == '#') continue;
        read_line(line, settings);
    }
    return true;
}

std::string SETTINGS_FILE_TEXT(const SETTINGS_CONTROLS& controls) {
    const bool radius_given = !controls.Radius_Text.empty() && controls.Radius_Text != " ";
    const std::string lines[] = {
        "# Orvane Configuration File",
        "#",
        "#     Use \"#\" for remarks",
        "",
        std::string("Mouse_Nb_Buttons ") + (controls.Two_Buttons ? "2" : "3"),
        std::string("Show_Vertex_ID ") + bit(controls.Show_Vertex_ID),
        std::string("Edit_Auto_Refresh ") + bit(controls.Auto_Refresh),
        "Vertex_Radius " + (radius_given ? controls.Radius_Text : std::string("8")),
        std::string("Degree_Relative_Radius ") + bit(controls.Degree_Relative_Radius),
        std::string("Show_Vertices_Value ") + bit(controls.Show_Vertices_Text),
    };
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

bool WRITE_SETTINGS_FILE(const std::string& file_name, const SETTINGS_CONTROLS& controls, std::string* error) {
    const std::filesystem::path folder = std::filesystem::path(file_name).parent_path();
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
    return write_file_safely(file_name, SETTINGS_FILE_TEXT(controls), error);
}
