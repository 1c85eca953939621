// Renaming a vertex and reweighing an arc on the canvas: a small entry opens over the vertex (a
// double click on it, or F2 while it is selected) or over the middle of the arc (a double click
// within reach of it, as Delete picks arcs), holding its value or weight. Return applies it as one
// undo step; Escape or a click elsewhere leaves everything as it was. A value longer than
// VALUE_LIMIT bytes, or a weight that is not a whole number, is refused in the entry itself.
#pragma once

#include <cstdint>
#include <string>

// Opens the entry for a vertex slot or an arc slot of Work_Graph (nothing for a slot not in use).
void open_vertex_entry(int32_t slot);
void open_arc_entry(int32_t arc);

// The toolkit's answer (registered as the entry's function): Return queues CMD_APPLY_ENTRY.
void CANVAS_ENTRY_ANSWER(int32_t outcome, const std::string& text);

// CMD_APPLY_ENTRY: checks Entry_Text, then applies it (and closes the entry) or refuses it.
void handle_apply_entry();

// A step of the pass, after the mouse editor: a double click of the left button, once released where
// it was pressed, opens the entry for the vertex under it, or else for the arc under it. A double
// click that goes on into a drag (a press right after a click) stays a drag.
void DOUBLE_CLICK_STEP();

// Closes the entry without applying it (an undo, a load: what it edits may be gone).
void close_canvas_entry();

// The words the entry shows when it refuses a text.
constexpr const char* ENTRY_TOO_LONG = "Too long: at most 10 bytes";
constexpr const char* ENTRY_NOT_A_WEIGHT = "Not a whole number";
