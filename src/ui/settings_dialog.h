// The settings: read from the settings file into the program and the Settings dialog, and written
// from the dialog.
#pragma once

#include <string>

// Reads the file, sets the settings values and the dialog's controls.
void LOADCONF(const std::string& file_name);

// Writes the file from the dialog's controls.
void SAVECONF(const std::string& file_name);
