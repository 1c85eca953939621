#include "ui/canvas_entry.h"

#include <charconv>
#include <cstdlib>

#include "app/state.h"
#include "core/number.h"
#include "files/view_text.h"
#include "graphlib/tgf_file.h"
#include "render/frame.h"
#include "toolkit/toolkit.h"
#include "ui/edit_commands.h"
#include "ui/mouse_edit.h"
#include "ui/windows.h"

namespace {

constexpr const char* ENTRY_ACTION = "CanvasEntry";
// How far the pointer may move between a double click's press and its release, in pixels.
constexpr int32_t DOUBLE_CLICK_SLACK = 3;

void open_at(CanvasPoint at, const std::string& text) {
    tk_set_entry_function(ENTRY_ACTION, CANVAS_ENTRY_ANSWER);
    tk_canvas_entry(Canvas, round_nearest(at.X - Vertex_Radius), round_nearest(at.Y - Vertex_Radius), text, ENTRY_ACTION);
}

// A weight as the user types it: a whole number of 32 bits, blanks around it allowed.
bool read_weight(const std::string& text, int32_t& weight) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    const size_t last = text.find_last_not_of(" \t") + 1;
    const char* begin = text.data() + first;
    const char* end = text.data() + last;
    if (*begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, weight);
    return begin != end && error == std::errc() && stop == end;
}

void changed() {
    File_Unsaved = 1;
    Graph_Changed = 1;
    Infos_Dirty = 1;
}

}  // namespace

void open_vertex_entry(int32_t slot) {
    close_canvas_entry();
    if (!is_used_vertex(Work_Graph, slot)) return;
    const Vertex& vertex = Work_Graph.Vertices[slot];
    Entry_Vertex = slot;
    // The value as the text view shows its bytes, so that any value comes back unchanged.
    open_at(graph_to_canvas(Canvas_View, vertex.X, vertex.Y), VIEW_TEXT_OF_BYTES(vertex.Value));
}

void open_arc_entry(int32_t arc) {
    close_canvas_entry();
    if (arc < 1 || arc > used_arcs(Work_Graph) || !has_used_ends(Work_Graph, Work_Graph.Arcs[arc])) return;
    const Arc& a = Work_Graph.Arcs[arc];
    const CanvasPoint from = graph_to_canvas(Canvas_View, Work_Graph.Vertices[a.From].X, Work_Graph.Vertices[a.From].Y);
    const CanvasPoint to = graph_to_canvas(Canvas_View, Work_Graph.Vertices[a.To].X, Work_Graph.Vertices[a.To].Y);
    Entry_Arc = arc;
    open_at(CanvasPoint{(from.X + to.X) / 2.0, (from.Y + to.Y) / 2.0}, decimal_text(a.Weight));
}

void CANVAS_ENTRY_ANSWER(int32_t outcome, const std::string& text) {
    if (outcome != TK_ENTRY_APPLY) {
        Entry_Vertex = Entry_Arc = 0;
        return;
    }
    Entry_Text = text;
    Pending_Command = CMD_APPLY_ENTRY;
}

void handle_apply_entry() {
    Pending_Command = CMD_NONE;
    if (Entry_Vertex != 0) {
        if (!is_used_vertex(Work_Graph, Entry_Vertex)) return close_canvas_entry();
        const std::string value = BYTES_OF_VIEW_TEXT(Entry_Text);
        if (value.size() > VALUE_LIMIT) return tk_canvas_entry_note(ENTRY_TOO_LONG);
        Vertex& vertex = Work_Graph.Vertices[Entry_Vertex];
        if (vertex.Value != value) {
            vertex.Value = value;
            changed();
        }
    } else if (Entry_Arc != 0) {
        if (Entry_Arc > used_arcs(Work_Graph)) return close_canvas_entry();
        int32_t weight = 0;
        if (!read_weight(Entry_Text, weight)) return tk_canvas_entry_note(ENTRY_NOT_A_WEIGHT);
        Arc& arc = Work_Graph.Arcs[Entry_Arc];
        // A weight set by hand is meant to count: the graph becomes weighted, as the text view's
        // weights make it.
        if (arc.Weight != weight || Work_Graph.Weighted != 1) {
            arc.Weight = weight;
            Work_Graph.Weighted = 1;
            changed();
        }
    }
    close_canvas_entry();
}

void DOUBLE_CLICK_STEP() {
    if (Double_Click == 0) return;
    if (std::abs(Mouse_X - Double_Click_X) > DOUBLE_CLICK_SLACK || std::abs(Mouse_Y - Double_Click_Y) > DOUBLE_CLICK_SLACK) {
        Double_Click = 0;
        return;
    }
    if (Mouse_Pressed == 1) return;
    Double_Click = 0;
    // Where the press was: the vertex it grabbed may have followed the pointer by a pixel or two.
    for (int32_t slot = 1; slot <= used_vertices(Work_Graph); ++slot) {
        const CanvasPoint at = graph_to_canvas(Canvas_View, Work_Graph.Vertices[slot].X, Work_Graph.Vertices[slot].Y);
        const double reach = 1.5 * Vertex_Radius + DOUBLE_CLICK_SLACK;
        if (std::abs(Double_Click_X - at.X) < reach && std::abs(Double_Click_Y - at.Y) < reach) return open_vertex_entry(slot);
    }
    if (const int32_t arc = arc_under_canvas_point(Double_Click_X, Double_Click_Y)) open_arc_entry(arc);
}

void close_canvas_entry() {
    tk_canvas_entry_close();
    Entry_Vertex = Entry_Arc = 0;
}
