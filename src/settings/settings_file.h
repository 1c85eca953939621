// The settings file "Data/GraphConf.txt": what a file says, and the text written from the Settings
// dialog's states. Applying the values to the program and to the dialog is the window code's job.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The values a settings file sets; a key the file does not hold stays empty.
struct SETTINGS_READ {
    std::optional<int32_t> Mouse_Nb_Buttons;      // 2 or 3
    std::optional<int32_t> Show_Vertex_ID;        // 0 or 1
    std::optional<int32_t> Vertex_Radius;         // any integer
    std::optional<int32_t> Degree_Relative_Radius;  // 0 or 1
    std::optional<float> Show_Vertices_Value;     // 0.0 or 1.0
};

// The Settings dialog's states, as the file is written from them.
struct SETTINGS_CONTROLS {
    bool Two_Buttons = false;
    bool Show_Vertex_ID = false;
    bool Auto_Refresh = false;
    std::string Radius_Text;
    bool Degree_Relative_Radius = false;
    bool Show_Vertices_Text = false;
};

// Reads the file's lines; remarks, unknown keys and malformed lines are ignored, and the last line of
// a key wins. Returns false (leaving settings untouched) when the file cannot be read or is not a
// plain file.
bool READ_SETTINGS_FILE(const std::string& file_name, SETTINGS_READ& settings);

// The ten lines of a settings file, each ended by CR LF.
std::string SETTINGS_FILE_TEXT(const SETTINGS_CONTROLS& controls);

// Writes the file safely, creating its folder when missing.
bool WRITE_SETTINGS_FILE(const std::string& file_name, const SETTINGS_CONTROLS& controls, std::string* error = nullptr);
