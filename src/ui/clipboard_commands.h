// Copy, Cut, Paste and Select All: the selected vertex or group, with the arcs among them, through the
// system clipboard (files/clip_text.h says in which forms). A paste adds the vertices after the
// existing ones, at the pointer (or beside the originals when the pointer is off the canvas), and
// makes them the group; it is one undo step. Text that is not a graph, or a paste that would pass
// MAX_VERTEX or MAX_ARC, changes nothing and says why.
#pragma once

// The Edit menu's callbacks: each queues its command.
void COPY_ONCLICK();
void CUT_ONCLICK();
void PASTE_ONCLICK();
void SELECTALL_ONCLICK();

// The handlers (HANDLEGUI).
void handle_copy();
void handle_cut();
void handle_paste();
void handle_select_all();

// How far a paste moves a copy from its originals when the pointer is not over the canvas, in
// canvas pixels each way.
constexpr int PASTE_OFFSET = 20;
