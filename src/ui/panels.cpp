#include "ui/panels.h"

#include <string>

#include "app/state.h"
#include "core/number.h"
#include "graphlib/closure.h"
#include "toolkit/toolkit.h"
#include "ui/windows.h"

namespace {

// Each item is set on its own and verbatim, so a vertex value holding quotes or commas shows as it is.
void set_items(Widget list, const std::string& first, const std::string& second, const std::string& third) {
    tk_set_attribute(list, "1", first);
    tk_set_attribute(list, "2", second);
    tk_set_attribute(list, "3", third);
}

void show_graph() {
    const int32_t vertices = Work_Graph.Nb_Vertices;
    const std::string eulerian =
        vertices == 0 ? "Is Eulerian :   ---" : ISEULERIAN(Work_Graph) == 1 ? "Is Eulerian :  YES" : "Is Eulerian :  NO";
    set_items(Graph_List, "Nb Vertices :  " + decimal_text(vertices), "Nb Arcs :        " + decimal_text(Work_Graph.Nb_Arcs),
              eulerian);
}

// A loaded graph may be smaller than the one the selection was made in: a slot past its vertices
// names nothing and shows as no selection.
bool selects_vertex_in_use(int32_t slot) { return slot >= 1 && slot <= used_vertices(Work_Graph); }

// An oriented graph's vertex has arcs leaving and entering it: both are shown.
std::string degree_text(int32_t slot) {
    if (Work_Graph.Oriented != 1) return decimal_text(VERTEXDEGREE(Work_Graph, slot));
    const DirectedDegree degree = DIRECTED_DEGREE(Work_Graph, slot);
    return decimal_text(degree.Out) + " out, " + decimal_text(degree.In) + " in";
}

void show_selected_vertex() {
    if (!selects_vertex_in_use(Selected_Vertex)) {
        set_items(Vertex_List, "ID :  ---", "Value :  ---", "Degree : ---");
        return;
    }
    const Vertex& vertex = Work_Graph.Vertices[Selected_Vertex];
    set_items(Vertex_List, "ID :  " + decimal_text(vertex.ID),
              vertex.Value.empty() ? std::string("Value :  ---") : "Value :  " + vertex.Value,
              "Degree : " + degree_text(Selected_Vertex));
}

}  // namespace

void UPDATEINFOS() {
    if (Infos_Dirty != 1) return;
    show_graph();
    show_selected_vertex();
}
