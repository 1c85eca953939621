// The text view: refreshed from the graph, and applied to it by Update Graph. (Not written yet.)
#include "app/state.h"
#include "ui/handlegui.h"

void handle_update_graph() { Pending_Command = CMD_NONE; }
void handle_get_from_graph() { Pending_Command = CMD_NONE; }
