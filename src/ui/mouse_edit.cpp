#include "ui/mouse_edit.h"

#include <algorithm>
#include <cmath>

#include "app/state.h"
#include "graphlib/graph.h"
#include "render/edit_marks.h"
#include "render/frame.h"
#include "toolkit/toolkit.h"

int32_t Button_Presses = 0;

namespace {

// The press during which a capacity warning was last shown.
int32_t Warned_Press = -1;

// The last press whose release the left button's editing has answered. The button code stays
// recorded after a release until the pointer moves, and answering it again in every pass would
// empty a group the rubber band has just selected (and grab again what was just released): the left
// button acts while held, and once more for its release.
int32_t Left_Release_Press = -1;

// The last press that vertex creation has answered. The button code stays recorded after a
// release until the pointer moves, so a click without motion would otherwise go on making a vertex
// every ten passes: creation acts while the button is held, or once for a press already released.
int32_t Creation_Press = -1;

void warn_once_per_press(const char* text) {
    if (Warned_Press == Button_Presses) return;
    Warned_Press = Button_Presses;
    tk_message("Warning", text);
}

void empty_selection() {
    std::fill(Selection + 1, Selection + 1 + std::clamp(Selection_Count, 0, SELECTION_CAPACITY), 0);
    Selection_Count = 0;
}

bool in_selection(int32_t id) {
    for (int32_t k = 1; k <= std::min(Selection_Count, SELECTION_CAPACITY); ++k)
        if (Selection[k] == id) return true;
    return false;
}

// The vertex in a slot that the graph uses, or nullptr: slots come from the selection state, which
// may outlive the vertices it named (a smaller graph loaded since).
Vertex* used_vertex(Graph& graph, int32_t slot) {
    return is_used_vertex(graph, slot) ? &graph.Vertices[slot] : nullptr;
}

// Where a vertex is on the canvas, and the graph point under the pointer: the pointer is recorded in
// canvas pixels, vertices are kept in graph coordinates, the view lies between (identity unless
// zoomed or scrolled). Hit tests are made on the canvas, so picking is as easy at any zoom.
CanvasPoint on_canvas(const Vertex& vertex) { return graph_to_canvas(Canvas_View, vertex.X, vertex.Y); }
GraphPoint under(int32_t x, int32_t y) { return canvas_to_graph(Canvas_View, x, y); }

void grab(Graph& graph, int32_t& hit) {
    // The vertex grabbed stays grabbed until the button is released, whatever it passes over.
    if (Dragging == 1 && is_used_vertex(graph, Selected_Vertex)) {
        hit = 1;
        return;
    }
    for (int32_t i = 1; i <= graph.Nb_Vertices; ++i) {
        const Vertex& vertex = graph.Vertices[i];
        const CanvasPoint at = on_canvas(vertex);
        if (!WIDE_HIT(at.X, at.Y)) continue;
        Clear_Selection = in_selection(vertex.ID) ? 0 : 1;
        File_Unsaved = 1;
        hit = 1;
        Selected_Vertex = i;
        Dragging = 1;
        return;
    }
}

void release_band(const Graph& graph) {
    const int32_t low_x = std::min(Band_X, Mouse_X), high_x = std::max(Band_X, Mouse_X);
    const int32_t low_y = std::min(Band_Y, Mouse_Y), high_y = std::max(Band_Y, Mouse_Y);
    Selection_Count = 0;
    for (int32_t i = 1; i <= graph.Nb_Vertices; ++i) {
        const Vertex& vertex = graph.Vertices[i];
        const CanvasPoint at = on_canvas(vertex);
        if (at.X > low_x && at.X < high_x && at.Y > low_y && at.Y < high_y && Selection_Count < graph.Nb_Vertices)
            Selection[++Selection_Count] = vertex.ID;
    }
    Band_Active = 0;
}

void left_button(Graph& graph) {
    int32_t hit = 0;
    if (Band_Active == 0) grab(graph, hit);
    if (hit == 0 && Dragging == 0) {
        Selected_Vertex = 0;
        if (Selection_Count > 0) empty_selection();
    }
    if (Mouse_Pressed == 1 && hit == 0 && Dragging == 0) {
        if (Band_Active == 0) {
            Band_X = Mouse_X;
            Band_Y = Mouse_Y;
            Band_Active = 1;
        }
        DRAW_RUBBER_BAND_GL(Band_X, Band_Y, Mouse_X, Mouse_Y);
    } else if (Mouse_Pressed != 1 && Band_Active == 1) {
        release_band(graph);
    }
}

void create_vertex() {
    if (Mouse_Pressed != 1 && Creation_Press == Button_Presses) return;
    Creation_Press = Button_Presses;
    if (Add_Cooldown != 0.0f) return;
    File_Unsaved = 1;
    if (Work_Graph.Nb_Vertices < MAX_VERTEX) {
        // Only a change is worth rewriting the text view and the panels for.
        Infos_Dirty = 1;
        Graph_Changed = 1;
        Add_Cooldown = 1.0f;
        const int32_t slot = ++Work_Graph.Nb_Vertices;
        Vertex& vertex = Work_Graph.Vertices[slot];
        const GraphPoint at = under(Mouse_X, Mouse_Y);
        vertex.X = at.X;
        vertex.Y = at.Y;
        vertex.ID = slot;
    } else {
        warn_once_per_press("MAX_VERTEX reached");
    }
}

void create_arcs(bool (*hit_test)(double, double)) {
    const int32_t arcs_before = Work_Graph.Nb_Arcs;
    for (int32_t i = 1; i <= Work_Graph.Nb_Vertices; ++i) {
        const Vertex& vertex = Work_Graph.Vertices[i];
        const CanvasPoint at = on_canvas(vertex);
        if (!hit_test(at.X, at.Y)) continue;
        for (int32_t a = 1; a <= Work_Graph.Nb_Arcs; ++a)
            if (Work_Graph.Arcs[a].From == Selected_Vertex && Work_Graph.Arcs[a].To == vertex.ID) Arc_Exists = 1;
        if (Work_Graph.Nb_Arcs < MAX_ARC) {
            if (Arc_Exists == 0 && Selected_Vertex != 0) ADDARCTOGRAPH(Work_Graph, Selected_Vertex, vertex.ID, 1);
            Arc_Exists = 0;
            File_Unsaved = 1;
        } else {
            warn_once_per_press("MAX_ARC reached");
        }
    }
    // A right button resting over a vertex asks again in every pass: only a new arc is worth
    // rewriting the text view and the panels for.
    if (Work_Graph.Nb_Arcs != arcs_before) {
        Infos_Dirty = 1;
        Graph_Changed = 1;
    }
}

}  // namespace

bool WIDE_HIT(double x, double y) {
    const double reach = 1.5 * Vertex_Radius;
    return Mouse_X > x - reach && Mouse_X < x + reach && Mouse_Y > y - reach && Mouse_Y < y + reach;
}

bool NARROW_HIT(double x, double y) {
    // In double precision: the radius comes from the settings file and may be as large as an integer
    // gets, and every 32-bit sum is exact there.
    const double reach = Vertex_Radius;
    return Mouse_X > x - reach && Mouse_X < x + reach && Mouse_Y > y - reach && Mouse_Y < y + reach;
}

void DRAGANDDROP_GL(Graph& graph) {
    if (Mouse_X < 0 || Mouse_Y < 0 || Mouse_X > Canvas_Width || Mouse_Y > Canvas_Height) {
        Mouse_Pressed = 0;
        Mouse_Button = 0;
    }
    const bool left_pass = Mouse_Button == 1 && (Mouse_Pressed == 1 || Left_Release_Press != Button_Presses);
    if (left_pass) {
        left_button(graph);
        if (Mouse_Pressed != 1) Left_Release_Press = Button_Presses;
    }
    if (const Vertex* selected = used_vertex(graph, Selected_Vertex))
        DRAW_GUIDE_LINE_GL(selected->X, selected->Y, Mouse_X, Mouse_Y);
    if (Hover_Arc != 0) DRAW_ARC_HIGHLIGHT_GL(graph, Hover_Arc);
    if (left_pass) Infos_Dirty = 1;
    if (Mouse_Pressed == 0) Dragging = 0;

    if (Mouse_Nb_Buttons == 3) {
        if (Mouse_Button == 2) create_vertex();
        if (Mouse_Button == 3) create_arcs(WIDE_HIT);
    } else if (Mouse_Nb_Buttons == 2) {
        if (Mouse_Button == 1 && Key_Code == 32)
            create_vertex();
        else if (Mouse_Button == 3)
            create_arcs(NARROW_HIT);
    }
}

void DRAG_STEP() {
    if (Dragging != 1) return;
    File_Unsaved = 1;
    if (Clear_Selection == 1) {
        empty_selection();
        Clear_Selection = 0;
    }
    const GraphPoint now = under(Mouse_X, Mouse_Y);
    if (Vertex* selected = used_vertex(Work_Graph, Selected_Vertex)) {
        selected->X = now.X;
        selected->Y = now.Y;
    }
    // The pointer's movement in graph units; rounded per point, so over a drag the steps add up to
    // exactly the movement from start to end.
    const GraphPoint before = under(Prev_Mouse_X, Prev_Mouse_Y);
    for (int32_t k = 1; k <= std::min(Selection_Count, SELECTION_CAPACITY); ++k) {
        if (Vertex* member = used_vertex(Work_Graph, Selection[k])) {
            member->X += now.X - before.X;
            member->Y += now.Y - before.Y;
        }
    }
}

void CREATION_LOCK_STEP() {
    if (Add_Cooldown != 1.0f) return;
    File_Unsaved = 1;
    Cooldown_Counter = Cooldown_Counter + 0.1f;
    if (!(Cooldown_Counter < 1.0f)) {
        Add_Cooldown = 0.0f;
        Cooldown_Counter = 0.0f;
    }
}
