#include "ui/graph_kind.h"

#include "app/state.h"
#include "toolkit/toolkit.h"

void show_graph_kind() {
    // A flag counts as set only when it is 1, as the drawing code reads it (a coordinates file may
    // hold other numbers there).
    const bool weighted = Work_Graph.Weighted == 1;
    const bool oriented = Work_Graph.Oriented == 1;
    Widget weighted_button = tk_find("Weighted_act");
    Widget oriented_button = tk_find("Oriented_act");
    tk_update_attribute(weighted_button, "TITLE", weighted ? "Weighted" : "Non Weighted");
    tk_update_attribute(weighted_button, "IMAGE", weighted ? "Weighted" : "NWeighted");
    tk_update_attribute(oriented_button, "TITLE", oriented ? "Oriented" : "Non Oriented");
    tk_update_attribute(oriented_button, "IMAGE", oriented ? "Oriented" : "NOriented");
}
