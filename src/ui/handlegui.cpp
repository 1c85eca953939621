#include "ui/handlegui.h"

#include <cstdio>
#include <cstdlib>

#include "algorithms/worker.h"
#include "app/state.h"
#include "toolkit/toolkit.h"
#include "ui/arrange_commands.h"
#include "ui/canvas_entry.h"
#include "ui/clipboard_commands.h"
#include "ui/edit_commands.h"
#include "ui/exchange_commands.h"
#include "ui/window_places.h"

void handle_exit() {
    // A search still going stops and its thread is joined: the process ends with none behind.
    worker_cancel();
    close_canvas_entry();
    // Where the windows are is kept for the next start; a file that cannot be written costs only that.
    write_window_places(WINDOWS_FILE);
    tk_close();
    std::fflush(nullptr);
    std::exit(0);
}

void HANDLEGUI() {
    // One command per pass; the Keep commands are consumed by the pass itself.
    switch (Pending_Command) {
        case CMD_LOAD: handle_load(); break;
        case CMD_SAVE: handle_save(); break;
        case CMD_SAVE_AS: handle_save_as(); break;
        case CMD_NEW: handle_new(); break;
        case CMD_UPDATE_GRAPH: handle_update_graph(); break;
        case CMD_GET_FROM_GRAPH: handle_get_from_graph(); break;
        case CMD_TOGGLE_FLOYD: handle_toggle_floyd(); break;
        case CMD_SWITCH_WEIGHTED: handle_switch_weighted(); break;
        case CMD_SWITCH_ORIENTED: handle_switch_oriented(); break;
        case CMD_TOGGLE_KRUSKAL: handle_toggle_kruskal(); break;
        case CMD_EXIT: handle_exit(); break;
        case CMD_SETTINGS_OK: handle_settings_ok(); break;
        case CMD_TOGGLE_CLOSURE: handle_toggle_closure(); break;
        case CMD_HELP: handle_help(); break;
        case CMD_RESIZE: handle_resize(); break;
        case CMD_UNDO: handle_undo(); break;
        case CMD_REDO: handle_redo(); break;
        case CMD_DELETE: handle_delete(); break;
        case CMD_ARRANGE: handle_arrange(); break;
        case CMD_EXPORT: handle_export(); break;
        case CMD_EXPORT_PICTURE: handle_export_picture(); break;
        case CMD_COPY: handle_copy(); break;
        case CMD_CUT: handle_cut(); break;
        case CMD_PASTE: handle_paste(); break;
        case CMD_SELECT_ALL: handle_select_all(); break;
        case CMD_APPLY_ENTRY: handle_apply_entry(); break;
        default: break;
    }
}
