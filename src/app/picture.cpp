#include "app/picture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/state.h"
#include "render/frame.h"
#include "ui/player.h"

namespace {

// A word at a time, each word mixed in by a multiply and a shift: plenty for telling one picture
// from the next, and a few microseconds at 150/200.
struct Digest {
    uint64_t Value = 0x243F6A8885A308D3ull;
    void add_word(uint64_t word) {
        Value = (Value ^ word) * 0x9E3779B97F4A7C15ull;
        Value ^= Value >> 29;
    }
    void add_bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= 8; size -= 8, bytes += 8) {
            uint64_t word;
            std::memcpy(&word, bytes, 8);
            add_word(word);
        }
        uint64_t rest = 0;
        std::memcpy(&rest, bytes, size);
        add_word(rest ^ (uint64_t{size} << 56));
    }
    void add(int32_t value) { add_word(static_cast<uint32_t>(value)); }
    void add(uint32_t value) { add_word(value); }
    void add(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        add_word(bits);
    }
    void add(const std::string& text) { add_bytes(text.data(), text.size()); }
};

// Ends are drawn wherever their slots are, even slots past the vertex count, whose positions the
// vertices' part of the digest leaves out.
void add_end_position(Digest& digest, int32_t slot) {
    if (!is_vertex_slot(slot) || is_used_vertex(Work_Graph, slot)) return;
    digest.add(Work_Graph.Vertices[slot].X);
    digest.add(Work_Graph.Vertices[slot].Y);
}

// The working graph as drawn; the covering tree and the closure are made from it alone.
void add_graph(Digest& digest) {
    const Graph& graph = Work_Graph;
    digest.add(graph.Nb_Vertices);
    digest.add(graph.Nb_Arcs);
    digest.add(graph.Oriented);
    digest.add(graph.Weighted);
    for (int32_t i = 1; i <= used_vertices(graph); ++i) {
        const Vertex& vertex = graph.Vertices[i];
        digest.add(vertex.X);
        digest.add(vertex.Y);
        digest.add(vertex.ID);
        digest.add(vertex.Value);
    }
    for (int32_t i = 1; i <= used_arcs(graph); ++i) {
        const Arc& arc = graph.Arcs[i];
        digest.add(arc.From);
        digest.add(arc.To);
        digest.add(arc.Weight);
        add_end_position(digest, arc.From);
        add_end_position(digest, arc.To);
    }
}

// The shown path follows its table, and the table follows the graph (ui/overlays.h): the ends and
// the graph say which path is drawn.
void add_overlays(Digest& digest) {
    digest.add(Kruskal_Shown);
    digest.add(Closure_Shown);
    digest.add(Floyd_Shown);
    if (Floyd_Shown != 1) return;
    digest.add(Floyd_From);
    digest.add(Floyd_To);
}

void add_editing_marks(Digest& digest) {
    digest.add(Selected_Vertex);
    digest.add(Selection_Count);
    const int32_t count = std::clamp(Selection_Count, 0, SELECTION_CAPACITY);
    digest.add_bytes(Selection + 1, sizeof Selection[0] * static_cast<size_t>(count));
    // The band as drawn: a press of the left button anchors it at the pointer in the pass that sees
    // the press, so the anchor it will take counts already, and the pass after it draws nothing new.
    if (Band_Active == 1) {
        digest.add(Band_X);
        digest.add(Band_Y);
    } else if (Mouse_Button == 1 && Mouse_Pressed == 1) {
        digest.add(Mouse_X);
        digest.add(Mouse_Y);
    } else {
        digest.add(-1);
    }
    // The pointer shows only through the guide line and the band: moving it over an idle canvas
    // changes nothing on screen.
    digest.add(Hover_Arc);
    if (Selected_Vertex != 0 || Band_Active == 1 || Mouse_Pressed == 1) {
        digest.add(Mouse_X);
        digest.add(Mouse_Y);
    }
}

}  // namespace

uint64_t picture_digest() {
    Digest digest;
    digest.add(Canvas_Width);
    digest.add(Canvas_Height);
    digest.add(Show_Vertex_ID);
    digest.add(Degree_Relative_Radius);
    digest.add(Show_Vertices_Value);
    digest.add(Vertex_Radius);
    digest.add(Font_Texture);
    digest.add(Font_Base);
    digest.add_bytes(&Canvas_View, sizeof Canvas_View);
    add_graph(digest);
    add_overlays(digest);
    add_editing_marks(digest);
    const uint64_t player = player_picture_key();
    digest.add_word(player);
    return digest.Value | 1;
}
