#include "ui/exchange_commands.h"

#include <vector>

#include "app/state.h"
#include "core/file_name.h"
#include "formats/graph_file.h"
#include "platform/png.h"
#include "platform/safe_file.h"
#include "platform/system.h"
#include "render/capture.h"
#include "render/crop.h"
#include "render/frame.h"
#include "render/path_overlay.h"
#include "render/picture_gl.h"
#include "render/render_graph.h"
#include "render/svg_document.h"
#include "toolkit/toolkit.h"
#include "ui/callbacks.h"
#include "ui/file_commands.h"
#include "ui/handlegui.h"
#include "ui/overlays.h"
#include "ui/player.h"
#include "ui/windows.h"

namespace {

const std::vector<FileFilter> EXCHANGE_FILTERS = {{"DOT graphs (.dot, .gv)", "*.dot;*.gv"}, {"GraphML graphs (.graphml)", "*.graphml"}};
const char* const EXCHANGE_EXTENSIONS[] = {".dot", ".graphml"};

// The second PNG filter is the same picture at twice the size.
const std::vector<FileFilter> PICTURE_FILTERS = {
    {"PNG picture (.png)", "*.png"}, {"PNG picture, twice the size (.png)", "*.png"}, {"SVG picture (.svg)", "*.svg"}};
const char* const PICTURE_EXTENSIONS[] = {".png", ".png", ".svg"};

// The Save dialog for a copy in another format: the name gets the chosen filter's extension unless
// it already ends in one the format accepts, and a file that name would replace is asked about.
// crop, when given, is the picture's "Crop to the graph" box, as the dialog offers and returns it.
FileChoice choose_export(const char* title, const std::vector<FileFilter>& filters, const char* const* extensions,
                         bool (*known)(const std::string&), bool* crop = nullptr) {
    FileChoice choice = crop ? tk_file_dialog(FileDialogKind::Save, title, filters, current_directory() + "/Saved",
                                              "Crop to the graph", *crop)
                             : tk_file_dialog(FileDialogKind::Save, title, filters, current_directory() + "/Saved");
    if (!choice.Chosen || choice.Path.empty()) return {};
    const size_t filter = choice.Filter >= 0 && static_cast<size_t>(choice.Filter) < filters.size() ? choice.Filter : 0;
    const std::string target = known(choice.Path) ? choice.Path : choice.Path + extensions[filter];
    if (!may_replace_completed_name(choice.Path, target)) return {};
    choice.Path = target;
    choice.Filter = static_cast<int32_t>(filter);
    return choice;
}

bool is_picture_file(const std::string& path) { return has_extension(path, ".png") || has_extension(path, ".svg"); }

// The picture as the canvas shows it: the graph and the overlays shown, at the current view; not
// the selection or the editing marks, which belong to the editing, not to the graph.
void capture_picture(ShapeList& shapes) {
    const int32_t selected = Selected_Vertex, group = Selection_Count;
    Selected_Vertex = Selection_Count = 0;
    begin_capture();
    BEGIN_FRAME_GL(Canvas_Width, Canvas_Height);
    RENDER_GL(Work_Graph, Show_Vertex_ID, Degree_Relative_Radius, ARC_STYLE_GRAPH);
    if (Kruskal_Shown == 1) COVERINGTREE_KRUSKAL_GL(Work_Graph);
    if (Closure_Shown == 1) TRANSITIVECLOSURE_GL(Work_Graph);
    if (Floyd_Shown == 1 && FOLLOWED_FLOYD_PATH(Work_Graph, Floyd_From, Floyd_To).Kind == PathKind::FOUND)
        SHORTESTPATH_FLOYD_GL(Work_Graph, Work_Graph.Vertices[Floyd_From], Work_Graph.Vertices[Floyd_To], 0);
    DRAW_PLAYER_MARKS();
    end_capture(shapes);
    Selected_Vertex = selected;
    Selection_Count = group;
}

// A PNG picture of the captured shapes, drawn in the canvas's own OpenGL context, a canvas-sized
// tile at a time (the same way orvane-tool draws its pictures). The tiles overwrite the canvas's
// back buffer, so the next pass draws the canvas again.
bool picture_of_canvas(const ShapeList& shapes, int32_t width, int32_t height, int32_t scale, Image& picture,
                       std::string& error) {
    if (!tk_gl_make_current(Canvas)) {
        error = "the canvas is not on the screen";
        return false;
    }
    Drawn_Picture = 0;
    if (DRAW_PICTURE_GL(shapes, width, height, scale, Canvas_Width, Canvas_Height, picture)) return true;
    error = "the picture is too large for OpenGL";
    return false;
}

}  // namespace

bool is_exchange_file(const std::string& path) {
    const GraphFormat format = graph_format_of(path);
    return format == GraphFormat::dot || format == GraphFormat::graphml;
}

void IMPORT_ONCLICK() {
    const int32_t answer = ask_save_first("File not Saved ! Save it Now ?");
    if (answer == SAVE_FIRST_CANCEL) return;
    const FileChoice choice = tk_file_dialog(FileDialogKind::Open, "Import", EXCHANGE_FILTERS, current_directory() + "/Saved");
    if (!choice.Chosen || choice.Path.empty()) return;
    // Carried out as a load is: the load's handler knows the formats by their names.
    Chosen_File = choice.Path;
    if (answer == SAVE_FIRST_YES) {
        Pending_Command = CMD_SAVE;
        Load_After_Save = 1;
    } else {
        Pending_Command = CMD_LOAD;
    }
}

void EXPORT_ONCLICK() {
    const FileChoice choice = choose_export("Export", EXCHANGE_FILTERS, EXCHANGE_EXTENSIONS, is_exchange_file);
    if (!choice.Chosen) return;
    Chosen_Export = choice.Path;
    Pending_Command = CMD_EXPORT;
}

void EXPORTPICTURE_ONCLICK() {
    bool crop = Picture_Crop == 1;
    const FileChoice choice = choose_export("Export Picture", PICTURE_FILTERS, PICTURE_EXTENSIONS, is_picture_file, &crop);
    if (!choice.Chosen) return;
    Picture_Crop = crop ? 1 : 0;
    Chosen_Export = choice.Path;
    Picture_Scale = choice.Filter == 1 ? 2 : 1;
    Pending_Command = CMD_EXPORT_PICTURE;
}

void handle_import() {
    ImportReport report;
    const int32_t result = LOADGRAPHFILE(Work_Graph, Chosen_File, report);
    if (result == IMPORT_LOADED || result == IMPORT_RANDOM_POSITIONS) {
        // No file of its own until it is saved as a graph file: Save asks for a name.
        Current_File.clear();
        File_Unsaved = 1;
        begin_graph(false);
        // One message of everything the graph does not hold as the file gave it.
        const std::string notes = IMPORT_NOTES(report);
        if (!notes.empty()) tk_message("Import", notes);
    } else {
        tk_message("Import Error", "Cannot import " + Chosen_File + ": " + report.Message);
    }
    Graph_Changed = 1;
    Infos_Dirty = 1;
    Pending_Command = CMD_NONE;
}

void handle_export() {
    Pending_Command = CMD_NONE;
    std::string error;
    if (!SAVEGRAPHFILE(Work_Graph, Chosen_Export, &error))
        tk_message("Export Error", "Cannot export to " + Chosen_Export + ": " + error);
}

void handle_export_picture() {
    Pending_Command = CMD_NONE;
    ShapeList shapes;
    capture_picture(shapes);
    int32_t width = Canvas_Width, height = Canvas_Height;
    if (Picture_Crop == 1) CROP_SHAPES(shapes, PICTURE_MARGIN, width, height);
    std::string error;
    bool written = false;
    const int32_t scale = Picture_Scale == 2 ? 2 : 1;
    if (has_extension(Chosen_Export, ".svg")) {
        written = write_file_safely(Chosen_Export, SVG_DOCUMENT(shapes, width, height, scale), &error);
    } else {
        Image picture;
        written = picture_of_canvas(shapes, width, height, scale, picture, error) && write_png(Chosen_Export, picture, &error);
    }
    if (!written) {
        tk_message("Export Error", "Cannot export the picture to " + Chosen_Export + ": " + error);
        return;
    }
    tk_message("Picture Size", "The picture " + Chosen_Export + " is " + std::to_string(width * scale) + " x " +
                                     std::to_string(height * scale) + " pixels.");
}
