#include "ui/text_view.h"

#include <string>

#include "app/state.h"
#include "files/tgf_text.h"
#include "graphlib/tgf_file.h"
#include "toolkit/toolkit.h"
#include "ui/edit_commands.h"
#include "ui/handlegui.h"
#include "ui/windows.h"

namespace {

// Set while the scratch file cannot be written, so that a refresh failing pass after pass reports
// it once rather than after every change of the graph.
bool Refresh_Failure_Shown = false;

}  // namespace

int32_t LOADTGFINTEXT(const Graph&, const std::string& file_name) {
    Infos_Dirty = 1;
    TGF_TEXT_LINES lines;
    if (READ_TGF_TEXT_LINES(file_name, lines) != TGF_TEXT_RESULT::READ) return 0;
    // One verbatim value: quotes and commas in the lines reach the view unchanged.
    keep_replaced_view_text();
    tk_set_attribute(Text_View, "VALUE", TGF_TEXT_VIEW_VALUE(lines));
    // As the view holds it (the toolkit may store line ends its own way).
    Text_View_Shown = tk_get_attribute(Text_View, "VALUE");
    return 1;
}

void handle_get_from_graph() {
    std::string reason;
    if (SAVETGFFILE(Work_Graph, SCRATCH_FILE, &reason)) {
        Refresh_Failure_Shown = false;
        LOADTGFINTEXT(Work_Graph, SCRATCH_FILE);
    } else if (!Refresh_Failure_Shown) {
        // The file holds an older graph: showing it would be wrong, so the view keeps its text.
        Refresh_Failure_Shown = true;
        tk_message("Refresh Error", std::string("Cannot write the file ") + SCRATCH_FILE + ": " + reason);
    }
    Infos_Dirty = 1;
    Pending_Command = CMD_NONE;
}

void handle_update_graph() {
    File_Unsaved = 1;
    TgfFault fault;
    const int32_t result = LOADTGFFILE(Work_Graph, SCRATCH_FILE, 0, &fault);
    if (result == TGF_INVALID) {
        // The view's lines are the file's lines: the faulty one is shown to the user, selected.
        if (fault.No_Separator) {
            tk_message("Update Error", "Updating Error, please check syntax: no line starts with \"#\" "
                                       "(the line between the vertices and the arcs)");
        } else {
            tk_message("Update Error", "Updating Error, please check syntax: line " + std::to_string(fault.Line) + " is wrong");
            tk_set_attribute(Text_View, "SELECTLINE", std::to_string(fault.Line));
        }
    }
    if (result == TGF_CANNOT_OPEN)
        tk_message("Update Error", std::string("Cannot open the file ") + SCRATCH_FILE);
    Pending_Command = CMD_NONE;
    // Faulty text stays in the view, its wrong line selected, for the user to mend: a refresh from the
    // unchanged graph would take it away.
    if (result != TGF_INVALID) Graph_Changed = 1;
    Infos_Dirty = 1;
}
