#include "ui/graph_kind.h"

#include "app/state.h"
#include "toolkit/toolkit.h"

namespace {

// Sets an attribute only when it changes: the pass calls this every time, and a native control told
// its own title again would lay itself out for nothing.
void set_changed(Widget widget, const char* name, const char* value) {
    if (tk_get_attribute(widget, name) != value) tk_set_attribute(widget, name, value);
}

}  // namespace

void show_graph_kind() {
    // A flag counts as set only when it is 1, as the drawing code reads it (a coordinates file may
    // hold other numbers there).
    const bool weighted = Work_Graph.Weighted == 1;
    const bool oriented = Work_Graph.Oriented == 1;
    Widget weighted_button = tk_find("Weighted_act");
    Widget oriented_button = tk_find("Oriented_act");
    set_changed(weighted_button, "TITLE", weighted ? "Weighted" : "Non Weighted");
    set_changed(weighted_button, "IMAGE", weighted ? "Weighted" : "NWeighted");
    set_changed(oriented_button, "TITLE", oriented ? "Oriented" : "Non Oriented");
    set_changed(oriented_button, "IMAGE", oriented ? "Oriented" : "NOriented");
}
