/*
 * Arrange menu handlers queue CMD_ARRANGE with their engine. handle_arrange later runs the chosen
 * layout on Work_Graph, fits the view and marks the graph changed. show_arrange_state enables
 * Planar only while the graph is planar, testing again only when the graph changes.
 */
#include "ui/arrange_commands.h"

#include <string>

#include "app/state.h"
#include "layout/layout.h"
#include "toolkit/toolkit.h"
#include "ui/graph_source.h"
#include "ui/view_commands.h"

namespace {

void queue(LayoutEngine engine) {
    // Only records the choice; the command loop runs it later through handle_arrange.
    Chosen_Layout = static_cast<int32_t>(engine);
    Pending_Command = CMD_ARRANGE;
}

}  // namespace

void ARRANGESPRING_ONCLICK() { queue(LayoutEngine::SPRING); }
void ARRANGELAYERED_ONCLICK() { queue(LayoutEngine::LAYERED); }
void ARRANGECIRCLE_ONCLICK() { queue(LayoutEngine::CIRCLE); }
void ARRANGEFORCE_ONCLICK() { queue(LayoutEngine::FORCE); }
void ARRANGERADIAL_ONCLICK() { queue(LayoutEngine::RADIAL); }
void ARRANGEPLANAR_ONCLICK() { queue(LayoutEngine::PLANAR); }

void show_arrange_state() {
    static GraphSource tested;
    static Widget tested_item = 0;
    const Widget item = tk_find("ArrangePlanar_act");
    // The cache is static, so the planarity test is skipped while both the item and the graph are
    // unchanged.
    if (item == tested_item && same_source(tested, Work_Graph, 0)) return;
    tested_item = item;
    remember_source(tested, Work_Graph);
    tk_update_attribute(item, "ACTIVE", IS_PLANAR(Work_Graph) ? "YES" : "NO");
}

void handle_arrange() {
    // Cleared first, so a refused or failed arrange is not retried.
    Pending_Command = CMD_NONE;
    bool known = false;
    for (const LayoutEngine engine : EVERY_LAYOUT_ENGINE) known = known || static_cast<int32_t>(engine) == Chosen_Layout;
    // Unknown engine values and graphs with fewer than two vertices are ignored.
    if (!known || Work_Graph.Nb_Vertices < 2) return;
    std::string error;
    if (!LAYOUT_GRAPH(Work_Graph, static_cast<LayoutEngine>(Chosen_Layout), Canvas_Width, Canvas_Height, label_margin(),
                      &error)) {
        tk_message("Arrange", "The graph could not be arranged: " + error);
        return;
    }
    fit_view_to_graph();
    File_Unsaved = 1;
    Graph_Changed = 1;
    Infos_Dirty = 1;
}
