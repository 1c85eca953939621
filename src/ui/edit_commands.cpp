#include "ui/edit_commands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/state.h"
#include "core/number.h"
#include "graphlib/arc_hit.h"
#include "graphlib/delete.h"
#include "history/history.h"
#include "render/frame.h"
#include "toolkit/toolkit.h"
#include "ui/canvas_entry.h"
#include "ui/handlegui.h"
#include "ui/windows.h"

namespace {

// Text a refresh replaced since the last step was recorded.
std::optional<std::string> Replaced_View_Text;

// Reading the view's text back from the toolkit costs more than the rest of an idle pass: it is read
// again only once the user has changed it, or the program has put other text there.
int32_t View_Edits_Seen = -1;  // -1: read it at the next question
std::string View_Shown_Seen;
bool View_Typed = false;

bool view_holds_typed_text() {
    const int32_t edits = tk_edit_count(Text_View);
    if (edits != View_Edits_Seen || View_Shown_Seen != Text_View_Shown) {
        View_Edits_Seen = edits;
        View_Shown_Seen = Text_View_Shown;
        View_Typed = tk_get_attribute(Text_View, "VALUE") != Text_View_Shown;
    }
    return View_Typed;
}

// A path whose ends are gone goes off quietly: there is nothing to report about a path the user
// removed the ends of.
void hide_path_without_ends() {
    if (Floyd_Shown == 1 && (!is_used_vertex(Work_Graph, Floyd_From) || !is_used_vertex(Work_Graph, Floyd_To))) hide_shortest_path();
}

// After an undo or a redo: the mark follows the state (saved again when back at what the file
// holds), and the view either gets back the text the step replaced or follows the graph.
void after_history_move() {
    File_Unsaved = HISTORY_AT_SAVED() ? 0 : 1;
    // The vertex the creation lock was counting for may be gone; left running, the lock would mark
    // the graph unsaved again for the rest of its passes.
    Add_Cooldown = 0.0f;
    Cooldown_Counter = 0.0f;
    forget_selection();
    hide_path_without_ends();
    if (const std::string* text = HISTORY_TEXT_TO_RESTORE()) {
        tk_set_attribute(Text_View, "VALUE", *text);  // typed and not applied: not what was shown
        View_Edits_Seen = -1;
        Graph_Changed = 0;
    } else {
        Graph_Changed = 1;
    }
    Infos_Dirty = 1;
    Pending_Command = CMD_NONE;
}

// The path's ends follow their vertices to their new slots (new_slots as DELETE_VERTICES gives
// them), and the fields show them.
void renumber_path_ends(const int32_t (&new_slots)[MAX_VERTEX + 1]) {
    if (Floyd_Shown != 1) return;
    Floyd_From = is_vertex_slot(Floyd_From) ? new_slots[Floyd_From] : 0;
    Floyd_To = is_vertex_slot(Floyd_To) ? new_slots[Floyd_To] : 0;
    tk_set_attribute(tk_find("V1_act"), "VALUE", decimal_text(Floyd_From));
    tk_set_attribute(tk_find("V2_act"), "VALUE", decimal_text(Floyd_To));
}

// The arc under a canvas point, picked in pixels as the canvas shows the arcs at any zoom: on a copy of
// the graph placed by the view.
int32_t arc_on_canvas(int32_t x, int32_t y) {
    auto placed = make_graph();
    *placed = Work_Graph;
    for (int32_t i = 1; i <= used_vertices(*placed); ++i) {
        const CanvasPoint at = graph_to_canvas(Canvas_View, placed->Vertices[i].X, placed->Vertices[i].Y);
        placed->Vertices[i].X = round_nearest(at.X);
        placed->Vertices[i].Y = round_nearest(at.Y);
    }
    return ARC_UNDER_POINT(*placed, x, y, Vertex_Radius);
}

}  // namespace

std::vector<int32_t> selected_vertex_slots() {
    std::vector<int32_t> slots;
    for (int32_t k = 1; k <= std::clamp(Selection_Count, 0, SELECTION_CAPACITY); ++k)
        if (is_used_vertex(Work_Graph, Selection[k])) slots.push_back(Selection[k]);
    if (is_used_vertex(Work_Graph, Selected_Vertex)) slots.push_back(Selected_Vertex);
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    return slots;
}

int32_t arc_under_canvas_point(int32_t x, int32_t y) { return arc_on_canvas(x, y); }

void forget_selection() {
    close_canvas_entry();
    Selected_Vertex = 0;
    std::fill(Selection, Selection + SELECTION_CAPACITY + 1, 0);
    Selection_Count = 0;
    Clear_Selection = 0;
    Dragging = 0;
    Band_Active = 0;
}

void UNDO_ONCLICK() { Pending_Command = CMD_UNDO; }
void REDO_ONCLICK() { Pending_Command = CMD_REDO; }
void DELETE_ONCLICK() { Pending_Command = CMD_DELETE; }

void handle_undo() {
    if (!HISTORY_UNDO(Work_Graph)) {
        Pending_Command = CMD_NONE;
        return;
    }
    after_history_move();
}

void handle_redo() {
    if (!HISTORY_REDO(Work_Graph)) {
        Pending_Command = CMD_NONE;
        return;
    }
    after_history_move();
}

void handle_delete() {
    Pending_Command = CMD_NONE;
    const std::vector<int32_t> gone = selected_vertex_slots();
    bool changed = false;
    if (!gone.empty()) {
        int32_t new_slots[MAX_VERTEX + 1];
        changed = DELETE_VERTICES(Work_Graph, gone.data(), static_cast<int32_t>(gone.size()), new_slots) > 0;
        renumber_path_ends(new_slots);
        forget_selection();
    } else {
        // Nothing selected: the arc under the pointer, taken as the canvas callbacks take positions.
        int32_t x = 0, y = 0;
        if (tk_canvas_pointer(Canvas, x, y)) changed = DELETE_ARC(Work_Graph, arc_on_canvas(x - 2, y + 2));
    }
    if (!changed) return;
    hide_path_without_ends();
    File_Unsaved = 1;
    Graph_Changed = 1;
    Infos_Dirty = 1;
}

void HOVER_STEP() {
    const bool free = Pointer_On_Canvas == 1 && Mouse_Pressed != 1 && Band_Active == 0 && Selection_Count == 0 &&
                      !is_used_vertex(Work_Graph, Selected_Vertex) && !tk_canvas_entry_shown();
    Hover_Arc = free ? arc_on_canvas(Mouse_X, Mouse_Y) : 0;
}

void keep_replaced_view_text() {
    if (!Replaced_View_Text && view_holds_typed_text()) Replaced_View_Text = tk_get_attribute(Text_View, "VALUE");
}

void record_history_step() {
    // A button held on the canvas is an edit still going on; a refresh still to come may replace
    // typed text, which belongs to the same step.
    if (Mouse_Pressed == 1 || Pending_Command == CMD_GET_FROM_GRAPH) return;
    // A burst of arrow keys is one move.
    if (Key_Move_Passes > 0) return;
    bool recorded = false;
    if (Replaced_View_Text) {
        recorded = HISTORY_RECORD(Work_Graph, *Replaced_View_Text);
        Replaced_View_Text.reset();
    } else {
        recorded = HISTORY_RECORD(Work_Graph);
    }
    // A step recorded away from the state the file holds is an unsaved change, whatever command
    // made it (showing the path switches Weighted on): otherwise the same graph would read as saved
    // now and as unsaved after an undo and a redo.
    if (recorded && !HISTORY_AT_SAVED()) File_Unsaved = 1;
}

void start_history(bool saved) {
    HISTORY_RESET(Work_Graph);
    Replaced_View_Text.reset();
    if (saved) HISTORY_MARK_SAVED();
}

void mark_history_saved() { HISTORY_MARK_SAVED(); }

void show_edit_state() {
    tk_update_attribute(tk_find("Undo_act"), "ACTIVE", HISTORY_CAN_UNDO() ? "YES" : "NO");
    tk_update_attribute(tk_find("Redo_act"), "ACTIVE", HISTORY_CAN_REDO() ? "YES" : "NO");
    tk_update_attribute(tk_find("UpdateGraph_act"), "TITLE", view_holds_typed_text() ? "Update Graph *" : "Update Graph");
}
