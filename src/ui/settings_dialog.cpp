// (Not written yet.)
#include "ui/settings_dialog.h"

#include "app/state.h"
#include "ui/handlegui.h"

void LOADCONF(const std::string&) {}
void SAVECONF(const std::string&) {}
void handle_settings_ok() { Pending_Command = CMD_NONE; }
