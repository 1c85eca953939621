// The settings: read from the settings file into the program and the Settings dialog, and written
// from the dialog. The dialog's controls are the editing copy, the file the stored one, and the
// settings values what the rest of the editor reads; a change reaches the values only through the file.
#pragma once

#include <string>

// Reads the file, sets the settings values and the dialog's controls for the keys it holds. A file
// that cannot be read changes nothing.
void LOADCONF(const std::string& file_name);

// Writes the file from the dialog's controls. A file that cannot be written is reported in a message
// box and left as it was.
void SAVECONF(const std::string& file_name);
