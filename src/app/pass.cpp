#include "app/pass.h"

#include "app/picture.h"
#include "app/state.h"
#include "ui/arrange_commands.h"
#include "platform/system.h"
#include "render/frame.h"
#include "render/path_overlay.h"
#include "render/render_graph.h"
#include "ui/canvas_entry.h"
#include "ui/canvas_keys.h"
#include "ui/edit_commands.h"
#include "ui/graph_kind.h"
#include "ui/handlegui.h"
#include "ui/keyboard.h"
#include "ui/mouse_edit.h"
#include "ui/overlay_reports.h"
#include "ui/overlays.h"
#include "ui/panels.h"
#include "ui/player.h"
#include "ui/window_title.h"
#include "ui/windows.h"

namespace {

void set_active(const char* action, bool active) { tk_update_attribute(tk_find(action), "ACTIVE", active ? "YES" : "NO"); }

// Steps 7 and 9. The Weighted and Oriented buttons and the window's title are part of what shows
// the graph: whatever changed its flags, its file or its unsaved mark, they follow by the next pass.
void panels_step() {
    UPDATEINFOS();
    show_graph_kind();
    show_window_title();
    show_edit_state();
    show_arrange_state();
}
void keyboard_step() { HANDLEKEYBOARD(); }

// Step 10: the covering tree, recomputed and drawn every pass while shown; Keep adopts it. A pass
// that draws nothing needs the tree only for a Keep: nothing it is made of has changed since the
// picture was last drawn (a change this pass makes is drawn, with the tree, by the next one).
void covering_tree_step() {
    if (Kruskal_Shown != 1) {
        set_active("KTree_act", false);
        return;
    }
    set_active("KTree_act", true);
    if (Canvas_Drawing || Pending_Command == CMD_KEEP_KRUSKAL) {
        COVERINGTREE_KRUSKAL_GL(Work_Graph);
        show_tree_numbers(Tree_Graph);
    }
    if (Pending_Command == CMD_KEEP_KRUSKAL) {
        Work_Graph = Tree_Graph;
        Pending_Command = CMD_TOGGLE_KRUSKAL;  // the next pass hides the overlay
        File_Unsaved = 1;
        Graph_Changed = 1;
    }
}

// Step 11: the same for the closure.
void closure_step() {
    if (Closure_Shown != 1) {
        set_active("KClosure_act", false);
        return;
    }
    set_active("KClosure_act", true);
    if (Canvas_Drawing || Pending_Command == CMD_KEEP_CLOSURE) {
        TRANSITIVECLOSURE_GL(Work_Graph);
        report_closure_overflow();
    }
    if (Pending_Command == CMD_KEEP_CLOSURE && closure_added_arcs() == 0) {
        // Nothing to keep: the graph stays as it is, and the user learns why.
        report_closure_adds_nothing();
        Pending_Command = CMD_NONE;
    }
    if (Pending_Command == CMD_KEEP_CLOSURE) {
        Work_Graph = Closure_Graph;
        Pending_Command = CMD_TOGGLE_CLOSURE;
        File_Unsaved = 1;
        Graph_Changed = 1;
    }
}

// Step 12: the shortest path, walked and drawn every pass while shown, on a table that follows every
// change of the arcs (a path drawn on a stale table may not exist, or not be shortest). Ends that
// name no vertex in use have no path between them; a negative cycle on the way leaves no shortest one.
void shortest_path_step() {
    if (Floyd_Shown != 1) return;
    const FloydPath path = FOLLOWED_FLOYD_PATH(Work_Graph, Floyd_From, Floyd_To);
    if (path.Kind == PathKind::FOUND) {
        SHORTESTPATH_FLOYD_GL(Work_Graph, Work_Graph.Vertices[Floyd_From], Work_Graph.Vertices[Floyd_To], 0);
        show_path_numbers(path);
        return;
    }
    tk_message("Floyd Algorithm", FLOYD_PATH_MESSAGE(path, Floyd_From, Floyd_To));
    Pending_Command = CMD_TOGGLE_FLOYD;  // the next pass switches the overlay off
}

}  // namespace

void automatic_refresh_step() {
    // A change made while another command is pending is not carried over.
    if (Graph_Changed == 1 && Pending_Command == CMD_NONE && Edit_Auto_Refresh == 1)
        Pending_Command = CMD_GET_FROM_GRAPH;
    Graph_Changed = 0;
}

void run_pass_steps() {
    // Decided before anything is drawn: a change made during this pass shows in the next one.
    PLAYER_FOLLOW_GRAPH();
    HOVER_STEP();
    const uint64_t picture = picture_digest();
    const bool exposed = tk_canvas_exposed(Canvas);
    Canvas_Drawing = exposed || picture != Drawn_Picture;
    // Making the context current costs the idle pass more than all the rest: only a pass that draws,
    // or acts on a command (a resize builds the font), needs it.
    const bool current = (Canvas_Drawing || Pending_Command != CMD_NONE) && tk_gl_make_current(Canvas);  // 1
    if (Canvas_Drawing) BEGIN_FRAME_GL(Canvas_Width, Canvas_Height);                 // 2-4
    RENDER_GL(Work_Graph, Show_Vertex_ID, Degree_Relative_Radius, ARC_STYLE_GRAPH);  // 5
    HANDLEGUI();                                                                     // 6
    panels_step();                                                                   // 7
    Infos_Dirty = 0;                                                                 // 8
    keyboard_step();                                                                 // 9
    CANVAS_KEYS_STEP();
    covering_tree_step();                                                            // 10
    closure_step();                                                                  // 11
    shortest_path_step();                                                            // 12
    PLAYER_STEP();
    DRAGANDDROP_GL(Work_Graph);                                                      // 13
    DOUBLE_CLICK_STEP();
    DRAG_STEP();                                                                     // 14
    CREATION_LOCK_STEP();                                                            // 15
    Prev_Mouse_X = Mouse_X;                                                          // 16
    Prev_Mouse_Y = Mouse_Y;
    automatic_refresh_step();                                                        // 17
    record_history_step();
    if (Canvas_Drawing) {
        tk_gl_swap_buffers(Canvas);                                                  // 18
        // A canvas not yet on screen drew nowhere: its first appearance draws again.
        Drawn_Picture = current ? picture : 0;
    }
    Canvas_Drawing = true;  // outside the pass (tests, pictures) every drawing draws
    tk_loop_step();                                                                  // 19
}

void run_pass() {
    const double start = clock_seconds();
    run_pass_steps();
    sleep_milliseconds(PASS_SLEEP_MS - (clock_seconds() - start) * 1000.0);         // 20
}
