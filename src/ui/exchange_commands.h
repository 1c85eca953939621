// Moving graphs and pictures to and from other programs: File > Import (DOT, GraphML: it behaves as
// Load, and the graph has no file until saved as TGF), File > Export (DOT, GraphML: a copy, the
// graph keeps its own file and unsaved mark) and File > Export Picture (PNG at the canvas's size or
// twice it, SVG: the graph with the overlays shown, at the current view).
#pragma once

#include <string>

void IMPORT_ONCLICK();
void EXPORT_ONCLICK();
void EXPORTPICTURE_ONCLICK();

// CMD_LOAD of a DOT or GraphML file (handle_load hands it over).
void handle_import();
void handle_export();          // CMD_EXPORT, to Chosen_Export
void handle_export_picture();  // CMD_EXPORT_PICTURE, to Chosen_Export at Picture_Scale

// True for a name the importers read (.dot, .gv, .graphml, in any case).
bool is_exchange_file(const std::string& path);
