// The file commands: Load, Save, Save As and New with the chained save, Help, and the resize.
// (Not written yet.)
#include "app/state.h"
#include "ui/handlegui.h"

void handle_load() { Pending_Command = CMD_NONE; }
void handle_save() { Pending_Command = CMD_NONE; }
void handle_save_as() { Pending_Command = CMD_NONE; }
void handle_new() { Pending_Command = CMD_NONE; }
void handle_help() { Pending_Command = CMD_NONE; }
void handle_resize() { Pending_Command = CMD_NONE; }
