// (Not written yet.)
#include "ui/keyboard.h"

#include "app/state.h"
#include "ui/handlegui.h"

void HANDLEKEYBOARD() {}
void handle_switch_weighted() { Pending_Command = CMD_NONE; }
void handle_switch_oriented() { Pending_Command = CMD_NONE; }
