// Where the main window and the Algorithms window were when the editor last ended, kept in a file of
// their own beside the settings (the settings file keeps its format). Read when the windows are
// first shown, written at exit; a missing or damaged file, or a place off the screen, means the
// windows open where they always did (the Algorithms window beside the main one).
#pragma once

#include <string>

constexpr const char* WINDOWS_FILE = "Data/Windows.txt";

// Reads the places kept in path (forgetting any read before); lines that are not "Main X Y WIDTH
// HEIGHT" or "Algorithms X Y WIDTH HEIGHT", in whole numbers, on the screen, are left out.
void read_window_places(const std::string& path);
// Writes the places the windows have now (the Algorithms window's as read, if it was never shown).
// False when the file could not be written.
bool write_window_places(const std::string& path);

// The main window at its kept place and size, or at the left edge of the screen, centred vertically.
void show_main_window();
// The Algorithms window where it was when last hidden, or at its kept place, or, the first time,
// beside the main window on its right (moved left only as far as keeps it on the screen).
void show_algorithms_window();
