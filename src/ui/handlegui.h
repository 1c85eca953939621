// HANDLEGUI: once per pass, carries out the command the callbacks left in Pending_Command.
#pragma once

void HANDLEGUI();

// The handlers, one per command. Each leaves Pending_Command as its command requires.
void handle_exit();  // CMD_EXIT: closes the windows and ends the process with status 0
