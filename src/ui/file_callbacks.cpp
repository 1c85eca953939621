// The callbacks of the file commands and of Update Graph: they ask about unsaved changes, pick a
// file name or write the text view out before queueing their command.
//
// Not written yet: each is registered and does nothing, so the menu items and buttons are inert
// until the file commands are built.
#include "ui/callbacks.h"

void LOAD_ONCLICK() {}
void SAVEAS_ONCLICK() {}
void NEW_ONCLICK() {}
void UPDATEGRAPH_ONCLICK() {}
