/*
 * Builds the main window's title from the file's name alone, with directories dropped, plus an
 * unsaved mark, and sets it on Main_Dialog.
 */
#include "ui/window_title.h"

#include <filesystem>

#include "app/state.h"
#include "toolkit/toolkit.h"
#include "ui/windows.h"

std::string window_title(const std::string& file, int32_t unsaved) {
    std::string title = "Orvane";
    if (!file.empty()) title += " - " + std::filesystem::path(file).filename().string();
    // Only the value 1 adds the mark; any other value counts as saved.
    if (unsaved == 1) title += " *";
    return title;
}

void show_window_title() {
    tk_update_attribute(Main_Dialog, "TITLE", window_title(Current_File, File_Unsaved));
}
