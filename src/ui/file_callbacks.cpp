// The callbacks of the file commands and of Update Graph: they ask about unsaved changes, pick a
// file name or write the text view out before queueing their command. A dialog the user cancels
// cancels its command and leaves whatever was pending before it.
#include "app/state.h"
#include "files/tgf_text.h"
#include "ui/callbacks.h"
#include "ui/file_commands.h"
#include "ui/windows.h"

void LOAD_ONCLICK() {
    const int32_t before = Pending_Command;
    const int32_t answer = ask_save_first("File not Saved ! Save it Now ?");
    if (answer == SAVE_FIRST_CANCEL) return;
    const bool save_first = answer == SAVE_FIRST_YES;
    const FileChoice choice = choose_graph_file(FileDialogKind::Open);
    if (!choice.Chosen) {
        // No file to load: the save asked for was only the way to the load, so it is dropped too and
        // the graph stays as it is, unsaved.
        Pending_Command = before;
        return;
    }
    Chosen_File = choice.Path;
    if (save_first) {
        Pending_Command = CMD_SAVE;
        Load_After_Save = 1;
    } else {
        Pending_Command = CMD_LOAD;
    }
}

void SAVEAS_ONCLICK() {
    const FileChoice choice = choose_file_to_save();
    if (!choice.Chosen) return;
    Chosen_File = choice.Path;
    Pending_Command = CMD_SAVE_AS;
}

void NEW_ONCLICK() {
    const int32_t answer = ask_save_first("File not Saved ! Save it now ?");
    if (answer == SAVE_FIRST_CANCEL) return;
    if (answer == SAVE_FIRST_YES) {
        Pending_Command = CMD_SAVE;
        New_After_Save = 1;
        return;
    }
    Pending_Command = CMD_NEW;
}

void UPDATEGRAPH_ONCLICK() {
    std::string reason;
    const std::string text = tk_get_attribute(Text_View, "VALUE");
    if (!WRITE_TEXT_VIEW_FILE(SCRATCH_FILE, text, &reason)) {
        // Reading the file back would apply an older text.
        tk_message("Update Error", std::string("Cannot write the file ") + SCRATCH_FILE + ": " + reason);
        return;
    }
    // The typed text is applied: the refresh that follows replaces nothing the user would miss.
    Text_View_Shown = text;
    Pending_Command = CMD_UPDATE_GRAPH;
}
