// Undo, redo and delete: the Edit menu's commands, and the history they work on. Every change to the
// working graph becomes one undo step once it has ended (a drag from press to release is one), and
// a refresh of the text view that replaced text typed and not applied is a step too, whose undo puts
// that text back.
#pragma once

// The Edit menu's callbacks: each queues its command.
void UNDO_ONCLICK();
void REDO_ONCLICK();
void DELETE_ONCLICK();

#include <cstdint>
#include <vector>

// The vertices selected: the banded group and the selected vertex, each once, in slot order.
std::vector<int32_t> selected_vertex_slots();

// The arc under a canvas point (as the mouse editor records the pointer), picked as Delete picks
// it: within ARC_HIT_DISTANCE pixels of the line as drawn at the current view; 0 for none.
int32_t arc_under_canvas_point(int32_t x, int32_t y);

// Slots change meaning with an undo, a deletion or a new graph: nothing stays selected or grabbed.
void forget_selection();

// The handlers (HANDLEGUI).
void handle_undo();    // CMD_UNDO
void handle_redo();    // CMD_REDO
void handle_delete();  // CMD_DELETE: the selected vertex or the banded group, else the arc under the pointer

// End of a pass: a change of Work_Graph that has ended (no button held on the canvas, the text view's
// refresh done) becomes one undo step; a step away from the state the file holds marks the graph
// unsaved.
void record_history_step();

// A refresh is about to replace the text view's text: text typed there and not applied is kept for
// the step that records the refresh.
void keep_replaced_view_text();

// New and Load begin a fresh history from Work_Graph; saved tells whether it is what the file holds.
void start_history(bool saved);
// Save and Save As: the graph now is what the file holds.
void mark_history_saved();

// A step of the pass, before the picture is judged: with nothing selected and no button held, the arc
// under the pointer is the one highlighted (Hover_Arc).
void HOVER_STEP();

// The Edit menu's Undo and Redo greyed when there is nothing to undo or redo, and the Update Graph
// button's title marked (" *") while the text view holds text not yet applied; the pass calls it.
void show_edit_state();
