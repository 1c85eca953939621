// The file commands: Load, Save, Save As and New with the chained save, Help, and the rebuild of the
// canvas font after a resize.
#include "ui/file_commands.h"

#include <filesystem>

#include "app/state.h"
#include "graphlib/tgf_file.h"
#include "platform/system.h"
#include "render/createtex.h"
#include "render/font.h"
#include "ui/edit_commands.h"
#include "ui/exchange_commands.h"
#include "ui/graph_kind.h"
#include "ui/handlegui.h"
#include "ui/view_commands.h"

namespace {

constexpr const char* HELP_PAGE = "Doc\\Help.htm";

// A name becomes the graph's file only once the graph has been written to it; a failed save says so
// and leaves the graph unsaved.
bool save_graph(const std::string& file_name) {
    std::string reason;
    std::string failed_file;  // the graph file or its coordinates file
    if (SAVETGFFILE(Work_Graph, file_name, &reason, &failed_file)) return true;
    tk_message("Saving Error", "Cannot save the file " + failed_file + ": " + reason);
    return false;
}

// The command that waited for the save, for the next pass; a later one in this order wins.
void run_commands_after_save() {
    if (Exit_After_Save == 1) {
        Exit_After_Save = 0;
        Pending_Command = CMD_EXIT;
    }
    if (Load_After_Save == 1) {
        Load_After_Save = 0;
        Pending_Command = CMD_LOAD;
    }
    if (New_After_Save == 1) {
        New_After_Save = 0;
        Pending_Command = CMD_NEW;
    }
}

}  // namespace

FileChoice choose_graph_file(FileDialogKind kind) {
    const char* title = kind == FileDialogKind::Open ? "Open" : "Save";
    FileChoice choice = tk_file_dialog(kind, title, "*.tgf", "Graph files (.tgf)", current_directory() + "/Saved");
    if (choice.Path.empty()) choice.Chosen = false;
    return choice;
}

std::string with_tgf_extension(const std::string& name) {
    const std::string extension = ".tgf";
    if (name.size() >= extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        return name;
    return name + extension;
}

bool may_replace_completed_name(const std::string& typed, const std::string& target) {
    std::error_code ignored;
    return target == typed || !std::filesystem::exists(target, ignored) ||
           tk_alarm("Warning", "The file " + target + " already exists. Replace it?", "Yes", "No") == 1;
}

FileChoice choose_file_to_save() {
    FileChoice choice = choose_graph_file(FileDialogKind::Save);
    if (!choice.Chosen) return choice;
    const std::string target = with_tgf_extension(choice.Path);
    if (!may_replace_completed_name(choice.Path, target)) return {};
    choice.Path = target;
    return choice;
}

void drop_commands_after_save() {
    Exit_After_Save = 0;
    Load_After_Save = 0;
    New_After_Save = 0;
}

void begin_graph(bool saved) {
    // The old graph's path, selection and group name slots of a graph that is gone: a path shown
    // would be looked for in the new one (and report "no path" for vertices it lacks).
    if (Floyd_Shown == 1) hide_shortest_path();
    forget_selection();
    show_graph_kind();
    start_history(saved);
    view_for_new_graph();
}

void handle_load() {
    // Import goes through here too, after the same question and the same chained save.
    if (is_exchange_file(Chosen_File)) {
        handle_import();
        return;
    }
    const int32_t result = LOADTGFFILE(Work_Graph, Chosen_File, 1);
    if (result == TGF_LOADED || result == TGF_NO_COORDINATES) {
        // The graph now belongs to the file; a file that failed to load never becomes the target of Save.
        Current_File = Chosen_File;
        // Positions drawn at random are not what the file holds.
        begin_graph(result == TGF_LOADED);
    }
    if (result == TGF_LOADED) File_Unsaved = 0;
    if (result == TGF_INVALID) tk_message("Loading Error", "Not a valid TGF File");
    if (result == TGF_CANNOT_OPEN) tk_message("Loading Error", "Cannot open the file " + Chosen_File);
    if (result == TGF_NO_COORDINATES)
        tk_message("Loading Warning", "No Coord File Found : Coordinates will be Randomized");
    Graph_Changed = 1;
    Infos_Dirty = 1;
    Pending_Command = CMD_NONE;
}

void handle_save() {
    Pending_Command = CMD_NONE;
    Infos_Dirty = 1;
    std::string target = Current_File;
    if (target.empty()) {
        const FileChoice choice = choose_file_to_save();
        if (!choice.Chosen) {
            // No name, no save, and nothing of what waited for it.
            drop_commands_after_save();
            return;
        }
        target = choice.Path;
    }
    if (!save_graph(target)) {
        drop_commands_after_save();
        return;
    }
    Current_File = target;
    mark_history_saved();
    if (File_Unsaved == 1) run_commands_after_save();
    File_Unsaved = 0;
    Graph_Changed = 1;
}

void handle_save_as() {
    Pending_Command = CMD_NONE;
    Infos_Dirty = 1;
    // Only a name taken from the dialog gets here; an empty one would write a file named ".tgf".
    if (Chosen_File.empty() || !save_graph(Chosen_File)) return;
    Current_File = Chosen_File;
    mark_history_saved();
    File_Unsaved = 0;
    Graph_Changed = 1;
}

void handle_new() {
    Selected_Vertex = 0;
    const int32_t vertices = used_vertices(Work_Graph);
    for (int32_t i = 1; i <= vertices; ++i) {
        Vertex& vertex = Work_Graph.Vertices[i];
        vertex.Value.clear();
        vertex.ID = 0;
        for (int32_t j = 1; j <= vertices; ++j) vertex.Floyd_Pred[j] = 0;
    }
    const int32_t arcs = used_arcs(Work_Graph);
    for (int32_t i = 1; i <= arcs; ++i) Work_Graph.Arcs[i] = Arc{0, 0, 1};
    // Positions, flags, matrices and the tree and closure overlays stay: a new graph keeps the kind of
    // the old one, and its slots keep their places for the next vertices.
    Work_Graph.Nb_Vertices = 0;
    Work_Graph.Nb_Arcs = 0;
    Current_File.clear();
    begin_graph(true);
    Pending_Command = CMD_NONE;
    File_Unsaved = 0;
    Graph_Changed = 1;
    Infos_Dirty = 1;
}

void handle_help() {
    std::string page = HELP_PAGE;
    for (char& c : page)
        if (c == '\\') c = '/';
    std::error_code ignored;
    if (std::filesystem::is_regular_file(page, ignored))
        tk_help(HELP_PAGE);
    else
        tk_message("Help", "The help page " + page + " cannot be found.");
    Infos_Dirty = 1;
    Graph_Changed = 1;
    Pending_Command = CMD_NONE;
}

void handle_resize() {
    // A fresh texture and glyph lists; BUILDFONT deletes the ones they replace. The image read at
    // start-up serves: the file may have gone or changed since, and unsaved work must not end with it.
    Font_Texture = CREATETEXTURE(Glyph_Image, 0);
    BUILDFONT();
    Infos_Dirty = 1;
    Graph_Changed = 1;
    Pending_Command = CMD_NONE;
}
