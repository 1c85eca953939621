#include "ui/canvas_keys.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/state.h"
#include "render/frame.h"
#include "toolkit/toolkit.h"
#include "ui/canvas_entry.h"
#include "ui/edit_commands.h"

namespace {

bool is_answered(int32_t key) {
    const int32_t plain = key & ~TK_KEY_SHIFT;
    return plain == '\t' || plain == 27 || plain == TK_KEY_LEFT || plain == TK_KEY_RIGHT || plain == TK_KEY_UP ||
           plain == TK_KEY_DOWN || plain == TK_KEY_F2;
}

void select_only(int32_t slot) {
    forget_selection();
    Selected_Vertex = slot;
    Infos_Dirty = 1;
}

// Tab from the selected vertex (from none: the first, or with Shift the last), round the slots.
void select_next(bool backwards) {
    const int32_t count = used_vertices(Work_Graph);
    if (count == 0) return;
    const int32_t now = is_used_vertex(Work_Graph, Selected_Vertex) ? Selected_Vertex : 0;
    if (backwards) select_only(now <= 1 ? count : now - 1);
    else select_only(now >= count ? 1 : now + 1);
}

// A move of pixels on the canvas, in graph units at the current zoom (never less than one).
int32_t graph_units(int32_t pixels) {
    const int32_t units = static_cast<int32_t>(std::lround(std::abs(pixels) / Canvas_View.Scale));
    return (pixels < 0 ? -1 : 1) * std::max(units, 1);
}

void move_selection(int32_t dx, int32_t dy) {
    const std::vector<int32_t> slots = selected_vertex_slots();
    if (slots.empty()) return;
    // Positions from a file may lie anywhere in 32 bits: a move stops at the edge of the range.
    const auto moved = [](int32_t at, int32_t by) {
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t{at} + by, INT32_MIN, INT32_MAX));
    };
    for (const int32_t slot : slots) {
        Vertex& vertex = Work_Graph.Vertices[slot];
        if (dx != 0) vertex.X = moved(vertex.X, graph_units(dx));
        if (dy != 0) vertex.Y = moved(vertex.Y, graph_units(dy));
    }
    File_Unsaved = 1;
    Graph_Changed = 1;
    Infos_Dirty = 1;
    Key_Move_Passes = KEY_MOVE_PAUSE;
}

void answer(int32_t key) {
    const bool shift = (key & TK_KEY_SHIFT) != 0;
    const int32_t step = shift ? 10 : 1;
    switch (key & ~TK_KEY_SHIFT) {
        case '\t': select_next(shift); break;
        case 27: forget_selection(); Infos_Dirty = 1; break;
        case TK_KEY_LEFT: move_selection(-step, 0); break;
        case TK_KEY_RIGHT: move_selection(step, 0); break;
        case TK_KEY_UP: move_selection(0, -step); break;
        case TK_KEY_DOWN: move_selection(0, step); break;
        case TK_KEY_F2: if (is_used_vertex(Work_Graph, Selected_Vertex)) open_vertex_entry(Selected_Vertex); break;
        default: break;
    }
}

}  // namespace

void queue_canvas_key(int32_t key) {
    if (!is_answered(key) || Canvas_Key_Count >= CANVAS_KEY_CAPACITY) return;
    Canvas_Keys[Canvas_Key_Count++] = key;
}

void CANVAS_KEYS_STEP() {
    const int32_t pause_before = Key_Move_Passes;
    Key_Move_Passes = std::max(pause_before - 1, 0);
    const int32_t count = std::clamp(Canvas_Key_Count, 0, CANVAS_KEY_CAPACITY);
    Canvas_Key_Count = 0;
    // Keys pressed during a drag are dropped: the drag owns the selection until its release.
    if (Mouse_Pressed == 1) return;
    for (int32_t k = 0; k < count; ++k) answer(Canvas_Keys[k]);
}
