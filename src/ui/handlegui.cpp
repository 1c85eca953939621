#include "ui/handlegui.h"

#include <cstdio>
#include <cstdlib>

#include "app/state.h"
#include "toolkit/toolkit.h"

void handle_exit() {
    tk_close();
    std::fflush(nullptr);
    std::exit(0);
}

void HANDLEGUI() {
    // One command per pass; codes without a handler here stay as they are (the Keep commands are
    // consumed by the pass itself).
    switch (Pending_Command) {
        case CMD_EXIT:
            handle_exit();
            break;
        default:
            break;
    }
}
