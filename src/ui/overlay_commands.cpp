// Switching the three overlays on and off. (Not written yet.)
#include "app/state.h"
#include "ui/handlegui.h"

void handle_toggle_floyd() { Pending_Command = CMD_NONE; }
void handle_toggle_kruskal() { Pending_Command = CMD_NONE; }
void handle_toggle_closure() { Pending_Command = CMD_NONE; }
