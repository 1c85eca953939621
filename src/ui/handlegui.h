// HANDLEGUI: once per pass, carries out the command the callbacks left in Pending_Command.
#pragma once

void HANDLEGUI();

// The handlers, one per command. Each leaves Pending_Command as its command requires.
void handle_load();            // CMD_LOAD           file_commands.cpp
void handle_save();            // CMD_SAVE
void handle_save_as();         // CMD_SAVE_AS
void handle_new();             // CMD_NEW
void handle_update_graph();    // CMD_UPDATE_GRAPH   text_view.cpp
void handle_get_from_graph();  // CMD_GET_FROM_GRAPH
void handle_toggle_floyd();    // CMD_TOGGLE_FLOYD   overlay_commands.cpp
void handle_toggle_kruskal();  // CMD_TOGGLE_KRUSKAL
void handle_toggle_closure();  // CMD_TOGGLE_CLOSURE
void handle_switch_weighted(); // CMD_SWITCH_WEIGHTED  keyboard.cpp
void handle_switch_oriented(); // CMD_SWITCH_ORIENTED
void handle_settings_ok();     // CMD_SETTINGS_OK    settings_dialog.cpp
void handle_help();            // CMD_HELP           file_commands.cpp
void handle_resize();          // CMD_RESIZE
void handle_exit();            // CMD_EXIT: closes the windows and ends the process with status 0
// CMD_UNDO, CMD_REDO and CMD_DELETE: edit_commands.h.

// The path off: the Floyd button titled "Show" again, its two fields open.
void hide_shortest_path();
