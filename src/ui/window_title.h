// The main window's title tells which file the graph belongs to and whether it holds unsaved
// changes, as desktop editors do: "Orvane - Roads.tgf", "Orvane - Roads.tgf *", "Orvane" for a
// graph without a file ("Orvane *" once changed).
#pragma once

#include <string>

// The title for a graph of that file (empty: none) and unsaved mark.
std::string window_title(const std::string& file, int32_t unsaved);

// Sets Main_Dialog's title from Current_File and File_Unsaved when it changed; the pass calls it.
void show_window_title();
