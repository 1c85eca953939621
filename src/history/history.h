// Undo and redo of the working graph: a list of snapshots taken at the end of each edit, with the
// position of the graph now shown, and the state that the file on disk holds.
//
// One history for the program. HISTORY_RESET starts it (New, Load); HISTORY_RECORD adds the state an
// edit ended in; HISTORY_UNDO and HISTORY_REDO move along it and restore the graph.
//
// Memory: HISTORY_STEPS undo steps are kept, the oldest dropped beyond that. At the largest graph
// (150 vertices with values of 10 characters, as the readers cut them, and 200 arcs) a state takes
// about 6.5 KB, so the full history about 1.3 MB, or 2.5 MB with a text view's text attached to every
// state. Whatever the values and texts, the oldest states are also dropped while the whole exceeds
// HISTORY_BYTE_LIMIT (4 MiB), so it never holds more than that plus the one current state. A text
// too large to fit in that budget beside the state before it is not kept: its step is recorded
// without it, and the other steps stay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct Graph;

constexpr int32_t HISTORY_STEPS = 200;
constexpr size_t HISTORY_BYTE_LIMIT = size_t{4} << 20;

// Forgets every state and starts from start, with nothing to undo or redo and no saved mark.
void HISTORY_RESET(const Graph& start);

// An edit ended in after. True when that was recorded as a new step; false when after is the current
// state (nothing changed, nothing recorded). Recording drops the states that could have been redone.
// With an empty history, after becomes the start: false, nothing to undo.
bool HISTORY_RECORD(const Graph& after);

// The same, for an edit that also replaced text the user had typed in the text view and not applied:
// undoing this step offers that text back (HISTORY_TEXT_TO_RESTORE). Recorded even when the graph is
// unchanged (a refresh alone replaced the text): a step that holds the same graph, so the saved mark
// counts for both. A text too large to keep is left out (its undo offers no text); with the graph
// unchanged there is then nothing to record.
bool HISTORY_RECORD(const Graph& after, const std::string& replaced_text);

// Moves one state back (or forward) and restores it into graph. False, graph unchanged, when there is
// nothing to undo (or redo).
bool HISTORY_UNDO(Graph& graph);
bool HISTORY_REDO(Graph& graph);
bool HISTORY_CAN_UNDO();
bool HISTORY_CAN_REDO();

// The text the last HISTORY_UNDO should put back in the text view, or null when the undone step
// replaced none. Recording, redoing, resetting and a refused undo clear it.
const std::string* HISTORY_TEXT_TO_RESTORE();

// The current state is what the file holds (after a Save, Save As, New or Load).
void HISTORY_MARK_SAVED();

// True when the current state is the one marked saved: undoing or redoing back to it makes the graph
// saved again. False once that state has been dropped (a new edit after undos, or the step limit).
bool HISTORY_AT_SAVED();

// Bytes the history holds now.
size_t HISTORY_BYTES();
