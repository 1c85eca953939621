// Switching the three overlays on and off: the shortest path, the covering tree and the closure.
// The pass recomputes and draws whatever is shown; the buttons' titles follow the toggles.
#include "app/state.h"
#include "toolkit/toolkit.h"
#include "ui/handlegui.h"
#include "ui/overlay_reports.h"
#include "ui/overlays.h"

void hide_shortest_path() {
    tk_set_attributes(tk_find("Display_act"), "TITLE=Show");
    tk_set_attributes(tk_find("V1_act"), "ACTIVE=YES");
    tk_set_attributes(tk_find("V2_act"), "ACTIVE=YES");
    clear_path_numbers();
    Floyd_Shown = 0;
}

void handle_toggle_floyd() {
    Widget button = tk_find("Display_act");
    Widget from = tk_find("V1_act");
    Widget to = tk_find("V2_act");
    if (Floyd_Shown == 1) {
        hide_shortest_path();
    } else {
        // Costs are always weights here (the Weighted button follows in the pass). The table covers
        // every pair, so the ends (which the pass checks before it walks) are not used yet.
        Work_Graph.Weighted = 1;
        FOLLOW_FLOYD_TABLE(Work_Graph);
        tk_set_attributes(button, "TITLE=Hide");
        // The ends cannot change while their path is shown.
        tk_set_attributes(from, "ACTIVE=NO");
        tk_set_attributes(to, "ACTIVE=NO");
        Floyd_Shown = 1;
    }
    Infos_Dirty = 1;
    Pending_Command = CMD_NONE;
}

void handle_toggle_kruskal() {
    Widget button = tk_find("Kruskal_act");
    if (Kruskal_Shown == 1) {
        tk_set_attributes(button, "TITLE=\"Show Covering Tree\"");
        clear_tree_numbers();
        Kruskal_Shown = 0;
    } else if (Kruskal_Shown == 0) {
        tk_set_attributes(button, "TITLE=\"Hide Covering Tree\"");
        Kruskal_Shown = 1;
    }
    Infos_Dirty = 1;
    Graph_Changed = 1;
    Pending_Command = CMD_NONE;
}

void handle_toggle_closure() {
    Widget button = tk_find("TransitiveClosure_act");
    if (Closure_Shown == 0) {
        tk_set_attributes(button, "TITLE=\"Hide Closure\"");
        forget_closure_overflow();
        Closure_Shown = 1;
    } else if (Closure_Shown == 1) {
        tk_set_attributes(button, "TITLE=\"Show Closure\"");
        Closure_Shown = 0;
    }
    Infos_Dirty = 1;
    Graph_Changed = 1;
    Pending_Command = CMD_NONE;
}
