#include "ui/clipboard_commands.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "app/state.h"
#include "core/number.h"
#include "files/clip_text.h"
#include "graphlib/graph.h"
#include "render/frame.h"
#include "toolkit/toolkit.h"
#include "ui/edit_commands.h"

namespace {

constexpr double PI = 3.14159265358979;

void refuse(const std::string& why) { tk_message("Paste", why + ". Nothing was pasted."); }

int32_t clamped(double value) { return static_cast<int32_t>(std::clamp(std::round(value), double{INT_MIN}, double{INT_MAX})); }

// Pixels kept free between pasted vertices and the canvas's edge, for their numbers and values.
constexpr double PASTE_MARGIN = 24.0;

// Moves the pasted vertices, all alike, as little as keeps them on the visible canvas (its top left
// corner first when the group is larger than the canvas): a paste near the edge stays in sight.
void keep_in_sight(std::vector<int32_t>& xs, std::vector<int32_t>& ys) {
    if (xs.empty()) return;
    const GraphPoint a = canvas_to_graph(Canvas_View, PASTE_MARGIN, PASTE_MARGIN);
    const GraphPoint b = canvas_to_graph(Canvas_View, Canvas_Width - PASTE_MARGIN, Canvas_Height - PASTE_MARGIN);
    const auto shift = [](std::vector<int32_t>& values, double low, double high) {
        const auto [least, most] = std::minmax_element(values.begin(), values.end());
        double by = 0.0;
        if (*most + by > high) by = high - *most;
        if (*least + by < low) by = low - *least;
        for (int32_t& value : values) value = clamped(value + by);
    };
    shift(xs, std::min(a.X, b.X), std::max(a.X, b.X));
    shift(ys, std::min(a.Y, b.Y), std::max(a.Y, b.Y));
}

// Where the pasted vertices go, in graph units: their own positions moved so that their middle is
// under the pointer, or moved a little from the originals; without positions, on a circle around
// the pointer (or the canvas's middle); then kept in sight.
void place(const ClipGraph& clip, std::vector<int32_t>& xs, std::vector<int32_t>& ys) {
    const size_t count = clip.Values.size();
    const bool at_pointer = Pointer_On_Canvas == 1;
    const CanvasPoint target = at_pointer ? CanvasPoint{double(Mouse_X), double(Mouse_Y)}
                                          : CanvasPoint{Canvas_Width / 2.0, Canvas_Height / 2.0};
    const GraphPoint centre = canvas_to_graph(Canvas_View, target.X, target.Y);
    xs.assign(count, 0);
    ys.assign(count, 0);
    if (clip.Has_Positions) {
        const auto [left, right] = std::minmax_element(clip.X.begin(), clip.X.end());
        const auto [top, bottom] = std::minmax_element(clip.Y.begin(), clip.Y.end());
        const double offset = PASTE_OFFSET / Canvas_View.Scale;
        const double dx = at_pointer ? centre.X - (double(*left) + *right) / 2.0 : offset;
        const double dy = at_pointer ? centre.Y - (double(*top) + *bottom) / 2.0 : offset;
        for (size_t k = 0; k < count; ++k) {
            xs[k] = clamped(clip.X[k] + dx);
            ys[k] = clamped(clip.Y[k] + dy);
        }
        keep_in_sight(xs, ys);
        return;
    }
    const double radius = count == 1 ? 0.0 : (20.0 + 6.0 * static_cast<double>(count)) / Canvas_View.Scale;
    for (size_t k = 0; k < count; ++k) {
        const double angle = 2.0 * PI * static_cast<double>(k) / static_cast<double>(count);
        xs[k] = clamped(centre.X + radius * std::cos(angle));
        ys[k] = clamped(centre.Y + radius * std::sin(angle));
    }
    keep_in_sight(xs, ys);
}

// The arcs a paste would add: repeats (and, unoriented, reversals) of an earlier one are left out,
// as the graph would refuse them.
std::vector<ClipArc> arcs_to_add(const ClipGraph& clip) {
    std::vector<ClipArc> kept;
    for (const ClipArc& arc : clip.Arcs) {
        const bool repeated = std::any_of(kept.begin(), kept.end(), [&](const ClipArc& k) {
            return (k.From == arc.From && k.To == arc.To) ||
                   (Work_Graph.Oriented != 1 && k.From == arc.To && k.To == arc.From);
        });
        if (!repeated) kept.push_back(arc);
    }
    return kept;
}

void copy_selection() {
    const std::vector<int32_t> slots = selected_vertex_slots();
    if (slots.empty()) return;
    const ClipTexts texts = CLIP_TEXTS(Work_Graph, slots);
    tk_clipboard_put(texts.Tgf, texts.Coordinates);
}

}  // namespace

void COPY_ONCLICK() { Pending_Command = CMD_COPY; }
void CUT_ONCLICK() { Pending_Command = CMD_CUT; }
void PASTE_ONCLICK() { Pending_Command = CMD_PASTE; }
void SELECTALL_ONCLICK() { Pending_Command = CMD_SELECT_ALL; }

void handle_copy() {
    Pending_Command = CMD_NONE;
    copy_selection();
}

void handle_cut() {
    Pending_Command = CMD_NONE;
    if (selected_vertex_slots().empty()) return;
    copy_selection();
    handle_delete();
}

void handle_paste() {
    Pending_Command = CMD_NONE;
    std::string text, coordinates, why;
    ClipGraph clip;
    if (!tk_clipboard_get(text, coordinates)) return refuse("The clipboard holds no text");
    if (!READ_CLIP_TEXT(text, coordinates, clip, why)) return refuse("The clipboard holds no graph: " + why);
    const auto count = static_cast<int32_t>(clip.Values.size());
    const std::vector<ClipArc> arcs = arcs_to_add(clip);
    const int32_t vertices_after = Work_Graph.Nb_Vertices + count;
    const int32_t arcs_after = Work_Graph.Nb_Arcs + static_cast<int32_t>(arcs.size());
    if (vertices_after > MAX_VERTEX)
        return refuse("Pasting " + decimal_text(count) + " vertices would make " + decimal_text(vertices_after) +
                      ", more than " + decimal_text(MAX_VERTEX));
    if (arcs_after > MAX_ARC)
        return refuse("Pasting " + decimal_text(static_cast<int32_t>(arcs.size())) + " arcs would make " +
                      decimal_text(arcs_after) + ", more than " + decimal_text(MAX_ARC));

    std::vector<int32_t> xs, ys;
    place(clip, xs, ys);
    const int32_t first = Work_Graph.Nb_Vertices;
    forget_selection();
    for (int32_t k = 0; k < count; ++k) {
        const int32_t slot = ++Work_Graph.Nb_Vertices;
        Vertex& vertex = Work_Graph.Vertices[slot];
        vertex = Vertex{};
        vertex.ID = slot;
        vertex.X = xs[k];
        vertex.Y = ys[k];
        vertex.Value = clip.Values[k];
        Selection[++Selection_Count] = slot;
    }
    for (const ClipArc& arc : arcs) ADDARCTOGRAPH(Work_Graph, first + arc.From, first + arc.To, arc.Weight);
    File_Unsaved = 1;
    Graph_Changed = 1;
    Infos_Dirty = 1;
}

void handle_select_all() {
    Pending_Command = CMD_NONE;
    forget_selection();
    for (int32_t slot = 1; slot <= used_vertices(Work_Graph); ++slot) Selection[++Selection_Count] = slot;
    Infos_Dirty = 1;
}
